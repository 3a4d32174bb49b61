#pragma once

#include <QLocale>
#include <QString>

#include <vector>

// Where an axis puts its ticks and what their labels say. Ticks stand at whole
// multiples of a round step (1, 2, 2.5 or 5 times a power of ten) and their
// labels show no more digits than the step needs, in the locale's way of
// writing numbers. Every range, tick and label is finite: ranges as wide as
// the doubles themselves (from -1e308 to 1e308) included.
struct TAxisTicks {
    double low = 0, high = 1;   // the range the axis spans
    std::vector<double> values; // the ticks, ascending, within the range
    int digits = 1;             // significant digits a label needs
};

// The first view of lines spanning `low` .. `high`: the range widened to round
// ends, with ticks from end to end, about `ticks` of them. A range of one value
// is widened about it first.
TAxisTicks RoundRangeAbout(double low, double high, int ticks);

// A view of `low` .. `high` chosen by the user (a zoom, a scroll): the range
// as it is, with at most `ticks` round ticks inside it.
TAxisTicks RoundTicksWithin(double low, double high, int ticks);

// A tick's label: at least four significant digits as a general number (the
// charts' look), more when the step needs them, never trailing zeros.
QString TickLabel(double value, const TAxisTicks& ticks, const QLocale& locale);
