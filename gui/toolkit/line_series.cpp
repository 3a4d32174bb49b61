#include "line_series.h"

#include <QLineSeries>
#include <QPen>

#include <algorithm>

#include "chart.h"

namespace {

bool ByX(const QPointF& a, const QPointF& b)
{
    return a.x() < b.x();
}

} // namespace

TLineSeries::TLineSeries(QWidget* chart) : QWidget(chart)
{
    hide();
    chart_ = qobject_cast<TChart*>(chart);
    if (chart_)
        drawn_ = chart_->AddSeries(this);
    ApplyLook();
}

void TLineSeries::SetTitle(const QString& title)
{
    title_ = title;
    if (drawn_)
        drawn_->setName(title);
}

void TLineSeries::SetSeriesColor(const QColor& color)
{
    color_ = color;
    ApplyLook();
}

void TLineSeries::SetActive(bool active)
{
    active_ = active;
    ApplyLook();
    if (chart_)
        chart_->SeriesChanged();
}

void TLineSeries::SetMarksVisible(bool visible)
{
    marksVisible_ = visible;
    ApplyLook();
}

void TLineSeries::SetPointerVisible(bool visible)
{
    pointerVisible_ = visible;
    ApplyLook();
}

void TLineSeries::ApplyLook()
{
    if (!drawn_)
        return;
    QPen pen(color_);
    pen.setWidth(2);
    drawn_->setPen(pen);
    drawn_->setVisible(active_);
    drawn_->setPointsVisible(pointerVisible_);
    drawn_->setPointLabelsVisible(marksVisible_);
}

void TLineSeries::Clear()
{
    points_.clear();
    added_.clear();
    MarkChanged();
}

void TLineSeries::AddXY(double x, double y, const QString& /*label*/, TColor /*color*/)
{
    added_.emplace_back(x, y);
    if (!drawnStale_)
        MarkChanged();
}

void TLineSeries::MarkChanged()
{
    drawnStale_ = true;
    if (chart_)
        chart_->SeriesChanged();
}

int32_t TLineSeries::Count() const
{
    return static_cast<int32_t>(Points().size());
}

const std::vector<QPointF>& TLineSeries::Points() const
{
    SortAddedPoints();
    return points_;
}

// Ordering the points as they come in would cost a search and a move per point;
// ordering the new ones at once and merging gives the same order: the sort and
// the merge are stable, so among equal x the earlier point stays first.
void TLineSeries::SortAddedPoints() const
{
    if (added_.empty())
        return;
    if (!std::is_sorted(added_.begin(), added_.end(), ByX))
        std::stable_sort(added_.begin(), added_.end(), ByX);
    if (points_.empty()) {
        points_.swap(added_);
        return;
    }
    const auto middle = static_cast<std::ptrdiff_t>(points_.size());
    points_.insert(points_.end(), added_.begin(), added_.end());
    added_.clear();
    std::inplace_merge(points_.begin(), points_.begin() + middle, points_.end(), ByX);
}
