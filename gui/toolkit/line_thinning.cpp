#include "line_thinning.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsFinite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Keeps the first, lowest, highest and last point of points[first..last], in their order.
void KeepColumn(const std::vector<QPointF>& points, size_t first, size_t last, std::vector<QPointF>& kept)
{
    size_t lowest = first, highest = first;
    for (size_t i = first; i <= last; ++i) {
        if (points[i].y() < points[lowest].y())
            lowest = i;
        if (points[i].y() > points[highest].y())
            highest = i;
    }
    size_t chosen[] = {first, lowest, highest, last};
    std::sort(std::begin(chosen), std::end(chosen));
    for (size_t k = 0; k < 4; ++k)
        if (k == 0 || chosen[k] != chosen[k - 1])
            kept.push_back(points[chosen[k]]);
}

} // namespace

std::vector<QPointF> ThinForDrawing(const std::vector<QPointF>& points, int columns)
{
    std::vector<QPointF> finite;
    finite.reserve(points.size());
    std::copy_if(points.begin(), points.end(), std::back_inserter(finite), IsFinite);
    columns = std::max(columns, 1);
    if (finite.size() <= static_cast<size_t>(columns) * 4)
        return finite;

    // In extended precision the distances between finite doubles cannot overflow
    // (from -1e308 to 1e308 is no infinity), so the column is always a number in range.
    const long double left = finite.front().x();
    const long double width = finite.back().x() - left;
    std::vector<QPointF> kept;
    kept.reserve(static_cast<size_t>(columns) * 4);
    auto columnOf = [&](const QPointF& p) {
        if (!(width > 0))
            return 0;
        const long double fraction = (p.x() - left) / width;
        return std::clamp(static_cast<int>(fraction * columns), 0, columns - 1);
    };
    size_t first = 0;
    while (first < finite.size()) {
        const int column = columnOf(finite[first]);
        size_t last = first;
        while (last + 1 < finite.size() && columnOf(finite[last + 1]) == column)
            ++last;
        KeepColumn(finite, first, last, kept);
        first = last + 1;
    }
    return kept;
}
