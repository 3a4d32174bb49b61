#include "axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A round number m * 10^exponent.
struct TRound {
    double value = 0;
    double mantissa = 1;
    int exponent = 0;
};

TRound Round(double mantissa, int exponent)
{
    if (mantissa == 10) {
        mantissa = 1;
        ++exponent;
    }
    return {mantissa * std::pow(10.0, exponent), mantissa, exponent};
}

// The round number of 1, 2, 5 times a power of ten nearest `x` (`nearest`) or
// at or above it.
TRound RoundNumber(double x, bool nearest)
{
    const int exponent = static_cast<int>(std::floor(std::log10(x)));
    const double fraction = x / std::pow(10.0, exponent);
    double mantissa = 10;
    if (nearest)
        mantissa = fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10;
    else
        mantissa = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    return Round(mantissa, exponent);
}

// The significant digits that tells the ticks apart: those of the largest
// tick down to the step's last one.
int DigitsFor(const std::vector<double>& values, const TRound& step)
{
    double largest = 0;
    for (double v : values)
        largest = std::max(largest, std::abs(v));
    if (largest == 0)
        return 1;
    const int top = static_cast<int>(std::floor(std::log10(largest)));
    const int last = step.exponent - (step.mantissa == 2.5 ? 1 : 0);
    return std::clamp(top - last + 1, 1, 17);
}

constexpr double kSlack = 1e-9; // of a step

// The first and the last whole multiple of the step within low .. high, as
// counts of steps.
std::pair<double, double> MultipleRange(double low, double high, double step)
{
    return {std::ceil(low / step - kSlack), std::floor(high / step + kSlack)};
}

// How many whole multiples of the step lie within low .. high.
double MultipleCount(double low, double high, double step)
{
    const auto [first, last] = MultipleRange(low, high, step);
    return last - first + 1;
}

// Whole multiples of the step within low .. high, at most `most` of them.
// Each is formed from its multiple, never by adding steps up, so that zero is
// zero; one a rounding off an end (-0.3 as -0.30000000000000004) stands at
// that end. The multiples are counted by an integer: far from zero the counts
// of steps are doubles too coarse to take each one in turn (a view zoomed in
// to a few units in the last place of its values), and equal ticks are shown
// once.
std::vector<double> MultiplesWithin(double low, double high, double step, int most)
{
    std::vector<double> values;
    const auto [first, last] = MultipleRange(low, high, step);
    for (int k = 0; k < most && first + k <= last; ++k) {
        const double v = std::clamp((first + k) * step, low, high);
        if (values.empty() || v > values.back())
            values.push_back(v);
    }
    return values;
}

bool AllFinite(const TAxisTicks& t)
{
    return std::isfinite(t.low) && std::isfinite(t.high) &&
           std::all_of(t.values.begin(), t.values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

TAxisTicks RoundRangeAbout(double low, double high, int ticks)
{
    if (low == high) {
        const double pad = low == 0 ? 1 : std::abs(low) / 2;
        low -= pad;
        high += pad;
    }
    if (!std::isfinite(high - low))
        return RoundTicksWithin(low, high, ticks);
    // The loose labelling of graphs: a round span, a round step a share of
    // it, and ends at the multiples of the step around the range.
    const TRound span = RoundNumber(high - low, false);
    if (!std::isfinite(span.value))
        return RoundTicksWithin(low, high, ticks);
    const TRound step = RoundNumber(span.value / std::max(ticks - 1, 1), true);
    TAxisTicks result;
    result.low = std::floor(low / step.value) * step.value;
    result.high = std::ceil(high / step.value) * step.value;
    if (!AllFinite(result) || !std::isfinite(step.value) || !(step.value > 0))
        // Ends beyond the largest double: the range as it is.
        return RoundTicksWithin(low, high, ticks);
    // About `ticks` multiples lie between those ends; the bound only keeps a
    // range that rounding made odd from asking for very many.
    result.values = MultiplesWithin(result.low, result.high, step.value, 4 * std::max(ticks, 2));
    result.digits = DigitsFor(result.values, step);
    return result;
}

TAxisTicks RoundTicksWithin(double low, double high, int ticks)
{
    TAxisTicks result;
    result.low = low;
    result.high = high;
    if (!(high > low) || !std::isfinite(low) || !std::isfinite(high))
        return result;
    ticks = std::max(ticks, 2);
    // Halves, so that the span of any two doubles stays finite.
    const double halfSpan = high / 2 - low / 2;
    const int from = static_cast<int>(std::floor(std::log10(halfSpan) + std::log10(2.0 / ticks))) - 1;
    // The finest round step that leaves at most `ticks` ticks.
    for (int exponent = from; exponent <= from + 3; ++exponent) {
        for (double mantissa : {1.0, 2.0, 2.5, 5.0}) {
            const TRound step = Round(mantissa, exponent);
            if (!std::isfinite(step.value) || !(step.value > 0))
                continue;
            if (!(MultipleCount(low, high, step.value) <= ticks))
                continue;
            result.values = MultiplesWithin(low, high, step.value, ticks);
            result.digits = DigitsFor(result.values, step);
            return result;
        }
    }
    return result;
}

QString TickLabel(double value, const TAxisTicks& ticks, const QLocale& locale)
{
    return locale.toString(value, 'g', std::max(4, ticks.digits));
}
