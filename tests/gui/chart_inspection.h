#pragma once

#include <QPointF>

#include <cstdint>
#include <vector>

class QLineSeries;
class TChart;
class TLineSeries;

// What the chart tests look at besides the chart's own operations.

// The Qt series that draws the chart's series at `index`: the chart draws each
// of its series with one Qt series of its QChart, in the same order.
QLineSeries* DrawnSeries(const TChart& chart, int32_t index);

// Every point of the series, in ascending x.
std::vector<QPointF> PointsOf(const TLineSeries& series);

// The points of a line given as points, thinned for `columns` pixel columns.
std::vector<QPointF> ThinForDrawing(const std::vector<QPointF>& points, int columns);
