// The chart's axes: round ticks for every range, labels as the locale writes
// numbers, and no infinity among them whatever the values.

#include <gtest/gtest.h>

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

#include <cmath>
#include <iomanip>
#include <limits>
#include <vector>

#include "chart_inspection.h"
#include "gui_test_support.h"
#include "toolkit/axis_ticks.h"
#include "toolkit/chart.h"

namespace {

// Labels come through TickLabel in the C locale unless another is given, so the expected texts use
// a point as decimal separator.
QStringList LabelsOf(const TAxisTicks& ticks, const QLocale& locale = QLocale::c())
{
    QStringList labels;
    for (double v : ticks.values)
        labels << TickLabel(v, ticks, locale);
    return labels;
}

// One range for RoundTicksWithin and the labels expected for it; `what` becomes the test's name.
struct TWithinCase {
    const char* what;
    double low, high;
    QStringList labels;
};

class TicksWithin : public testing::TestWithParam<TWithinCase> {};

TEST_P(TicksWithin, AreRoundStepsInsideTheRange)
{
    const TWithinCase& c = GetParam();
    // Five ticks are asked for; fewer may come, as the huge and widest cases show with four and
    // three.
    const TAxisTicks ticks = RoundTicksWithin(c.low, c.high, 5);
    // The view keeps its ends exactly; only the ticks are rounded, so each lies between them.
    EXPECT_EQ(ticks.low, c.low);
    EXPECT_EQ(ticks.high, c.high);
    EXPECT_EQ(LabelsOf(ticks), c.labels);
    for (double v : ticks.values) {
        EXPECT_GE(v, c.low);
        EXPECT_LE(v, c.high);
    }
}

// In the first case a step of 0.5 fits five ticks between -1.35 and 1.016: -1 to 1.
INSTANTIATE_TEST_SUITE_P(
    Ranges, TicksWithin,
    testing::Values(TWithinCase{"crossing zero", -1.35, 1.016, {"-1", "-0.5", "0", "0.5", "1"}},
                    TWithinCase{"tenths through zero", -0.3, 0.1, {"-0.3", "-0.2", "-0.1", "0", "0.1"}},
                    TWithinCase{"steps of 2.5", 0, 10, {"0", "2.5", "5", "7.5", "10"}},
                    TWithinCase{"negative", -7.3, -2.1, {"-7", "-6", "-5", "-4", "-3"}},
                    TWithinCase{"the zoom of the default chart", -21.15, 10.58, {"-20", "-10", "0", "10"}},
                    TWithinCase{"tiny", 1.3e-9, 3.7e-9, {"1.5e-09", "2e-09", "2.5e-09", "3e-09", "3.5e-09"}},
                    TWithinCase{"far from zero",
                                1e6 + 0.1,
                                1e6 + 0.5,
                                {"1000000.1", "1000000.2", "1000000.3", "1000000.4", "1000000.5"}},
                    TWithinCase{"huge", 1e307, 9e307, {"2e+307", "4e+307", "6e+307", "8e+307"}},
                    TWithinCase{"wider than the largest double", -1.7e308, 1.7e308, {"-1e+308", "0", "1e+308"}}),
    [](const testing::TestParamInfo<TWithinCase>& info) {
        // gtest takes only letters, digits and underscores in a name: "steps of 2.5" becomes
        // steps_of_2_5.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// The first view keeps the axes Qt's nice numbers gave them: the same ends
// and the same count of ticks.
TEST(FirstViewTicks, AreQtsNiceNumbers)
{
    // Each range is compared with a QValueAxis given the same range, five ticks and
    // applyNiceNumbers.
    const std::vector<std::pair<double, double>> ranges = {
        {-2, 2.75}, {-14.8217, 10.1}, {0.001, 0.0047}, {-1234, 56789}, {1e-5, 3e-5}, {5, 5.5}, {-3, -2.2}, {0, 1}};
    for (const auto& [low, high] : ranges) {
        QValueAxis qt;
        qt.setRange(low, high);
        qt.setTickCount(5);
        qt.applyNiceNumbers();
        // Unlike RoundTicksWithin this one widens the range to round ends, which must be the ends
        // and tick count Qt arrives at.
        const TAxisTicks ticks = RoundRangeAbout(low, high, 5);
        EXPECT_EQ(ticks.low, qt.min()) << low << " .. " << high;
        EXPECT_EQ(ticks.high, qt.max()) << low << " .. " << high;
        EXPECT_EQ(static_cast<int>(ticks.values.size()), qt.tickCount()) << low << " .. " << high;
    }
}

TEST(FirstViewTicks, SpanAroundASingleValue)
{
    // A range of one value is widened around it: 3 gets 1 to 5 in steps of 1, and 0 gets -1 to 1
    // in steps of 0.5.
    EXPECT_EQ(LabelsOf(RoundRangeAbout(3, 3, 5)), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(LabelsOf(RoundRangeAbout(0, 0, 5)), QStringList({"-1", "-0.5", "0", "0.5", "1"}));
    // At 1e308 the ends must stay finite and still lie strictly on either side of the value.
    const TAxisTicks huge = RoundRangeAbout(1e308, 1e308, 5);
    EXPECT_TRUE(std::isfinite(huge.low) && std::isfinite(huge.high));
    EXPECT_LT(huge.low, 1e308);
    EXPECT_GT(huge.high, 1e308);
}

TEST(FirstViewTicks, StayFiniteWhereRoundEndsWouldNot)
{
    // Where round ends would pass the largest double, the given ends are kept and at least one
    // finite tick lies between them.
    const double most = std::numeric_limits<double>::max();
    for (const auto& [low, high] : std::vector<std::pair<double, double>>{{-most, most}, {0, most}, {-most, -1e307}}) {
        const TAxisTicks ticks = RoundRangeAbout(low, high, 5);
        EXPECT_EQ(ticks.low, low);
        EXPECT_EQ(ticks.high, high);
        ASSERT_FALSE(ticks.values.empty());
        for (double v : ticks.values)
            EXPECT_TRUE(std::isfinite(v) && v >= low && v <= high) << v;
    }
}

// A view zoomed in to a few units in the last place of its values: the
// ticks still come, ascending and within the view, however far from zero.
TEST(TicksAtTheDoublesResolution, AreFewAscendingAndWithinTheView)
{
    // Steps n representable doubles upward: ulpsAbove(1, 1) is 1 + 2^-52, the next double after 1.
    auto ulpsAbove = [](double v, int n) {
        for (int i = 0; i < n; ++i)
            v = std::nextafter(v, std::numeric_limits<double>::infinity());
        return v;
    };
    const std::vector<std::pair<double, double>> ranges = {
        {1, ulpsAbove(1, 1)},          {1, ulpsAbove(1, 3)},       {-1, ulpsAbove(-1, 2)},
        {1e20, ulpsAbove(1e20, 4)},    {1e22, ulpsAbove(1e22, 1)}, {-3e300, ulpsAbove(-3e300, 5)},
        {1e-300, ulpsAbove(1e-300, 2)}};
    for (const auto& [low, high] : ranges) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << low << " .. " << high);
        // Both ways of placing ticks are held to the same rules on these ranges only a few doubles
        // wide.
        for (const TAxisTicks& ticks : {RoundTicksWithin(low, high, 5), RoundRangeAbout(low, high, 5)}) {
            // At most 20 ticks, even where the step is near the spacing of the doubles themselves.
            EXPECT_LE(ticks.values.size(), 20u);
            for (size_t i = 0; i < ticks.values.size(); ++i) {
                EXPECT_GE(ticks.values[i], ticks.low);
                EXPECT_LE(ticks.values[i], ticks.high);
                if (i > 0) {
                    // Strictly greater: two equal neighbouring ticks fail here.
                    EXPECT_GT(ticks.values[i], ticks.values[i - 1]);
                }
            }
        }
    }
}

TEST(TickLabels, UseTheLocalesDecimalSeparator)
{
    const TAxisTicks ticks = RoundTicksWithin(-1.35, 1.016, 5);
    // The same ticks as the first within-range case, only with the Russian decimal comma.
    EXPECT_EQ(LabelsOf(ticks, QLocale(QLocale::Russian, QLocale::Russia)),
              QStringList({"-1", "-0,5", "0", "0,5", "1"}));
}

// Every text the chart's scene shows: title, legend and axis labels.
QStringList TextsShown(TChart& chart)
{
    // Every visible text item of the scene, whichever part of the chart put it there.
    QStringList texts;
    for (QGraphicsItem* item : chart.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            texts << text->toPlainText();
    return texts;
}

void ExpectNoInfinityShown(TChart& chart)
{
    // Any text with inf or nan in any case, or the sign ∞ (U+221E), fails and is printed.
    for (const QString& text : TextsShown(chart))
        EXPECT_FALSE(text.contains("inf", Qt::CaseInsensitive) || text.contains("nan", Qt::CaseInsensitive) ||
                     text.contains(QChar(0x221E)))
            << text.toStdString();
}

TEST(HugeValues, GiveFiniteAxesAndNoInfinityAmongTheLabels)
{
    TChart chart;
    chart.resize(369, 153);
    auto* series = new TLineSeries(&chart);
    series->SetTitle("A[0]");
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    // Only two of these points are finite in both coordinates: (-1e308, 1) and (1e308, -1.7e308).
    for (auto [x, y] : std::vector<std::pair<double, double>>{{-1e308, 1}, {0, nan}, {1e308, -1.7e308}, {inf, 2}})
        series->AddXY(x, y);
    auto* empty = new TLineSeries(&chart);
    // A series with no finite point draws none.
    empty->AddXY(inf, nan);
    chart.show();
    QCoreApplication::processEvents();
    // Refresh comes after the first event pass, once the chart is shown.
    chart.Refresh();
    QCoreApplication::processEvents(); // lays the axes out
    EXPECT_EQ(DrawnSeries(chart, 0)->count(), 2) << "the finite points only";
    EXPECT_EQ(DrawnSeries(chart, 1)->count(), 0);
    EXPECT_TRUE(std::isfinite(chart.AxisX()->min()) && std::isfinite(chart.AxisX()->max()));
    EXPECT_TRUE(std::isfinite(chart.AxisY()->min()) && std::isfinite(chart.AxisY()->max()));
    // Every drawn point lies in the plot, where Qt puts it (not at the edge
    // of an axis whose span it could not work out).
    const QRectF plot = chart.chart()->plotArea();
    const QList<QPointF> drawn = DrawnSeries(chart, 0)->points();
    for (const QPointF& p : drawn) {
        const QPointF at = chart.chart()->mapToPosition(p, DrawnSeries(chart, 0));
        // One pixel of slack on each side for rounding in the mapping.
        EXPECT_TRUE(plot.adjusted(-1, -1, 1, 1).contains(at)) << at.x() << ", " << at.y();
    }
    ASSERT_EQ(drawn.size(), 2);
    // The two points lie at x = -1e308 and 1e308, so they fall in the left and right quarters of
    // the plot.
    EXPECT_LT(chart.chart()->mapToPosition(drawn[0], DrawnSeries(chart, 0)).x(), plot.left() + plot.width() / 4);
    EXPECT_GT(chart.chart()->mapToPosition(drawn[1], DrawnSeries(chart, 0)).x(), plot.right() - plot.width() / 4);
    const QStringList texts = TextsShown(chart);
    // Either the C form or the locale's four-digit form of 1e308 may label an axis.
    EXPECT_TRUE(texts.contains("1e+308") || texts.contains(QLocale().toString(1e308, 'g', 4)))
        << texts.join(" | ").toStdString();
    ExpectNoInfinityShown(chart);
}

// Qt's own labels of evenly spaced ticks overflow when ten times the span
// does: the first view of lines near the largest double.
TEST(HugeValues, NearTheLargestDoubleGiveNoInfinityInTheFirstView)
{
    // Lines from -1e308 to 0, at the single x 1e308, and from 0 to 1.7e308; each is checked in a
    // fresh chart.
    for (const auto& [low, high] : std::vector<std::pair<double, double>>{{-1e308, 0}, {1e308, 1e308}, {0, 1.7e308}}) {
        TChart chart;
        chart.resize(369, 153);
        auto* series = new TLineSeries(&chart);
        series->AddXY(low, low);
        series->AddXY(high, 1);
        chart.show();
        QCoreApplication::processEvents();
        chart.Refresh();
        QCoreApplication::processEvents();
        SCOPED_TRACE(testing::Message() << low << " .. " << high);
        ExpectNoInfinityShown(chart);
    }
}

} // namespace
