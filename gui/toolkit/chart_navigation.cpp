#include "chart_navigation.h"

#include <QChartView>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>

#include <cmath>

#include "chart_plot.h"

namespace {

// A press that moves less than this is a click, not a drag (in pixels).
constexpr int kDragThreshold = 4;

} // namespace

TChartNavigation::TChartNavigation(QChartView& view, TChartPlot& plot)
    : view_(view), plot_(plot), rubberBand_(new QRubberBand(QRubberBand::Rectangle, view.viewport()))
{
}

void TChartNavigation::ZoomTo(const QRectF& range)
{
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
    const double factor = std::pow(kZoomStep, steps);
    const TPlotMapping m = plot_.Mapping();
    const QPointF v = m.ValueAt(point);
    ZoomTo(QRectF(QPointF(v.x() + (m.xLow - v.x()) * factor, v.y() + (m.yLow - v.y()) * factor),
                  QPointF(v.x() + (m.xHigh - v.x()) * factor, v.y() + (m.yHigh - v.y()) * factor)));
}

void TChartNavigation::ScrollBy(QPointF pixels)
{
    const TPlotMapping m = plot_.Mapping();
    if (!plot_.HasPoints() || !(m.plot.width() > 0) || !(m.plot.height() > 0))
        return;
    const double dx = -pixels.x() / m.plot.width() * (m.xHigh - m.xLow);
    const double dy = pixels.y() / m.plot.height() * (m.yHigh - m.yLow);
    ZoomTo(QRectF(QPointF(m.xLow + dx, m.yLow + dy), QPointF(m.xHigh + dx, m.yHigh + dy)));
}

bool TChartNavigation::Press(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton)
        return false;
    dragButton_ = event.button();
    dragStart_ = dragLast_ = event.position().toPoint();
    dragMoved_ = false;
    return true;
}

bool TChartNavigation::Move(const QMouseEvent& event)
{
    if (dragButton_ == Qt::NoButton)
        return false;
    const QPoint pos = event.position().toPoint();
    dragMoved_ = dragMoved_ || (pos - dragStart_).manhattanLength() >= kDragThreshold;
    if (dragButton_ == Qt::LeftButton) {
        const bool downRight = pos.x() > dragStart_.x() && pos.y() > dragStart_.y();
        rubberBand_->setGeometry(QRect(dragStart_, pos).normalized());
        rubberBand_->setVisible(downRight && dragMoved_);
    } else if (dragMoved_) {
        ScrollBy(pos - dragLast_);
    }
    dragLast_ = pos;
    return true;
}

TChartNavigation::TRelease TChartNavigation::Release(const QMouseEvent& event)
{
    if (event.button() != dragButton_)
        return TRelease::NotMine;
    const QPoint pos = event.position().toPoint();
    dragButton_ = Qt::NoButton;
    rubberBand_->hide();
    if (event.button() == Qt::RightButton)
        return dragMoved_ ? TRelease::Done : TRelease::RightClick;
    if (dragMoved_ && plot_.HasPoints()) {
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
    const QPointF topLeft = m.ValueAt(ChartPointAt(view_, from)), bottomRight = m.ValueAt(ChartPointAt(view_, to));
    ZoomTo(QRectF(QPointF(topLeft.x(), bottomRight.y()), QPointF(bottomRight.x(), topLeft.y())));
}

bool TChartNavigation::Wheel(const QWheelEvent& event)
{
    const double steps = event.angleDelta().y() / 120.0;
    if (steps == 0 || !plot_.HasPoints())
        return false;
    ZoomAbout(ChartPointAt(view_, event.position().toPoint()), steps);
    return true;
}
