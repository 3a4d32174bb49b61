#pragma once

#include <QPointF>

#include <span>
#include <vector>

// The points of a line that are worth drawing when it has far more points than
// the chart has pixel columns. The x range is cut into `columns` equal columns;
// from each, the first, lowest, highest and last point are kept, in their
// order: the drawn line then covers the same pixels as the full one.
// Points not finite are left out. The line is (xs[k], ys[k]), xs in ascending
// order; it is read in place.
std::vector<QPointF> ThinForDrawing(std::span<const double> xs, std::span<const double> ys, int columns);
