#pragma once

#include <limits>

// Intermediate results are formed in the x87 extended format (64-bit significand)
// and rounded to double only where the method says so.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format with a 64-bit significand");

using Extended = long double;

// Rounds an extended intermediate to the double that is stored or handed on.
inline double RoundToDouble(Extended v)
{
    return static_cast<double>(v);
}
