#include "line_readout.h"

#include <algorithm>
#include <cmath>

namespace {

double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

double Distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

QPointF TPlotMapping::PixelOf(double x, double y) const
{
    return {plot.left() + (x - xLow) / (xHigh - xLow) * plot.width(),
            plot.bottom() - (y - yLow) / (yHigh - yLow) * plot.height()};
}

QPointF TPlotMapping::ValueAt(QPointF pixel) const
{
    return {xLow + (pixel.x() - plot.left()) / plot.width() * (xHigh - xLow),
            yLow + (plot.bottom() - pixel.y()) / plot.height() * (yHigh - yLow)};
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
    auto consider = [&](size_t index, double toLine, double toEnd) {
        if (toLine > reach)
            return;
        if (!best || toLine < best->distance || (toLine == best->distance && toEnd < bestEnd)) {
            best = TReadout{index, toLine};
            bestEnd = toEnd;
        }
    };
    std::optional<size_t> previous;
    for (size_t k = first; k <= last; ++k) {
        if (!finite(k))
            continue;
        const QPointF here = mapping.PixelOf(xs[k], ys[k]);
        const double toHere = Distance(pointer, here);
        if (!previous) {
            consider(k, toHere, toHere);
        } else {
            const QPointF there = mapping.PixelOf(xs[*previous], ys[*previous]);
            const double toThere = Distance(pointer, there);
            const double toLine = DistanceToSegment(pointer, there, here);
            if (toHere < toThere)
                consider(k, toLine, toHere);
            else
                consider(*previous, toLine, toThere);
        }
        previous = k;
    }
    return best;
}
