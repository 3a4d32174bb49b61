#include "chart.h"

#include <QApplication>
#include <QChart>
#include <QContextMenuEvent>
#include <QGraphicsLayout>
#include <QKeyEvent>
#include <QLegend>
#include <QLocale>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "chart_description.h"
#include "chart_export.h"

namespace {

// The chart is small: its texts are smaller than the window's.
QFont ChartFont(const QFont& base, int pixelSize, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QChart* NewChart(const QFont& font)
{
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setTitleFont(ChartFont(font, 13, true));
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale::system());
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setFont(ChartFont(font, 11));
    chart->legend()->setVisible(false);
    return chart;
}

} // namespace

// The view owns a chart given to its constructor (not one given later).
TChart::TChart(QWidget* parent)
    : QChartView(NewChart(QApplication::font()), parent), plot_(chart(), ChartFont(font(), 10)),
      navigation_(*this, plot_), readout_(*this, plot_)
{
    connect(&plot_, &TChartPlot::Changed, this, &TChart::ScheduleRefresh);
    setRenderHint(QPainter::Antialiasing);
    // The axes' labels change with every zoom: parts of the old ones were left
    // on the screen by a partial update.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    SetBackWallFilled(backWallFilled_);
    setRubberBand(QChartView::NoRubberBand);
    setDragMode(QGraphicsView::NoDrag);
    viewport()->setMouseTracking(true);
    // The chart itself takes the focus (and a screen reader's attention): its
    // surface is no unnamed stop of its own.
    viewport()->setFocusPolicy(Qt::NoFocus);
    viewport()->installEventFilter(this);
    Describe(DescribeChart(plot_, chart()->locale()));
}

QString TChart::ChartTitle() const
{
    return chart()->title();
}

void TChart::SetChartTitle(const QString& title)
{
    chart()->setTitle(title);
    setAccessibleName(title);
}

void TChart::SetBackWallColor(const QColor& color)
{
    backWallColor_ = color;
    chart()->setPlotAreaBackgroundBrush(color);
}

void TChart::SetBackWallFilled(bool filled)
{
    backWallFilled_ = filled;
    chart()->setPlotAreaBackgroundBrush(backWallColor_);
    chart()->setPlotAreaBackgroundVisible(filled);
}

void TChart::AddSeries(TLineSeries* series)
{
    plot_.AddSeries(series);
}

TLineSeries* TChart::GetSeries(int32_t index) const
{
    return plot_.Series(index);
}

int32_t TChart::SeriesCount() const
{
    return plot_.SeriesCount();
}

int32_t TChart::CountActive() const
{
    return plot_.CountActive();
}

void TChart::ScheduleRefresh()
{
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(this, &TChart::Refresh, Qt::QueuedConnection);
}

void TChart::Refresh()
{
    refreshPending_ = false;
    // A pixel column needs at most four points; the plot is never wider than
    // the chart.
    plot_.Redraw(std::max(viewport()->width(), 100));
    Describe(DescribeChart(plot_, chart()->locale()));
}

// A screen reader hears a new description of the focused chart (Qt tells
// it of the change).
void TChart::Describe(const QString& description)
{
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

void TChart::keyPressEvent(QKeyEvent* event)
{
    if (navigation_.Key(*event)) {
        readout_.Hide();
        event->accept();
    } else if (readout_.Key(*event)) {
        // The readout's text, one line after another.
        Describe(readout_.Shown().replace(QLatin1Char('\n'), QStringLiteral(", ")));
        event->accept();
    } else {
        QChartView::keyPressEvent(event);
    }
}

void TChart::ZoomTo(const QRectF& range)
{
    navigation_.ZoomTo(range);
}

void TChart::UndoZoom()
{
    navigation_.UndoZoom();
}

QString TChart::ReadoutAt(const QPoint& pos) const
{
    return readout_.TextAt(pos);
}

bool TChart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::Leave)
        readout_.Hide();
    return QChartView::eventFilter(watched, event);
}

void TChart::mousePressEvent(QMouseEvent* event)
{
    if (!navigation_.Press(*event)) {
        QChartView::mousePressEvent(event);
        return;
    }
    readout_.Hide();
    event->accept();
}

void TChart::mouseMoveEvent(QMouseEvent* event)
{
    if (navigation_.Move(*event))
        event->accept();
    else
        readout_.ShowAt(event->position().toPoint());
}

void TChart::mouseReleaseEvent(QMouseEvent* event)
{
    switch (navigation_.Release(*event)) {
    case TChartNavigation::TRelease::NotMine:
        QChartView::mouseReleaseEvent(event);
        return;
    case TChartNavigation::TRelease::RightClick:
        ShowChartMenu(*this, viewport()->mapToGlobal(event->position().toPoint()));
        break;
    case TChartNavigation::TRelease::Done:
        break;
    }
    event->accept();
}

void TChart::wheelEvent(QWheelEvent* event)
{
    if (navigation_.Wheel(*event))
        event->accept();
    else
        QChartView::wheelEvent(event);
}

// The right button scrolls: its menu opens on a release without a drag. The
// menu key opens it at once.
void TChart::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse)
        ShowChartMenu(*this, event->globalPos());
}

void TChart::CopyImage()
{
    CopyChartImage(*this);
}

bool TChart::SaveImageAs(const QString& fileName)
{
    return SaveChartImage(*this, fileName);
}
