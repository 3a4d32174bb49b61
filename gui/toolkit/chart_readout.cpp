#include "chart_readout.h"

#include <QChartView>
#include <QLabel>
#include <QToolTip>

#include <algorithm>

#include "chart_plot.h"
#include "conversions.h"
#include "line_readout.h"
#include "line_series.h"

namespace {

// How near a line the pointer reads it out (in pixels).
constexpr double kReadoutReach = 8;

QLabel* NewTip(QWidget* parent)
{
    auto* tip = new QLabel(parent);
    tip->setObjectName(QStringLiteral("readout"));
    tip->setForegroundRole(QPalette::ToolTipText);
    tip->setBackgroundRole(QPalette::ToolTipBase);
    tip->setPalette(QToolTip::palette());
    tip->setFont(QToolTip::font());
    tip->setAutoFillBackground(true);
    tip->setFrameStyle(QFrame::Box | QFrame::Plain);
    tip->setMargin(2);
    tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    tip->hide();
    return tip;
}

} // namespace

TChartReadout::TChartReadout(QChartView& view, const TChartPlot& plot)
    : view_(view), plot_(plot), tip_(NewTip(view.viewport()))
{
}

QString TChartReadout::TextAt(QPoint pos) const
{
    if (!plot_.HasPoints())
        return QString();
    const TPlotMapping mapping = plot_.Mapping();
    const QPointF pointer = ChartPointAt(view_, pos);
    if (!mapping.plot.contains(pointer))
        return QString();
    const TLineSeries* nearest = nullptr;
    TReadout best{0, kReadoutReach + 1};
    for (int32_t i = 0; i < plot_.SeriesCount(); ++i) {
        const TLineSeries* series = plot_.Series(i);
        if (!series->Active())
            continue;
        const auto readout = ReadOutLine(series->XValues(), series->YValues(), mapping, pointer, kReadoutReach);
        if (readout && readout->distance < best.distance) {
            best = *readout;
            nearest = series;
        }
    }
    if (!nearest)
        return QString();
    const auto k = static_cast<int32_t>(best.index);
    return nearest->Title() + "\nX = " + FloatToStr(nearest->XValue(k)) + "\nY = " + FloatToStr(nearest->YValue(k));
}

void TChartReadout::ShowAt(QPoint pos)
{
    const QString text = TextAt(pos);
    if (text.isEmpty()) {
        tip_->hide();
        return;
    }
    tip_->setText(text);
    tip_->adjustSize();
    // Below and right of the pointer, kept inside the chart.
    const QSize area = view_.viewport()->size();
    QPoint at = pos + QPoint(12, 16);
    if (at.x() + tip_->width() > area.width())
        at.setX(std::max(0, pos.x() - 12 - tip_->width()));
    if (at.y() + tip_->height() > area.height())
        at.setY(std::max(0, pos.y() - 8 - tip_->height()));
    tip_->move(at);
    tip_->show();
    tip_->raise();
}

void TChartReadout::Hide()
{
    tip_->hide();
}
