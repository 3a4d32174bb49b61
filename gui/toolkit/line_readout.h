#pragma once

#include <QPointF>
#include <QRectF>

#include <cstddef>
#include <optional>
#include <span>

// How a chart's visible value ranges lie on its plot area (in pixels).
struct TPlotMapping {
    QRectF plot;
    double xLow = 0, xHigh = 1, yLow = 0, yHigh = 1;

    // The value at a pixel of the plot area and the other way round; both
    // finite for any finite ranges, the widest doubles included.
    QPointF ValueAt(QPointF pixel) const;
    QPointF PixelAt(QPointF value) const;
};

// The point of a line that the pointer reads out: of the segments that pass
// within `reach` pixels of the pointer, the nearest one, and of its two ends
// the one nearer the pointer. The line is (xs[k], ys[k]), xs ascending; only
// the points near the pointer's x are looked at. Points not finite are no part
// of the line.
struct TReadout {
    size_t index;
    double distance; // in pixels, from the pointer to the line
};
std::optional<TReadout> ReadOutLine(std::span<const double> xs, std::span<const double> ys, const TPlotMapping& mapping,
                                    QPointF pointer, double reach);
