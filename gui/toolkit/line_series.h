#pragma once

#include <QColor>
#include <QLineSeries>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class TChart;

using TColor = uint32_t;
// The colour to pass to AddXY for a point drawn in its series' colour.
constexpr TColor clDefaultColor = 0x20000000;

// One line of a TChart, created in the chart's design as a child of the chart
// (it shows nothing itself). It keeps every point it is given, ordered by
// ascending x; the chart draws what an inactive series holds never, and draws
// a long line from a thinned copy (see ThinForDrawing).
class TLineSeries : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor SeriesColor READ SeriesColor WRITE SetSeriesColor)
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(bool MarksVisible READ MarksVisible WRITE SetMarksVisible)
    Q_PROPERTY(bool PointerVisible READ PointerVisible WRITE SetPointerVisible)

public:
    explicit TLineSeries(QWidget* chart = nullptr);

    QString Title() const { return title_; }
    void SetTitle(const QString& title);

    QColor SeriesColor() const { return color_; }
    void SetSeriesColor(const QColor& color);

    bool Active() const { return active_; }
    void SetActive(bool active);

    bool MarksVisible() const { return marksVisible_; }
    void SetMarksVisible(bool visible);
    bool PointerVisible() const { return pointerVisible_; }
    void SetPointerVisible(bool visible);

    // Removes all points.
    void Clear();
    // Adds the point (x, y); it takes its place by ascending x, after points
    // with the same x. Every point is drawn in the series' colour and without
    // a label, whatever `label` and `color` say.
    void AddXY(double x, double y, const QString& label = QString(), TColor color = clDefaultColor);

    int32_t Count() const;
    double XValue(int32_t index) const { return Points()[static_cast<size_t>(index)].x(); }
    double YValue(int32_t index) const { return Points()[static_cast<size_t>(index)].y(); }
    // Every point, in ascending x.
    const std::vector<QPointF>& Points() const;

    // The Qt series the chart draws this one with, for inspection.
    QLineSeries* DrawnSeries() const { return drawn_; }

private:
    friend class TChart;
    void SortAddedPoints() const;
    void MarkChanged();
    void ApplyLook();

    TChart* chart_ = nullptr;
    QPointer<QLineSeries> drawn_;
    QString title_;
    QColor color_ = Qt::black;
    bool active_ = true;
    bool marksVisible_ = false;
    bool pointerVisible_ = false;
    // Points in order, and those added since they were last ordered.
    mutable std::vector<QPointF> points_;
    mutable std::vector<QPointF> added_;
    bool drawnStale_ = false;
};
