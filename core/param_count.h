#pragma once

#include <cstdint>

enum TParamCountStatus {
    pcOk,
    pcUndefined,  // the quotient (Ak - An) / Da + 1 is not a finite number (Da = 0, NaN, infinities)
    pcOutOfRange, // its truncation does not fit a 32-bit signed integer
    pcNegative,   // its truncation is below zero
};

// P = trunc((Ak - An) / Da + 1), formed in extended precision. count is written
// only when the status is pcOk.
TParamCountStatus ParamCount(double An, double Ak, double Da, int32_t& count);
