#include "line_readout.h"

#include <algorithm>
#include <cmath>

namespace {

// Squared distances: the square roots are left to the one point read out.
double SquaredDistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return QPointF::dotProduct(d, d);
}

double SquaredDistance(QPointF a, QPointF b)
{
    const QPointF d = a - b;
    return QPointF::dotProduct(d, d);
}

} // namespace

namespace {

// The value a share `t` of the way from `low` to `high`, and the share of
// the way `v` lies; the span (high - low) is never formed, as it may not be finite.
double Between(double low, double high, double t)
{
    return low * (1 - t) + high * t;
}

double ShareOf(double low, double high, double v)
{
    return (v / 2 - low / 2) / (high / 2 - low / 2);
}

} // namespace

QPointF TPlotMapping::ValueAt(QPointF pixel) const
{
    return {Between(xLow, xHigh, (pixel.x() - plot.left()) / plot.width()),
            Between(yLow, yHigh, (plot.bottom() - pixel.y()) / plot.height())};
}

QPointF TPlotMapping::PixelAt(QPointF value) const
{
    return {plot.left() + ShareOf(xLow, xHigh, value.x()) * plot.width(),
            plot.bottom() - ShareOf(yLow, yHigh, value.y()) * plot.height()};
}

std::optional<TReadout> ReadOutLine(std::span<const double> xs, std::span<const double> ys, const TPlotMapping& mapping,
                                    QPointF pointer, double reach)
{
    const size_t n = std::min(xs.size(), ys.size());
    if (n == 0 || !(mapping.plot.width() > 0) || !(mapping.plot.height() > 0))
        return std::nullopt;
    const double xFrom = mapping.ValueAt(pointer - QPointF(reach, 0)).x();
    const double xTo = mapping.ValueAt(pointer + QPointF(reach, 0)).x();
    const auto data = xs.first(n);
    // The segments that can pass near: from the last point before the reach
    // to the first point after it.
    size_t first = static_cast<size_t>(std::lower_bound(data.begin(), data.end(), xFrom) - data.begin());
    size_t last = static_cast<size_t>(std::upper_bound(data.begin(), data.end(), xTo) - data.begin());
    first = first > 0 ? first - 1 : 0;
    last = std::min(last, n - 1);

    auto finite = [&](size_t k) { return std::isfinite(xs[k]) && std::isfinite(ys[k]); };
    // Of segments equally near (a flat line), the one whose end is nearest.
    std::optional<TReadout> best;
    double bestEnd = 0;
    const double reach2 = reach * reach;
    auto consider = [&](size_t index, double toLine, double toEnd) {
        if (toLine > reach2)
            return;
        if (!best || toLine < best->distance || (toLine == best->distance && toEnd < bestEnd)) {
            best = TReadout{index, toLine};
            bestEnd = toEnd;
        }
    };
    // A segment wholly above or below the pointer by more than the reach is
    // passed over before any pixel is worked out: most are, on a dense line.
    const QPointF at = mapping.ValueAt(pointer);
    const double yReach = reach / mapping.plot.height() * std::abs(mapping.yHigh - mapping.yLow);
    const double yFrom = at.y() - yReach, yTo = at.y() + yReach;
    auto pixelOf = [&](size_t k) { return mapping.PixelAt(QPointF(xs[k], ys[k])); };
    std::optional<size_t> previous;
    for (size_t k = first; k <= last; ++k) {
        if (!finite(k))
            continue;
        if (previous) {
            const double y0 = ys[*previous], y1 = ys[k];
            if (std::min(y0, y1) > yTo || std::max(y0, y1) < yFrom) {
                previous = k;
                continue;
            }
        }
        const QPointF here = pixelOf(k);
        const double toHere = SquaredDistance(pointer, here);
        if (!previous) {
            consider(k, toHere, toHere);
        } else {
            const QPointF there = pixelOf(*previous);
            const double toThere = SquaredDistance(pointer, there);
            const double toLine = SquaredDistanceToSegment(pointer, there, here);
            if (toHere < toThere)
                consider(k, toLine, toHere);
            else
                consider(*previous, toLine, toThere);
        }
        previous = k;
    }
    if (best)
        best->distance = std::sqrt(best->distance);
    return best;
}
