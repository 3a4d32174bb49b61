#include "chart.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QMetaObject>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

#include "line_thinning.h"

namespace {

// The chart is small: its texts are smaller than the window's.
QFont ChartFont(const QFont& base, int pixelSize, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QValueAxis* NewAxis(const QFont& font)
{
    auto* axis = new QValueAxis;
    // The charts localise "%.Ng" (not a bare "%g", which shows nothing).
    axis->setLabelFormat(QStringLiteral("%.4g"));
    axis->setLabelsFont(font);
    axis->setTickCount(5);
    // Long labels (1,6E+13) are shown whole instead of as "...".
    axis->setTruncateLabels(false);
    axis->setVisible(false);
    return axis;
}

struct TRange {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    bool Empty() const { return low > high; }
    void Take(double v)
    {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

void SetAxisRange(QValueAxis* axis, TRange range)
{
    if (range.low == range.high) {
        const double pad = range.low == 0 ? 1 : std::abs(range.low) / 2;
        range.low -= pad;
        range.high += pad;
    }
    axis->setRange(range.low, range.high);
    axis->applyNiceNumbers();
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
TChart::TChart(QWidget* parent) : QChartView(NewChart(QApplication::font()), parent)
{
    const QFont axisFont = ChartFont(font(), 10);
    axisX_ = NewAxis(axisFont);
    axisY_ = NewAxis(axisFont);
    chart()->addAxis(axisX_, Qt::AlignBottom);
    chart()->addAxis(axisY_, Qt::AlignLeft);
    setRenderHint(QPainter::Antialiasing);
    SetBackWallFilled(backWallFilled_);
}

QString TChart::ChartTitle() const
{
    return chart()->title();
}

void TChart::SetChartTitle(const QString& title)
{
    chart()->setTitle(title);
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

void TChart::TakeInNewSeries() const
{
    std::erase_if(lines_, [](const TLine& l) {
        if (!l.series)
            delete l.drawn;
        return !l.series;
    });
    const auto children = findChildren<TLineSeries*>(Qt::FindDirectChildrenOnly);
    for (TLineSeries* series : children) {
        const bool known =
            std::any_of(lines_.begin(), lines_.end(), [series](const TLine& l) { return l.series == series; });
        if (known)
            continue;
        auto* drawn = new QLineSeries;
        chart()->addSeries(drawn);
        drawn->attachAxis(axisX_);
        drawn->attachAxis(axisY_);
        lines_.push_back({series, drawn, true});
        // Taking in changes what the chart draws, never what it shows as data.
        const_cast<TChart*>(this)->Follow(lines_.back());
    }
}

void TChart::Follow(TLine& line)
{
    TLineSeries* series = line.series;
    QLineSeries* drawn = line.drawn;
    drawn->setName(series->Title());
    ApplyLook(line);
    connect(series, &TLineSeries::TitleChanged, drawn, [series, drawn] { drawn->setName(series->Title()); });
    connect(series, &TLineSeries::LookChanged, this, [this, series] {
        for (const TLine& l : lines_)
            if (l.series == series)
                ApplyLook(l);
        ScheduleRefresh();
    });
    connect(series, &TLineSeries::PointsChanged, this, [this, series] { PointsChanged(series); });
    ScheduleRefresh();
}

void TChart::ApplyLook(const TLine& line)
{
    QPen pen(line.series->SeriesColor());
    pen.setWidth(2);
    line.drawn->setPen(pen);
    line.drawn->setVisible(line.series->Active());
    line.drawn->setPointsVisible(line.series->PointerVisible());
    line.drawn->setPointLabelsVisible(line.series->MarksVisible());
}

TLineSeries* TChart::GetSeries(int32_t index) const
{
    TakeInNewSeries();
    if (index < 0 || index >= SeriesCount())
        return nullptr;
    return lines_[static_cast<size_t>(index)].series;
}

int32_t TChart::SeriesCount() const
{
    TakeInNewSeries();
    return static_cast<int32_t>(lines_.size());
}

int32_t TChart::CountActive() const
{
    TakeInNewSeries();
    return static_cast<int32_t>(
        std::count_if(lines_.begin(), lines_.end(), [](const TLine& l) { return l.series->Active(); }));
}

QLineSeries* TChart::DrawnSeries(int32_t index) const
{
    TakeInNewSeries();
    if (index < 0 || index >= SeriesCount())
        return nullptr;
    return lines_[static_cast<size_t>(index)].drawn;
}

void TChart::showEvent(QShowEvent* event)
{
    TakeInNewSeries();
    QChartView::showEvent(event);
}

void TChart::PointsChanged(TLineSeries* series)
{
    for (TLine& line : lines_)
        if (line.series == series)
            line.stale = true;
    ScheduleRefresh();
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
    TakeInNewSeries();
    refreshPending_ = false;
    // A pixel column needs at most four points; two columns per pixel of the
    // widget leave room for any plot area it can have.
    const int columns = std::max(width(), 100) * 2;
    for (TLine& line : lines_) {
        if (!line.stale)
            continue;
        const std::vector<QPointF> drawn = ThinForDrawing(line.series->XValues(), line.series->YValues(), columns);
        line.drawn->replace(QList<QPointF>(drawn.begin(), drawn.end()));
        line.stale = false;
    }
    FitAxes();
}

// The axes span the drawn points of the active series; with none, the chart
// shows its title only.
void TChart::FitAxes()
{
    TRange x, y;
    for (const TLine& line : lines_) {
        if (!line.series->Active())
            continue;
        for (const QPointF& p : line.drawn->points()) {
            x.Take(p.x());
            y.Take(p.y());
        }
    }
    const bool anyPoint = !x.Empty();
    axisX_->setVisible(anyPoint);
    axisY_->setVisible(anyPoint);
    chart()->legend()->setVisible(anyPoint);
    if (!anyPoint)
        return;
    SetAxisRange(axisX_, x);
    SetAxisRange(axisY_, y);
}
