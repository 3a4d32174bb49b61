#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>

class QChartView;
class QKeyEvent;
class QLabel;
class TChartPlot;
struct TPlotMapping;

// The readout of a point: the title of an active line and its point's x and
// y, from all the points the series hold (not only the thinned ones drawn),
// in a tip beside the point. The pointer reads out the line near it and its
// nearest point; Ctrl+Right and Ctrl+Left step the readout along that line's
// points in view (from the point nearest the middle of the plot when none
// was read out). The tip is drawn inside the chart, as a tooltip would look:
// a window's tooltip shows only while the window is active.
class TChartReadout {
public:
    TChartReadout(QChartView& view, const TChartPlot& plot);

    // What the pointer at `pos` (on the chart's surface) reads out; empty away
    // from the lines.
    QString TextAt(QPoint pos) const;
    // Shows the tip for the pointer at `pos`, or hides it away from the lines.
    void ShowAt(QPoint pos);
    void Hide();
    // Steps the readout by Ctrl+Left or Ctrl+Right: whether the key was one
    // of those and a point is read out.
    bool Key(const QKeyEvent& event);
    // The text the tip shows; empty while it is hidden.
    QString Shown() const;

private:
    struct TPoint {
        int32_t series;
        int32_t index;
    };

    std::optional<TPoint> PointAt(QPoint pos) const;
    std::optional<TPoint> PointNearestTheMiddle() const;
    std::optional<TPoint> NextInView(TPoint from, int direction) const;
    bool InView(TPoint point, const TPlotMapping& mapping) const;
    QString TextOf(TPoint point) const;
    void ShowTip(const QString& text, QPoint beside);

    QChartView& view_;
    const TChartPlot& plot_;
    QLabel* tip_;
    std::optional<TPoint> shown_;
};
