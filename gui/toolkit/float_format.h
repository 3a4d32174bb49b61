#pragma once

// Number formats of FloatToStrF.
enum TFloatFormat {
    ffGeneral, // fixed or scientific notation, whichever is shorter for the precision; no trailing zeros
};

// How a number is shown: as FloatToStrF(value, format, precision, digits).
struct TNumberFormat {
    TFloatFormat format;
    int precision;
    int digits;
    bool operator==(const TNumberFormat&) const = default;
};
