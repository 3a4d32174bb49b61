#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

using TColor = uint32_t;
// The colour to pass to AddXY for a point drawn in its series' colour.
constexpr TColor clDefaultColor = 0x20000000;

class TLineSeries;

// A widget that draws the series created as its children (a chart): each such
// series hands itself to its parent when it is created.
class TSeriesOwner {
public:
    virtual void AddSeries(TLineSeries* series) = 0;

protected:
    ~TSeriesOwner() = default;
};

// The x values of a line, in ascending order. Lines over the same arguments
// share one block of them.
using TSharedValues = std::shared_ptr<const std::vector<double>>;

// One line of a TChart, created in the chart's design as a child of the chart
// (it shows nothing itself), which it joins at once. It keeps every point it is given, ordered by
// ascending x, as an x block (perhaps shared) and its y values, and tells whoever draws it of each change by its
// signals; the chart draws what an inactive series holds never, and draws a long line from a thinned copy (see
// ThinForDrawing).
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

    // Replaces every point by (xs[k], ys[k]); xs must be in ascending order
    // and as long as ys. Takes no memory of its own.
    void AssignPoints(TSharedValues xs, std::vector<double> ys) noexcept;

    int32_t Count() const;
    double XValue(int32_t index) const { return XValues()[static_cast<size_t>(index)]; }
    double YValue(int32_t index) const { return YValues()[static_cast<size_t>(index)]; }
    // The points' x values in ascending order, and their y values.
    std::span<const double> XValues() const;
    std::span<const double> YValues() const;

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
    mutable TSharedValues xs_;
    mutable std::vector<double> ys_;
    mutable std::vector<QPointF> added_;
};
