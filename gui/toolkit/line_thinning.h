#pragma once

#include <QPointF>

#include <vector>

// The points of a line that are worth drawing when it has far more points than
// the chart has pixel columns. The x range is cut into `columns` equal columns;
// from each, the first, lowest, highest and last point are kept, in their
// order: the drawn line then covers the same pixels as the full one.
// Points not finite are left out. `points` must be in ascending x.
std::vector<QPointF> ThinForDrawing(const std::vector<QPointF>& points, int columns);
