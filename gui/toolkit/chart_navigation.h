#pragma once

#include <QPoint>
#include <QPointF>
#include <QRectF>

class QChartView;
class QKeyEvent;
class QMouseEvent;
class QRubberBand;
class QWheelEvent;
class TChartPlot;

// How the user moves about the values a chart shows: the commands zoom to a
// range, zoom about a point, scroll and undo the zoom, and the mouse gives
// them. A rectangle dragged down and right with the left button zooms in to
// it, one dragged up and left undoes the zoom, a drag with the right button
// scrolls and the wheel zooms about the pointer. On the keyboard, + and -
// (the keypad's too) zoom about the middle of the plot, the arrow keys scroll
// a tenth of it and Home shows every point again. The chart's lines are
// thinned again for every range.
class TChartNavigation {
public:
    TChartNavigation(QChartView& view, TChartPlot& plot);

    // Shows only the values in `range` (x from left() to right(), y from
    // top() up to bottom()); an empty range or one not finite is refused.
    void ZoomTo(const QRectF& range);
    // Back to the ranges that span every point.
    void UndoZoom();
    bool Zoomed() const;
    // Zooms about the value at `point` (in the chart's coordinates), which
    // keeps its place: each step shows kZoomStep of the ranges; steps below 0
    // zoom out. Nothing while the chart has no point.
    void ZoomAbout(QPointF point, double steps);
    // Moves the values in view as far as `pixels` on the surface, with the
    // pointer (right and down show what lies left and above). Nothing while
    // the chart has no point.
    void ScrollBy(QPointF pixels);

    // The mouse on the chart's surface: each says whether the event was the
    // navigation's. Move takes the moves of a drag only.
    bool Press(const QMouseEvent& event);
    bool Move(const QMouseEvent& event);
    // A release of the right button with no drag is a click, for the chart's menu.
    enum class TRelease { NotMine, Done, RightClick };
    TRelease Release(const QMouseEvent& event);
    bool Wheel(const QWheelEvent& event);
    // Whether the key was one of the navigation's (and the chart has points).
    bool Key(const QKeyEvent& event);

    // One step of the wheel shows this part of the ranges.
    static constexpr double kZoomStep = 0.8;
    // An arrow key scrolls this part of the plot.
    static constexpr double kKeyScroll = 0.1;

private:
    void ZoomToDragged(QPoint from, QPoint to);

    QChartView& view_;
    TChartPlot& plot_;
    // The drag in progress.
    Qt::MouseButton dragButton_ = Qt::NoButton;
    QPoint dragStart_, dragLast_;
    bool dragMoved_ = false;
    QRubberBand* rubberBand_;
};
