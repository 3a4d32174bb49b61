#pragma once

#include <QChartView>
#include <QColor>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <vector>

#include "line_series.h"

class QLineSeries;
class QValueAxis;

// A line chart with a title and the series its design creates as its children,
// in their order. The chart takes in a series it finds among its children on
// first use and follows it by its signals. Changes to the series are drawn once
// the current command has returned to the event loop (or at Refresh): a run
// hands each line all its points in one go, which keeps long lines quick.
class TChart : public QChartView {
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

    // The series at `index` from 0, active or not; nullptr past the last.
    TLineSeries* GetSeries(int32_t index) const;
    int32_t SeriesCount() const;
    int32_t CountActive() const;

    // Draws pending changes of the series now.
    void Refresh();

    QValueAxis* AxisX() const { return axisX_; }
    QValueAxis* AxisY() const { return axisY_; }
    // The Qt series that draws the series at `index`, for inspection.
    QLineSeries* DrawnSeries(int32_t index) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct TLine {
        QPointer<TLineSeries> series; // null once the series is deleted
        QLineSeries* drawn;
        bool stale; // its points changed since they were last drawn
    };

    // Takes in the series created as children since the last call.
    void TakeInNewSeries() const;
    void Follow(TLine& line);
    void ApplyLook(const TLine& line);
    void PointsChanged(TLineSeries* series);
    void ScheduleRefresh();
    void FitAxes();

    mutable std::vector<TLine> lines_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
    QColor backWallColor_ = Qt::white;
    bool backWallFilled_ = true;
    bool refreshPending_ = false;
};
