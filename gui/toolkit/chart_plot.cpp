#include "chart_plot.h"

#include <QChart>
#include <QChartView>
#include <QFont>
#include <QFontMetricsF>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "axis_ticks.h"
#include "line_series.h"
#include "line_thinning.h"

namespace {

constexpr int kTickCount = 5;

QValueAxis* NewEvenAxis(const QFont& font)
{
    auto* axis = new QValueAxis;
    // The charts localise "%.Ng" (not a bare "%g", which shows nothing).
    axis->setLabelFormat(QStringLiteral("%.4g"));
    axis->setLabelsFont(font);
    // Long labels (1,6E+13) are shown whole instead of as "...".
    axis->setTruncateLabels(false);
    axis->setVisible(false);
    return axis;
}

// Qt places the ticks of a value axis by adding steps up, which makes zero
// 1E-17: this one is given its ticks and their labels.
QCategoryAxis* NewRoundAxis(const QFont& font)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setLabelsFont(font);
    axis->setTruncateLabels(false);
    axis->setVisible(false);
    return axis;
}

struct TRange {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    bool Empty() const { return low > high; }
    void Take(double v)
    {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

// The ticks `ticksFor` gives for at most `kTickCount` of them, fewer while
// their labels would not fit side by side in `width` pixels (long labels of
// huge values).
template <class TTicksFor>
TAxisTicks TicksFitting(TTicksFor ticksFor, const QFont& font, const QLocale& locale, double width)
{
    constexpr double kGap = 8; // pixels between two labels
    const QFontMetricsF metrics(font);
    for (int count = kTickCount;; --count) {
        TAxisTicks ticks = ticksFor(count);
        double needed = 0;
        for (double v : ticks.values)
            needed += metrics.horizontalAdvance(TickLabel(v, ticks, locale)) + kGap;
        if (count <= 2 || !(width > 0) || needed <= width)
            return ticks;
    }
}

} // namespace

TChartPlot::TChartPlot(QChart* chart, const QFont& axisFont)
    : chart_(chart), x_{NewEvenAxis(axisFont), NewRoundAxis(axisFont)}, y_{NewEvenAxis(axisFont),
                                                                           NewRoundAxis(axisFont)}
{
    chart_->addAxis(x_.even, Qt::AlignBottom);
    chart_->addAxis(x_.round, Qt::AlignBottom);
    chart_->addAxis(y_.even, Qt::AlignLeft);
    chart_->addAxis(y_.round, Qt::AlignLeft);
}

// The ticks from end to end at even steps are Qt's own (the look of the first
// view); other ticks are set one by one.
bool TChartPlot::TAxis::Show(const TAxisTicks& ticks, const QLocale& locale)
{
    // A span beyond the doubles (from -1e308 to 1e308) is drawn in quarters:
    // Qt works positions out from the span.
    const double oldUnit = unit;
    unit = std::isfinite(ticks.high - ticks.low) ? 1 : 4;
    // Qt works the even ticks out from the span times the count of steps,
    // which must be finite.
    const auto steps = static_cast<double>(ticks.values.size()) - 1;
    const bool evenEnds = steps >= 1 && ticks.values.front() == ticks.low && ticks.values.back() == ticks.high &&
                          unit == 1 && std::isfinite((ticks.high - ticks.low) * steps);
    even->setRange(ticks.low / unit, ticks.high / unit);
    if (evenEnds) {
        even->setTickCount(static_cast<int>(ticks.values.size()));
    } else {
        for (const QString& label : round->categoriesLabels())
            round->remove(label);
        round->setStartValue(ticks.low / unit);
        for (double value : ticks.values)
            round->append(TickLabel(value, ticks, locale), value / unit);
        round->setRange(ticks.low / unit, ticks.high / unit);
    }
    even->setVisible(evenEnds);
    round->setVisible(!evenEnds);
    return unit != oldUnit;
}

void TChartPlot::TAxis::Hide()
{
    even->setVisible(false);
    round->setVisible(false);
}

void TChartPlot::AddSeries(TLineSeries* series)
{
    if (std::any_of(lines_.begin(), lines_.end(), [series](const TLine& l) { return l.series == series; }))
        return;
    auto* drawn = new QLineSeries;
    chart_->addSeries(drawn);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(x_.even), static_cast<QAbstractAxis*>(x_.round),
                                static_cast<QAbstractAxis*>(y_.even), static_cast<QAbstractAxis*>(y_.round)})
        drawn->attachAxis(axis);
    lines_.push_back({series, drawn, true});
    Follow(lines_.back());
}

void TChartPlot::Follow(TLine& line)
{
    TLineSeries* series = line.series;
    QLineSeries* drawn = line.drawn;
    drawn->setName(series->Title());
    ApplyLook(line);
    connect(series, &TLineSeries::TitleChanged, drawn, [series, drawn] { drawn->setName(series->Title()); });
    connect(series, &TLineSeries::LookChanged, this, [this, series] {
        for (const TLine& l : lines_)
            if (l.series == series)
                ApplyLook(l);
        emit Changed();
    });
    connect(series, &TLineSeries::PointsChanged, this, [this, series] { PointsChanged(series); });
    connect(series, &QObject::destroyed, this, [this, series] { RemoveSeries(series); });
    emit Changed();
}

// The pointer is compared, never followed: the series is being deleted.
void TChartPlot::RemoveSeries(const TLineSeries* series)
{
    std::erase_if(lines_, [this, series](const TLine& l) {
        if (l.series != series)
            return false;
        chart_->removeSeries(l.drawn);
        delete l.drawn;
        return true;
    });
    emit Changed();
}

void TChartPlot::ApplyLook(const TLine& line)
{
    QPen pen(line.series->SeriesColor());
    pen.setWidth(2);
    line.drawn->setPen(pen);
    line.drawn->setVisible(line.series->Active());
    line.drawn->setPointsVisible(line.series->PointerVisible());
    line.drawn->setPointLabelsVisible(line.series->MarksVisible());
}

TLineSeries* TChartPlot::Series(int32_t index) const
{
    if (index < 0 || index >= SeriesCount())
        return nullptr;
    return lines_[static_cast<size_t>(index)].series;
}

int32_t TChartPlot::SeriesCount() const
{
    return static_cast<int32_t>(lines_.size());
}

int32_t TChartPlot::CountActive() const
{
    return static_cast<int32_t>(
        std::count_if(lines_.begin(), lines_.end(), [](const TLine& l) { return l.series->Active(); }));
}

bool TChartPlot::HasPoints() const
{
    return hasPoints_;
}

void TChartPlot::SetView(const std::optional<QRectF>& view)
{
    if (!view && !view_)
        return;
    view_ = view;
    RedrawAll();
}

void TChartPlot::PointsChanged(const TLineSeries* series)
{
    // New points are shown whole.
    if (view_) {
        view_.reset();
        RedrawAll();
    }
    for (TLine& line : lines_)
        if (line.series == series)
            line.stale = true;
    emit Changed();
}

void TChartPlot::RedrawAll()
{
    for (TLine& line : lines_)
        line.stale = true;
    emit Changed();
}

void TChartPlot::Redraw(int columns)
{
    for (TLine& line : lines_)
        // An inactive line is drawn when it becomes active.
        if (line.stale && line.series->Active())
            DrawLine(line, columns);
    if (FitAxes())
        // Drawn again in the axes' new units.
        for (TLine& line : lines_)
            if (line.series->Active())
                DrawLine(line, columns);
}

void TChartPlot::DrawLine(TLine& line, int columns)
{
    std::span<const double> xs = line.series->XValues(), ys = line.series->YValues();
    if (view_) {
        // The visible points and one beyond each edge, so that the line runs to the edges.
        auto first = static_cast<size_t>(std::lower_bound(xs.begin(), xs.end(), view_->left()) - xs.begin());
        auto last = static_cast<size_t>(std::upper_bound(xs.begin(), xs.end(), view_->right()) - xs.begin());
        first = first > 0 ? first - 1 : 0;
        last = std::min(last + 1, xs.size());
        xs = xs.subspan(first, last - first);
        ys = ys.subspan(first, last - first);
    }
    QList<QPointF> drawn;
    for (const QPointF& p : ThinForDrawing(xs, ys, columns))
        drawn.append(QPointF(p.x() / x_.unit, p.y() / y_.unit));
    line.drawn->replace(drawn);
    line.stale = false;
}

bool TChartPlot::FitAxes()
{
    const QLocale locale = chart_->locale();
    if (view_) {
        const double left = view_->left(), right = view_->right();
        const bool xUnit = x_.Show(TicksFitting([&](int count) { return RoundTicksWithin(left, right, count); },
                                                x_.even->labelsFont(), locale, chart_->plotArea().width()),
                                   locale);
        const bool yUnit = y_.Show(RoundTicksWithin(view_->top(), view_->bottom(), kTickCount), locale);
        return xUnit || yUnit;
    }
    TRange x, y;
    for (const TLine& line : lines_) {
        if (!line.series->Active())
            continue;
        for (const QPointF& p : line.drawn->points()) {
            x.Take(p.x() * x_.unit);
            y.Take(p.y() * y_.unit);
        }
    }
    const bool anyPoint = !x.Empty();
    hasPoints_ = anyPoint;
    chart_->legend()->setVisible(anyPoint);
    if (!anyPoint) {
        x_.Hide();
        y_.Hide();
        return false;
    }
    const bool xUnit = x_.Show(TicksFitting([&](int count) { return RoundRangeAbout(x.low, x.high, count); },
                                            x_.even->labelsFont(), locale, chart_->plotArea().width()),
                               locale);
    const bool yUnit = y_.Show(RoundRangeAbout(y.low, y.high, kTickCount), locale);
    return xUnit || yUnit;
}

TPlotMapping TChartPlot::Mapping() const
{
    return {chart_->plotArea(), x_.even->min() * x_.unit, x_.even->max() * x_.unit, y_.even->min() * y_.unit,
            y_.even->max() * y_.unit};
}

std::vector<QString> TChartPlot::DrawnTitles() const
{
    std::vector<QString> titles;
    for (const TLine& line : lines_)
        if (line.series->Active() && line.drawn->count() > 0)
            titles.push_back(line.series->Title());
    return titles;
}

QPointF ChartPointAt(const QChartView& view, QPoint pos)
{
    return view.chart()->mapFromScene(view.mapToScene(pos));
}

QPoint SurfacePointOf(const QChartView& view, QPointF chartPoint)
{
    return view.mapFromScene(view.chart()->mapToScene(chartPoint));
}
