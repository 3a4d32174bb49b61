#pragma once

#include <cfloat>
#include <cmath>

// Intermediate results are formed in the x87 extended format (64-bit significand)
// and rounded to double only where the method says so. Where long double is that
// format it is used directly; elsewhere (binary128 or plain double long double)
// SoftExtended gives the same bits. FENTRA_SOFT_EXTENDED forces SoftExtended.
#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__)) && !defined(FENTRA_SOFT_EXTENDED)

using Extended = long double;

// Rounds an extended intermediate to the double that is stored or handed on.
inline double RoundToDouble(Extended v)
{
    return static_cast<double>(v);
}

inline bool IsFinite(Extended v)
{
    return std::isfinite(v);
}

#else

#include "soft_extended.h"

using Extended = SoftExtended;

#endif
