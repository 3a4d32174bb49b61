/*
 * Reads out the values of one data point in a label floated over the chart view, either the point
 * under the pointer or one chosen with Ctrl and the arrow keys. PointAt finds the nearest point
 * within kReadoutReach pixels on any active line through ReadOutLine. Key steps along a line with
 * NextInView, or starts from PointNearestTheMiddle when nothing is shown. shown_ holds the point
 * the label shows; ShowAt, Key and Hide set it, and Shown and Key trust it only while the label is
 * visible. Values come from the series themselves, not from the thinned drawn lines.
 */
#include "chart_readout.h"

#include <QChartView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineF>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <span>

#include "chart_plot.h"
#include "conversions.h"
#include "line_readout.h"
#include "line_series.h"

namespace {

// How near a line the pointer reads it out (in pixels).
constexpr double kReadoutReach = 8;

QLabel* NewTip(QWidget* parent)
{
    auto* tip = new QLabel(parent);
    tip->setObjectName(QStringLiteral("readout"));
    tip->setForegroundRole(QPalette::ToolTipText);
    tip->setBackgroundRole(QPalette::ToolTipBase);
    tip->setPalette(QToolTip::palette());
    tip->setFont(QToolTip::font());
    tip->setAutoFillBackground(true);
    tip->setFrameStyle(QFrame::Box | QFrame::Plain);
    tip->setMargin(2);
    // Presses, moves and wheel turns over the label pass through to the chart beneath it.
    tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    tip->hide();
    return tip;
}

} // namespace

TChartReadout::TChartReadout(QChartView& view, const TChartPlot& plot)
    : view_(view), plot_(plot), tip_(NewTip(view.viewport()))
{
}

std::optional<TChartReadout::TPoint> TChartReadout::PointAt(QPoint pos) const
{
    if (!plot_.HasPoints())
        return std::nullopt;
    const TPlotMapping mapping = plot_.Mapping();
    const QPointF pointer = ChartPointAt(view_, pos);
    // A pointer over the axes, legend or title reads nothing.
    if (!mapping.plot.contains(pointer))
        return std::nullopt;
    std::optional<TPoint> nearest;
    // The best distance starts just past the reach, so a readout within kReadoutReach can win. The
    // comparison is strict, so when two lines are equally near, the earlier one stays.
    TReadout best{0, kReadoutReach + 1};
    for (int32_t i = 0; i < plot_.SeriesCount(); ++i) {
        const TLineSeries* series = plot_.Series(i);
        if (!series->Active())
            continue;
        const auto readout = ReadOutLine(series->XValues(), series->YValues(), mapping, pointer, kReadoutReach);
        if (readout && readout->distance < best.distance) {
            best = *readout;
            nearest = TPoint{i, static_cast<int32_t>(best.index)};
        }
    }
    return nearest;
}

QString TChartReadout::TextOf(TPoint point) const
{
    const TLineSeries* series = plot_.Series(point.series);
    return series->Title() + "\nX = " + FloatToStr(series->XValue(point.index)) +
           "\nY = " + FloatToStr(series->YValue(point.index));
}

QString TChartReadout::TextAt(QPoint pos) const
{
    const auto point = PointAt(pos);
    return point ? TextOf(*point) : QString();
}

void TChartReadout::ShowAt(QPoint pos)
{
    // shown_ is cleared when nothing is under the pointer, so the next Ctrl+arrow starts from the
    // middle.
    shown_ = PointAt(pos);
    if (!shown_) {
        tip_->hide();
        return;
    }
    ShowTip(TextOf(*shown_), pos);
}

void TChartReadout::ShowTip(const QString& text, QPoint pos)
{
    tip_->setText(text);
    tip_->adjustSize();
    // Below and right of the pointer, kept inside the chart.
    const QSize area = view_.viewport()->size();
    // For a label 100 wide in a viewport 400 wide with the pointer at x 350, the start 362 plus
    // 100 overflows, so x becomes 350 − 12 − 100 = 238, left of the pointer. The max with 0 stops
    // a label wider than the room from leaving on the left.
    QPoint at = pos + QPoint(12, 16);
    if (at.x() + tip_->width() > area.width())
        at.setX(std::max(0, pos.x() - 12 - tip_->width()));
    if (at.y() + tip_->height() > area.height())
        at.setY(std::max(0, pos.y() - 8 - tip_->height()));
    tip_->move(at);
    tip_->show();
    // Raising the label keeps it above other children of the viewport, such as the rubber band.
    tip_->raise();
}

void TChartReadout::Hide()
{
    shown_.reset();
    tip_->hide();
}

QString TChartReadout::Shown() const
{
    return shown_ && tip_->isVisible() ? tip_->text() : QString();
}

bool TChartReadout::InView(TPoint point, const TPlotMapping& m) const
{
    const TLineSeries* line = plot_.Series(point.series);
    const double x = line->XValue(point.index), y = line->YValue(point.index);
    // Only x is tested against the range, so a point above or below the plot still counts as in
    // view. A NaN coordinate never does.
    return std::isfinite(x) && std::isfinite(y) && x >= m.xLow && x <= m.xHigh;
}

// Of the active lines, the one whose point in view nearest the middle of the
// plot's x lies nearest the middle.
std::optional<TChartReadout::TPoint> TChartReadout::PointNearestTheMiddle() const
{
    const TPlotMapping m = plot_.Mapping();
    const QPointF middle = m.plot.center();
    const double x = m.ValueAt(middle).x();
    std::optional<TPoint> nearest;
    double best = 0;
    for (int32_t i = 0; i < plot_.SeriesCount(); ++i) {
        const TLineSeries* series = plot_.Series(i);
        if (!series->Active() || series->Count() == 0)
            continue;
        const std::span<const double> xs = series->XValues();
        // at is the first index whose x is not below the middle value. With xs 0, 10, 20 and a
        // middle of 12, at is 2: the upward search starts from index 2 and the downward search
        // from index 1.
        const auto at = static_cast<int32_t>(std::lower_bound(xs.begin(), xs.end(), x) - xs.begin());
        for (const auto& candidate : {NextInView({i, at - 1}, +1), NextInView({i, at}, -1)}) {
            if (!candidate)
                continue;
            const QPointF pixel = m.PixelAt({series->XValue(candidate->index), series->YValue(candidate->index)});
            // Distance is measured in pixels in both directions, so a point far off in y loses to
            // one that is close in both.
            const double distance = QLineF(pixel, middle).length();
            // The first candidate is always taken, and on a tie the earlier line keeps the place.
            if (!nearest || distance < best) {
                nearest = candidate;
                best = distance;
            }
        }
    }
    return nearest;
}

// The next point of the line in view from `from` (not itself) in `direction`.
std::optional<TChartReadout::TPoint> TChartReadout::NextInView(TPoint from, int direction) const
{
    const TLineSeries* series = plot_.Series(from.series);
    const TPlotMapping m = plot_.Mapping();
    // Points out of view because of a non-finite y are stepped over. The walk stops once x passes
    // the far end of the range.
    for (int32_t k = from.index + direction; k >= 0 && k < series->Count(); k += direction) {
        if (InView({from.series, k}, m))
            return TPoint{from.series, k};
        const double x = series->XValue(k);
        if ((direction > 0 && x > m.xHigh) || (direction < 0 && x < m.xLow))
            break;
    }
    return std::nullopt;
}

bool TChartReadout::Key(const QKeyEvent& event)
{
    // Only Ctrl alone counts, so plain arrows stay with the navigation's scrolling.
    if (event.modifiers() != Qt::ControlModifier || (event.key() != Qt::Key_Left && event.key() != Qt::Key_Right))
        return false;
    if (!plot_.HasPoints())
        return false;
    const int direction = event.key() == Qt::Key_Right ? 1 : -1;
    std::optional<TPoint> point;
    // The shown point is used only while the label is visible and its x is still within range.
    // After a scroll moves it out, the walk starts again near the middle.
    if (shown_ && tip_->isVisible() && InView(*shown_, plot_.Mapping()))
        // At the end of the line in view the readout stays where it is.
        point = NextInView(*shown_, direction).value_or(*shown_);
    else
        point = PointNearestTheMiddle();
    if (!point)
        return false;
    shown_ = point;
    const TLineSeries* series = plot_.Series(point->series);
    // The label is placed from the point's own pixel, changed to surface coordinates, not from the
    // pointer.
    const QPointF pixel = plot_.Mapping().PixelAt({series->XValue(point->index), series->YValue(point->index)});
    ShowTip(TextOf(*point), SurfacePointOf(view_, pixel));
    return true;
}
