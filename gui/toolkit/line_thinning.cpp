#include "line_thinning.h"

#include <algorithm>
#include <cmath>

namespace {

struct TLine {
    std::span<const double> xs, ys;
    bool Finite(size_t k) const { return std::isfinite(xs[k]) && std::isfinite(ys[k]); }
    QPointF Point(size_t k) const { return {xs[k], ys[k]}; }
};

// The pixel column of an x. The span of the line is taken in double precision
// where it is finite there (nearly always), in extended precision otherwise:
// there the distances between finite doubles cannot overflow (from -1e308 to
// 1e308 is no infinity), so the column is always a number in range.
class TColumns {
public:
    TColumns(double left, double right, int columns) : left_(left), columns_(columns)
    {
        const double width = right - left;
        if (std::isfinite(width)) {
            scale_ = width > 0 ? columns / width : 0;
        } else {
            wide_ = true;
            wideScale_ = columns / (static_cast<long double>(right) - left);
        }
    }
    int Of(double x) const
    {
        const double fraction =
            wide_ ? static_cast<double>((x - static_cast<long double>(left_)) * wideScale_) : (x - left_) * scale_;
        return static_cast<int>(std::clamp(fraction, 0.0, static_cast<double>(columns_ - 1)));
    }

private:
    double left_;
    int columns_;
    double scale_ = 0;
    bool wide_ = false;
    long double wideScale_ = 0;
};

} // namespace

std::vector<QPointF> ThinForDrawing(std::span<const double> xs, std::span<const double> ys, int columns)
{
    const size_t n = std::min(xs.size(), ys.size());
    const TLine line{xs.first(n), ys.first(n)};
    columns = std::max(columns, 1);
    std::vector<QPointF> kept;
    if (n <= static_cast<size_t>(columns) * 4) {
        kept.reserve(n);
        for (size_t k = 0; k < n; ++k)
            if (line.Finite(k))
                kept.push_back(line.Point(k));
        return kept;
    }
    size_t firstFinite = 0, lastFinite = n - 1;
    while (firstFinite < n && !line.Finite(firstFinite))
        ++firstFinite;
    if (firstFinite == n)
        return kept;
    while (!line.Finite(lastFinite))
        --lastFinite;

    // From each column, its first, lowest, highest and last point, in their order.
    const TColumns columnOf(line.xs[firstFinite], line.xs[lastFinite], columns);
    kept.reserve(static_cast<size_t>(columns) * 4);
    size_t k = firstFinite;
    while (k <= lastFinite) {
        const int column = columnOf.Of(line.xs[k]);
        size_t first = k, last = k, lowest = k, highest = k;
        for (++k; k <= lastFinite; ++k) {
            if (!line.Finite(k))
                continue;
            if (columnOf.Of(line.xs[k]) != column)
                break;
            last = k;
            if (line.ys[k] < line.ys[lowest])
                lowest = k;
            if (line.ys[k] > line.ys[highest])
                highest = k;
        }
        size_t chosen[] = {first, lowest, highest, last};
        std::sort(std::begin(chosen), std::end(chosen));
        for (size_t c = 0; c < 4; ++c)
            if (c == 0 || chosen[c] != chosen[c - 1])
                kept.push_back(line.Point(chosen[c]));
    }
    return kept;
}
