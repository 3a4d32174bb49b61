#pragma once

#include <limits>

// Flags a cell of a run's table may hold, and whether a presenter shows the
// cell's value. The tabulation writes only 0.0 and 1.0; every other flag must be
// shown as "no value" by both programs alike, since its Y entry was never written.
struct TFlagCase {
    const char* name;
    double flag;
    bool hasValue;
};

inline constexpr TFlagCase kFlagCases[] = {
    {"Zero", 0.0, true},     {"NegativeZero", -0.0, true},
    {"One", 1.0, false},     {"NaN", std::numeric_limits<double>::quiet_NaN(), false},
    {"Two", 2.0, false},     {"MinusOne", -1.0, false},
    {"Tiny", 1e-300, false}, {"Infinity", std::numeric_limits<double>::infinity(), false},
};
