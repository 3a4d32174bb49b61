/*
 * Turns mouse, wheel and key events on a chart view into changes of the plot's view range. Press,
 * Move and Release follow one drag at a time in dragButton_, dragStart_, dragLast_ and dragMoved_.
 * A left drag shows the rubber band and acts on release, while a right drag scrolls as it moves.
 * Every zoom and scroll works out a rectangle of values through the plot's mapping and goes
 * through ZoomTo, which refuses empty or non-finite ranges before SetView.
 */
#include "chart_navigation.h"

#include <QChartView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>

#include <cmath>

#include "chart_plot.h"

namespace {

// A press that moves less than this is a click, not a drag (in pixels).
constexpr int kDragThreshold = 4;

} // namespace

// The rubber band is a child of the viewport, so it is drawn over the chart and its geometry is in
// viewport pixels.
TChartNavigation::TChartNavigation(QChartView& view, TChartPlot& plot)
    : view_(view), plot_(plot), rubberBand_(new QRubberBand(QRubberBand::Rectangle, view.viewport()))
{
}

void TChartNavigation::ZoomTo(const QRectF& range)
{
    // An inverted, zero-width or NaN range never reaches the plot, so its axes are only asked to
    // fit ranges they can span.
    const bool usable = std::isfinite(range.left()) && std::isfinite(range.right()) && std::isfinite(range.top()) &&
                        std::isfinite(range.bottom()) && range.right() > range.left() && range.bottom() > range.top();
    if (!usable)
        return;
    plot_.SetView(range);
}

void TChartNavigation::UndoZoom()
{
    plot_.SetView(std::nullopt);
}

bool TChartNavigation::Zoomed() const
{
    return plot_.View().has_value();
}

void TChartNavigation::ZoomAbout(QPointF point, double steps)
{
    if (!plot_.HasPoints())
        return;
    // One step gives a factor of 0.8 and minus one step gives 1.25. With v.x = 50 and x from 0 to
    // 100, one step gives toward(50, 0) = 10 and toward(50, 100) = 90. The new range is 80 wide,
    // and 50 stays at the same share of it.
    const double factor = std::pow(kZoomStep, steps);
    const TPlotMapping m = plot_.Mapping();
    const QPointF v = m.ValueAt(point);
    // From the value towards each end, `factor` of the way (the span itself
    // may be beyond the doubles).
    auto toward = [factor](double from, double end) { return from * (1 - factor) + end * factor; };
    ZoomTo(QRectF(QPointF(toward(v.x(), m.xLow), toward(v.y(), m.yLow)),
                  QPointF(toward(v.x(), m.xHigh), toward(v.y(), m.yHigh))));
}

void TChartNavigation::ScrollBy(QPointF pixels)
{
    const TPlotMapping m = plot_.Mapping();
    // The negated comparisons also refuse a NaN width or height, not only zero.
    if (!plot_.HasPoints() || !(m.plot.width() > 0) || !(m.plot.height() > 0))
        return;
    // The plot's corners are shifted by -pixels and read back as values. For a 10-pixel move
    // right, both x ends drop by 10 pixels' worth of value, so the lines follow the pointer right.
    const QPointF low = m.ValueAt(m.plot.bottomLeft() - pixels), high = m.ValueAt(m.plot.topRight() - pixels);
    ZoomTo(QRectF(QPointF(low.x(), low.y()), QPointF(high.x(), high.y())));
}

bool TChartNavigation::Press(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton)
        return false;
    // Only one drag is tracked, and a second press replaces the button and start of the first.
    dragButton_ = event.button();
    // dragLast_ starts at the press so the first scrolling move is measured from there.
    dragStart_ = dragLast_ = event.position().toPoint();
    dragMoved_ = false;
    return true;
}

bool TChartNavigation::Move(const QMouseEvent& event)
{
    if (dragButton_ == Qt::NoButton)
        return false;
    const QPoint pos = event.position().toPoint();
    // Once the pointer has gone kDragThreshold (Manhattan) pixels from the start, the press stays
    // a drag even if the pointer comes back. For example, 2 right and 2 down count as 4.
    dragMoved_ = dragMoved_ || (pos - dragStart_).manhattanLength() >= kDragThreshold;
    if (dragButton_ == Qt::LeftButton) {
        const bool downRight = pos.x() > dragStart_.x() && pos.y() > dragStart_.y();
        rubberBand_->setGeometry(QRect(dragStart_, pos).normalized());
        // The band shows only for a drag down and right, the one that zooms in on release.
        rubberBand_->setVisible(downRight && dragMoved_);
    } else if (dragMoved_) {
        // Each scroll covers only the step since the last move. Moves made before the threshold
        // still update dragLast_, so those first pixels never scroll the view.
        ScrollBy(pos - dragLast_);
    }
    dragLast_ = pos;
    return true;
}

TChartNavigation::TRelease TChartNavigation::Release(const QMouseEvent& event)
{
    // Releasing a button other than the drag's leaves that drag going on.
    if (event.button() != dragButton_)
        return TRelease::NotMine;
    const QPoint pos = event.position().toPoint();
    // The drag ends before any zoom, so later moves are no longer the navigation's.
    dragButton_ = Qt::NoButton;
    rubberBand_->hide();
    if (event.button() == Qt::RightButton)
        return dragMoved_ ? TRelease::Done : TRelease::RightClick;
    if (dragMoved_ && plot_.HasPoints()) {
        // Only a drag down-right or up-left acts. A drag up-right or down-left just hides the
        // band.
        if (pos.x() > dragStart_.x() && pos.y() > dragStart_.y())
            ZoomToDragged(dragStart_, pos);
        else if (pos.x() < dragStart_.x() && pos.y() < dragStart_.y())
            UndoZoom();
    }
    return TRelease::Done;
}

void TChartNavigation::ZoomToDragged(QPoint from, QPoint to)
{
    const TPlotMapping m = plot_.Mapping();
    // The surface pixels are first mapped to chart coordinates, the ones the mapping's plot
    // rectangle uses.
    const QPointF topLeft = m.ValueAt(ChartPointAt(view_, from)), bottomRight = m.ValueAt(ChartPointAt(view_, to));
    // Surface y grows downward, so the press point has the higher y value. Taking the low y from
    // the release point keeps top() below bottom(), as ZoomTo requires.
    ZoomTo(QRectF(QPointF(topLeft.x(), bottomRight.y()), QPointF(bottomRight.x(), topLeft.y())));
}

bool TChartNavigation::Wheel(const QWheelEvent& event)
{
    // A delta of 120 makes one step, so 240 gives two steps (factor 0.64), and a negative delta
    // zooms out. Smaller deltas give fractional steps.
    const double steps = event.angleDelta().y() / 120.0;
    // A purely horizontal wheel gives zero steps and is left to others.
    if (steps == 0 || !plot_.HasPoints())
        return false;
    ZoomAbout(ChartPointAt(view_, event.position().toPoint()), steps);
    return true;
}

bool TChartNavigation::Key(const QKeyEvent& event)
{
    // + is Shift and = on many keyboards; the keypad's keys count as the others.
    if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier || !plot_.HasPoints())
        return false;
    const QRectF plot = plot_.Mapping().plot;
    // Scrolling is measured in plot pixels, so on a plot 500 pixels wide an arrow moves the view
    // 50 pixels.
    const double across = plot.width() * kKeyScroll, down = plot.height() * kKeyScroll;
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ZoomAbout(plot.center(), 1);
        return true;
    case Qt::Key_Minus:
        ZoomAbout(plot.center(), -1);
        return true;
    // The keys move the view, so the lines move the other way.
    case Qt::Key_Left:
        ScrollBy(QPointF(across, 0));
        return true;
    case Qt::Key_Right:
        ScrollBy(QPointF(-across, 0));
        return true;
    case Qt::Key_Up:
        ScrollBy(QPointF(0, down));
        return true;
    case Qt::Key_Down:
        ScrollBy(QPointF(0, -down));
        return true;
    case Qt::Key_Home:
        UndoZoom();
        return true;
    default:
        return false;
    }
}
