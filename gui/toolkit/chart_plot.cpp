#include "chart_plot.h"

#include <QChart>
#include <QChartView>
#include <QFont>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "line_series.h"
#include "line_thinning.h"

namespace {

constexpr int kTickCount = 5;

QValueAxis* NewAxis(const QFont& font)
{
    auto* axis = new QValueAxis;
    // The charts localise "%.Ng" (not a bare "%g", which shows nothing).
    axis->setLabelFormat(QStringLiteral("%.4g"));
    axis->setLabelsFont(font);
    axis->setTickCount(kTickCount);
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
    // The nice numbers change the tick count: from the same count each time,
    // the same points always get the same axis.
    axis->setTickCount(kTickCount);
    axis->applyNiceNumbers();
}

} // namespace

TChartPlot::TChartPlot(QChart* chart, const QFont& axisFont)
    : chart_(chart), axisX_(NewAxis(axisFont)), axisY_(NewAxis(axisFont))
{
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
}

void TChartPlot::AddSeries(TLineSeries* series)
{
    if (std::any_of(lines_.begin(), lines_.end(), [series](const TLine& l) { return l.series == series; }))
        return;
    auto* drawn = new QLineSeries;
    chart_->addSeries(drawn);
    drawn->attachAxis(axisX_);
    drawn->attachAxis(axisY_);
    lines_.push_back({series, drawn, true});
    Follow(lines_.back());
}

void TChartPlot::Follow(TLine& line)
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
        emit Changed();
    });
    connect(series, &TLineSeries::PointsChanged, this, [this, series] { PointsChanged(series); });
    connect(series, &QObject::destroyed, this, [this, series] { RemoveSeries(series); });
    emit Changed();
}

// The pointer is compared, never followed: the series is being deleted.
void TChartPlot::RemoveSeries(const TLineSeries* series)
{
    std::erase_if(lines_, [this, series](const TLine& l) {
        if (l.series != series)
            return false;
        chart_->removeSeries(l.drawn);
        delete l.drawn;
        return true;
    });
    emit Changed();
}

void TChartPlot::ApplyLook(const TLine& line)
{
    QPen pen(line.series->SeriesColor());
    pen.setWidth(2);
    line.drawn->setPen(pen);
    line.drawn->setVisible(line.series->Active());
    line.drawn->setPointsVisible(line.series->PointerVisible());
    line.drawn->setPointLabelsVisible(line.series->MarksVisible());
}

TLineSeries* TChartPlot::Series(int32_t index) const
{
    if (index < 0 || index >= SeriesCount())
        return nullptr;
    return lines_[static_cast<size_t>(index)].series;
}

int32_t TChartPlot::SeriesCount() const
{
    return static_cast<int32_t>(lines_.size());
}

int32_t TChartPlot::CountActive() const
{
    return static_cast<int32_t>(
        std::count_if(lines_.begin(), lines_.end(), [](const TLine& l) { return l.series->Active(); }));
}

bool TChartPlot::HasPoints() const
{
    return axisX_->isVisible();
}

void TChartPlot::SetView(const std::optional<QRectF>& view)
{
    if (!view && !view_)
        return;
    view_ = view;
    RedrawAll();
}

void TChartPlot::PointsChanged(const TLineSeries* series)
{
    // New points are shown whole.
    if (view_) {
        view_.reset();
        RedrawAll();
    }
    for (TLine& line : lines_)
        if (line.series == series)
            line.stale = true;
    emit Changed();
}

void TChartPlot::RedrawAll()
{
    for (TLine& line : lines_)
        line.stale = true;
    emit Changed();
}

void TChartPlot::Redraw(int columns)
{
    for (TLine& line : lines_)
        // An inactive line is drawn when it becomes active.
        if (line.stale && line.series->Active())
            DrawLine(line, columns);
    FitAxes();
}

void TChartPlot::DrawLine(TLine& line, int columns)
{
    std::span<const double> xs = line.series->XValues(), ys = line.series->YValues();
    if (view_) {
        // The visible points and one beyond each edge, so that the line runs to the edges.
        auto first = static_cast<size_t>(std::lower_bound(xs.begin(), xs.end(), view_->left()) - xs.begin());
        auto last = static_cast<size_t>(std::upper_bound(xs.begin(), xs.end(), view_->right()) - xs.begin());
        first = first > 0 ? first - 1 : 0;
        last = std::min(last + 1, xs.size());
        xs = xs.subspan(first, last - first);
        ys = ys.subspan(first, last - first);
    }
    const std::vector<QPointF> drawn = ThinForDrawing(xs, ys, columns);
    line.drawn->replace(QList<QPointF>(drawn.begin(), drawn.end()));
    line.stale = false;
}

void TChartPlot::FitAxes()
{
    if (view_) {
        axisX_->setTickCount(kTickCount);
        axisY_->setTickCount(kTickCount);
        axisX_->setRange(view_->left(), view_->right());
        axisY_->setRange(view_->top(), view_->bottom());
        return;
    }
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
    chart_->legend()->setVisible(anyPoint);
    if (!anyPoint)
        return;
    SetAxisRange(axisX_, x);
    SetAxisRange(axisY_, y);
}

TPlotMapping TChartPlot::Mapping() const
{
    return {chart_->plotArea(), axisX_->min(), axisX_->max(), axisY_->min(), axisY_->max()};
}

QPointF ChartPointAt(const QChartView& view, QPoint pos)
{
    return view.chart()->mapFromScene(view.mapToScene(pos));
}
