#pragma once

#include <QChartView>
#include <QColor>
#include <QString>

#include <cstdint>

#include "chart_navigation.h"
#include "chart_plot.h"
#include "chart_readout.h"
#include "line_series.h"

class QValueAxis;

// A line chart with a title and the series its design creates as its children,
// in their order. Each series joins the chart when it is created (AddSeries) and
// the chart follows it by its signals until it is deleted. Changes to the
// series are drawn once the current command has returned to the event loop (or
// at Refresh): a run hands each line all its points in one go, which keeps long
// lines quick.
//
// The chart is made of parts: the lines and axes it draws (TChartPlot), the
// zoom and scroll by mouse (TChartNavigation), the readout of the point under
// the pointer (TChartReadout) and the picture copied or saved as PNG or SVG
// from its context menu (chart_export.h). The keys of the focused chart give
// the navigation's and the readout's commands too. A screen reader names the
// chart by its title and describes its lines and ranges (chart_description.h),
// or the point read out by the keys.
class TChart : public QChartView, public TSeriesOwner {
    Q_OBJECT
    Q_PROPERTY(QString ChartTitle READ ChartTitle WRITE SetChartTitle)
    Q_PROPERTY(QColor BackWallColor READ BackWallColor WRITE SetBackWallColor)
    Q_PROPERTY(bool BackWallFilled READ BackWallFilled WRITE SetBackWallFilled)

public:
    explicit TChart(QWidget* parent = nullptr);

    QString ChartTitle() const;
    void SetChartTitle(const QString& title);
    QColor BackWallColor() const { return backWallColor_; }
    void SetBackWallColor(const QColor& color);
    bool BackWallFilled() const { return backWallFilled_; }
    void SetBackWallFilled(bool filled);

    // Draws the series after those it has; a series it has already stays where it is.
    void AddSeries(TLineSeries* series) override;
    // The series at `index` from 0, active or not; nullptr past the last.
    TLineSeries* GetSeries(int32_t index) const;
    int32_t SeriesCount() const;
    int32_t CountActive() const;

    // Draws pending changes of the series now.
    void Refresh();

    QValueAxis* AxisX() const { return plot_.AxisX(); }
    QValueAxis* AxisY() const { return plot_.AxisY(); }

    // Shows only the values in `range` (x from left() to right(), y from
    // top() up to bottom()); drawn at the next Refresh.
    void ZoomTo(const QRectF& range);
    // Back to the axes that span every point.
    void UndoZoom();
    bool Zoomed() const { return navigation_.Zoomed(); }

    // What the pointer at `pos` (in the chart's coordinates) reads out: the
    // title of the line near it and its nearest point's x and y, from all the
    // points the series hold. Empty away from the lines.
    QString ReadoutAt(const QPoint& pos) const;

    // The picture of the chart on the clipboard.
    void CopyImage();
    // Writes the picture to the file, as SVG when its name ends in .svg and as
    // PNG otherwise. A file that cannot be written is left as it was and the
    // user is told so.
    bool SaveImageAs(const QString& fileName);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScheduleRefresh();
    void Describe(const QString& description);

    TChartPlot plot_;
    TChartNavigation navigation_;
    TChartReadout readout_;

    QColor backWallColor_ = Qt::white;
    bool backWallFilled_ = true;
    bool refreshPending_ = false;
};
