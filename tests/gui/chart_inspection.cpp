/*
 * Helpers that read the chart from outside: they find the Qt series that draws one of its series,
 * give a series' points as QPointF, and thin a list of points by splitting it into x and y arrays
 * for the toolkit's ThinForDrawing.
 */
#include "chart_inspection.h"

#include <QChart>
#include <QLineSeries>

#include <span>

#include "toolkit/chart.h"
#include "toolkit/line_series.h"
#include "toolkit/line_thinning.h"

QLineSeries* DrawnSeries(const TChart& chart, int32_t index)
{
    // QList::value gives null past the end, and qobject_cast gives null for a series that is not a
    // QLineSeries.
    return qobject_cast<QLineSeries*>(chart.chart()->series().value(index));
}

std::vector<QPointF> PointsOf(const TLineSeries& series)
{
    const std::span<const double> xs = series.XValues(), ys = series.YValues();
    std::vector<QPointF> points;
    points.reserve(ys.size());
    for (size_t k = 0; k < ys.size(); ++k)
        points.emplace_back(xs[k], ys[k]);
    return points;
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
    return ThinForDrawing(std::span<const double>(xs), std::span<const double>(ys), columns);
}
