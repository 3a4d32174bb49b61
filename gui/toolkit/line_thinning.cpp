#include "line_thinning.h"

#include <algorithm>
#include <cmath>

namespace {

struct TLine {
    std::span<const double> xs, ys;
    bool Finite(size_t k) const { return std::isfinite(xs[k]) && std::isfinite(ys[k]); }
    QPointF Point(size_t k) const { return {xs[k], ys[k]}; }
};

// Keeps the first, lowest, highest and last finite point of line[first..last], in their order.
void KeepColumn(const TLine& line, size_t first, size_t last, std::vector<QPointF>& kept)
{
    size_t lowest = first, highest = first;
    for (size_t i = first; i <= last; ++i) {
        if (!line.Finite(i))
            continue;
        if (line.ys[i] < line.ys[lowest])
            lowest = i;
        if (line.ys[i] > line.ys[highest])
            highest = i;
    }
    size_t chosen[] = {first, lowest, highest, last};
    std::sort(std::begin(chosen), std::end(chosen));
    for (size_t k = 0; k < 4; ++k)
        if (k == 0 || chosen[k] != chosen[k - 1])
            kept.push_back(line.Point(chosen[k]));
}

} // namespace

std::vector<QPointF> ThinForDrawing(std::span<const double> xs, std::span<const double> ys, int columns)
{
    const TLine line{xs.first(std::min(xs.size(), ys.size())), ys.first(std::min(xs.size(), ys.size()))};
    const size_t n = line.xs.size();
    size_t finiteCount = 0, firstFinite = n, lastFinite = 0;
    for (size_t k = 0; k < n; ++k) {
        if (!line.Finite(k))
            continue;
        ++finiteCount;
        firstFinite = std::min(firstFinite, k);
        lastFinite = k;
    }
    columns = std::max(columns, 1);
    std::vector<QPointF> kept;
    if (finiteCount <= static_cast<size_t>(columns) * 4) {
        kept.reserve(finiteCount);
        for (size_t k = 0; k < n; ++k)
            if (line.Finite(k))
                kept.push_back(line.Point(k));
        return kept;
    }

    // In extended precision the distances between finite doubles cannot overflow
    // (from -1e308 to 1e308 is no infinity), so the column is always a number in range.
    const long double left = line.xs[firstFinite];
    const long double width = line.xs[lastFinite] - left;
    kept.reserve(static_cast<size_t>(columns) * 4);
    auto columnOf = [&](size_t k) {
        if (!(width > 0))
            return 0;
        const long double fraction = (line.xs[k] - left) / width;
        return std::clamp(static_cast<int>(fraction * columns), 0, columns - 1);
    };
    size_t first = firstFinite;
    while (first <= lastFinite) {
        const int column = columnOf(first);
        size_t last = first, next = first + 1;
        for (; next <= lastFinite; ++next) {
            if (!line.Finite(next))
                continue;
            if (columnOf(next) != column)
                break;
            last = next;
        }
        KeepColumn(line, first, last, kept);
        first = next;
    }
    return kept;
}

std::vector<QPointF> ThinForDrawing(const std::vector<QPointF>& points, int columns)
{
    std::vector<double> xs, ys;
    xs.reserve(points.size());
    ys.reserve(points.size());
    for (const QPointF& p : points) {
        xs.push_back(p.x());
        ys.push_back(p.y());
    }
    return ThinForDrawing(xs, ys, columns);
}
