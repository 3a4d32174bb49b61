#pragma once

#include <QPoint>
#include <QString>

class QChartView;
class QLabel;
class TChartPlot;

// The readout of the point under the pointer: the title of the active line
// near the pointer and its nearest point's x and y, from all the points the
// series hold (not only the thinned ones drawn), in a tip beside the pointer.
// The tip is drawn inside the chart, as a tooltip would look: a window's
// tooltip shows only while the window is active.
class TChartReadout {
public:
    TChartReadout(QChartView& view, const TChartPlot& plot);

    // What the pointer at `pos` (on the chart's surface) reads out; empty away
    // from the lines.
    QString TextAt(QPoint pos) const;
    // Shows the tip for the pointer at `pos`, or hides it away from the lines.
    void ShowAt(QPoint pos);
    void Hide();

private:
    QChartView& view_;
    const TChartPlot& plot_;
    QLabel* tip_;
};
