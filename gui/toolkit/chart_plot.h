#pragma once

#include <QCategoryAxis>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "axis_ticks.h"
#include "line_readout.h"

class QChart;
class QChartView;
class QFont;
class QLocale;
class QLineSeries;
class TLineSeries;

// What a chart draws: its series, each by a Qt series of the chart, and the two
// axes. A long line is drawn from a copy thinned for the plot's width, of the
// points in view. The axes span the drawn points of the active series, or the
// ranges in view while the chart is zoomed or scrolled; with no point they hide
// and the chart shows its title only. Changes are drawn at Redraw; Changed says
// that there is something to draw.
class TChartPlot : public QObject {
    Q_OBJECT

public:
    TChartPlot(QChart* chart, const QFont& axisFont);

    // Draws the series after those it has, until it is deleted; a series it
    // has already stays where it is.
    void AddSeries(TLineSeries* series);
    // The series at `index` from 0, active or not; nullptr past the last.
    TLineSeries* Series(int32_t index) const;
    int32_t SeriesCount() const;
    int32_t CountActive() const;

    // The axes' ranges, in the values shown (in quarters of them where a span
    // is beyond the doubles); their ticks may be drawn by another axis.
    QValueAxis* AxisX() const { return x_.even; }
    QValueAxis* AxisY() const { return y_.even; }
    // Whether the axes show: an active series had points when last drawn.
    bool HasPoints() const;

    // The ranges in view (x from left() to right(), y from top() up to
    // bottom()) while zoomed or scrolled; none shows every point. New points
    // in a series are shown whole again.
    const std::optional<QRectF>& View() const { return view_; }
    void SetView(const std::optional<QRectF>& view);

    // Draws the lines that changed, for a plot at most `columns` pixels wide,
    // and fits the axes.
    void Redraw(int columns);

    // How the ranges on the axes lie on the plot area.
    TPlotMapping Mapping() const;
    // The titles of the active lines that have points drawn, in their order.
    std::vector<QString> DrawnTitles() const;

signals:
    void Changed();

private:
    struct TLine {
        TLineSeries* series;
        QLineSeries* drawn;
        bool stale; // its points changed since they were last drawn
    };

    void Follow(TLine& line);
    void RemoveSeries(const TLineSeries* series);
    void ApplyLook(const TLine& line);
    void PointsChanged(const TLineSeries* series);
    void RedrawAll();
    void DrawLine(TLine& line, int columns);
    // Whether an axis changed its unit.
    bool FitAxes();

    QChart* chart_;
    // One axis, drawn by one of two Qt axes that share its range: Qt's own
    // ticks from end to end (the first view), or the round ticks within a
    // range the user chose, placed and labelled here.
    struct TAxis {
        QValueAxis* even;
        QCategoryAxis* round;
        // Qt is given the values divided by this (a power of two).
        double unit = 1;
        // Whether the unit changed.
        bool Show(const TAxisTicks& ticks, const QLocale& locale);
        void Hide();
    };

    TAxis x_, y_;
    bool hasPoints_ = false;
    std::vector<TLine> lines_;
    std::optional<QRectF> view_;
};

// The point of the chart (in its scene's coordinates) under the pixel `pos` of
// the view's surface, and the other way round.
QPointF ChartPointAt(const QChartView& view, QPoint pos);
QPoint SurfacePointOf(const QChartView& view, QPointF chartPoint);
