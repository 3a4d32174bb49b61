#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

using TColor = uint32_t;
// The colour to pass to AddXY for a point drawn in its series' colour.
constexpr TColor clDefaultColor = 0x20000000;

// One line of a TChart, created in the chart's design as a child of the chart
// (it shows nothing itself). It keeps every point it is given, ordered by
// ascending x, and tells whoever draws it of each change by its signals; the
// chart draws what an inactive series holds never, and draws a long line from
// a thinned copy (see ThinForDrawing).
class TLineSeries : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor SeriesColor READ SeriesColor WRITE SetSeriesColor)
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(bool MarksVisible READ MarksVisible WRITE SetMarksVisible)
    Q_PROPERTY(bool PointerVisible READ PointerVisible WRITE SetPointerVisible)

public:
    explicit TLineSeries(QWidget* parent = nullptr);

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

signals:
    // Points were added or removed.
    void PointsChanged();
    // The colour, the active flag, the marks or the markers changed.
    void LookChanged();
    void TitleChanged();

private:
    void SortAddedPoints() const;

    QString title_;
    QColor color_ = Qt::black;
    bool active_ = true;
    bool marksVisible_ = false;
    bool pointerVisible_ = false;
    // Points in order, and those added since they were last ordered.
    mutable std::vector<QPointF> points_;
    mutable std::vector<QPointF> added_;
};
