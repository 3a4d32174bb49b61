#include "line_series.h"

#include <algorithm>

namespace {

bool ByX(const QPointF& a, const QPointF& b)
{
    return a.x() < b.x();
}

} // namespace

TLineSeries::TLineSeries(QWidget* parent) : QWidget(parent)
{
    hide();
}

void TLineSeries::SetTitle(const QString& title)
{
    title_ = title;
    emit TitleChanged();
}

void TLineSeries::SetSeriesColor(const QColor& color)
{
    color_ = color;
    emit LookChanged();
}

void TLineSeries::SetActive(bool active)
{
    active_ = active;
    emit LookChanged();
}

void TLineSeries::SetMarksVisible(bool visible)
{
    marksVisible_ = visible;
    emit LookChanged();
}

void TLineSeries::SetPointerVisible(bool visible)
{
    pointerVisible_ = visible;
    emit LookChanged();
}

void TLineSeries::Clear()
{
    points_.clear();
    added_.clear();
    emit PointsChanged();
}

void TLineSeries::AddXY(double x, double y, const QString& /*label*/, TColor /*color*/)
{
    added_.emplace_back(x, y);
    // One notice per batch: a run adds millions of points in a row.
    if (added_.size() == 1)
        emit PointsChanged();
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
