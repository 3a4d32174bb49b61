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
    if (auto* owner = dynamic_cast<TSeriesOwner*>(parent))
        owner->AddSeries(this);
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
    xs_.reset();
    ys_ = {};
    added_ = {};
    emit PointsChanged();
}

void TLineSeries::AssignPoints(TSharedValues xs, std::vector<double> ys) noexcept
{
    xs_ = std::move(xs);
    ys_ = std::move(ys);
    added_ = {};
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
    return static_cast<int32_t>(YValues().size());
}

std::span<const double> TLineSeries::XValues() const
{
    SortAddedPoints();
    if (!xs_)
        return {};
    return *xs_;
}

std::span<const double> TLineSeries::YValues() const
{
    SortAddedPoints();
    return ys_;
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
    const std::vector<double> none;
    const std::vector<double>& oldXs = xs_ ? *xs_ : none;
    auto xs = std::make_shared<std::vector<double>>();
    std::vector<double> ys;
    xs->reserve(oldXs.size() + added_.size());
    ys.reserve(oldXs.size() + added_.size());
    size_t k = 0;
    for (const QPointF& p : added_) {
        for (; k < oldXs.size() && !(p.x() < oldXs[k]); ++k) {
            xs->push_back(oldXs[k]);
            ys.push_back(ys_[k]);
        }
        xs->push_back(p.x());
        ys.push_back(p.y());
    }
    for (; k < oldXs.size(); ++k) {
        xs->push_back(oldXs[k]);
        ys.push_back(ys_[k]);
    }
    xs_ = std::move(xs);
    ys_ = std::move(ys);
    added_ = {};
}
