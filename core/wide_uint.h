#pragma once

#include <compare>
#include <cstdint>

// An unsigned 128-bit integer in two 64-bit halves, with the steps the software
// extended type and the report's number formatting need. Every step is plain
// C++; the product and the division also have faster forms where the compiler
// offers them, and the choice between the two is made once, at the end of this
// file. FENTRA_PORTABLE_ONLY keeps to the plain forms, so a build tests them.
struct UInt128 {
    uint64_t high = 0, low = 0;

    friend bool operator==(const UInt128&, const UInt128&) = default;
    friend auto operator<=>(const UInt128&, const UInt128&) = default; // high first, then low
};

inline UInt128 operator+(UInt128 v, uint64_t addend)
{
    const uint64_t low = v.low + addend;
    return {v.high + (low < addend ? 1 : 0), low};
}

// v * 2^n for 0 <= n < 128; the bits shifted past the top are lost.
inline UInt128 ShiftLeft(UInt128 v, uint32_t n)
{
    if (n == 0)
        return v;
    if (n >= 64)
        return {v.low << (n - 64), 0};
    return {(v.high << n) | (v.low >> (64 - n)), v.low << n};
}

// floor(v / 2^n) for 0 <= n < 128.
inline UInt128 ShiftRight(UInt128 v, uint32_t n)
{
    if (n == 0)
        return v;
    if (n >= 64)
        return {0, v.high >> (n - 64)};
    return {v.high >> n, (v.low >> n) | (v.high << (64 - n))};
}

// v shifted right by any n, with every bit shifted out of the bottom gathered
// into the lowest bit (a sticky bit): the result still tells whether anything
// below it was lost, which is all that rounding needs to know of those bits.
inline UInt128 ShiftRightJam(UInt128 v, uint32_t n)
{
    if (n == 0)
        return v;
    if (n < 64) {
        const uint64_t lost = v.low << (64 - n);
        return {v.high >> n, (v.low >> n) | (v.high << (64 - n)) | (lost != 0 ? 1 : 0)};
    }
    if (n < 128) {
        const uint64_t lost = (n == 64 ? 0 : v.high << (128 - n)) | v.low;
        return {0, (v.high >> (n - 64)) | (lost != 0 ? 1 : 0)};
    }
    return {0, static_cast<uint64_t>((v.high | v.low) != 0)};
}

// v mod 2^n for 0 <= n < 128.
inline UInt128 LowBits(UInt128 v, uint32_t n)
{
    if (n >= 64)
        return {n == 64 ? 0 : v.high & ((uint64_t{1} << (n - 64)) - 1), v.low};
    return {0, v.low & ((uint64_t{1} << n) - 1)};
}

// a * b in full.
inline UInt128 MultiplyPortable(uint64_t a, uint64_t b)
{
    const uint64_t aLow = a & 0xFFFFFFFF, aHigh = a >> 32;
    const uint64_t bLow = b & 0xFFFFFFFF, bHigh = b >> 32;
    const uint64_t lowLow = aLow * bLow, lowHigh = aLow * bHigh, highLow = aHigh * bLow, highHigh = aHigh * bHigh;
    const uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFF) + (highLow & 0xFFFFFFFF);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xFFFFFFFF)};
}

namespace wide_uint_detail {

// An unsigned 64-bit value as a double, within a relative 2^-53 (+ 2^-63).
inline double Approximately(uint64_t v)
{
    return static_cast<double>(static_cast<int64_t>(v >> 1)) * 2.0;
}

} // namespace wide_uint_detail

// floor(dividend / divisor) and its remainder, for a divisor of at least 2^63
// and dividend.high < divisor (so the quotient fits 64 bits).
//
// The quotient is estimated in double arithmetic and then made exact with
// integer arithmetic. Error bound of the first estimate, high * 2^64 * (1 /
// divisor): two conversions, one division, one product, each within 2^-52
// relative in any rounding mode: at most 4.01 * 2^-52 relative, below 2^14.1
// absolute for a quotient below 2^64; leaving low out takes less than 2 more off
// the quotient. Lowered by 2^15 (exact), kept at 0 or above, and lowered by at
// most 2^10 + 1 when moved to an integer, it lies below the quotient by less than
// 2^16. The rest, R = dividend - q0 * divisor < 2^16 * divisor, is exact in 128
// bits; its quotient (below 2^16) is estimated the same way to within 2^-34,
// lowered by 1/2 and truncated, so it is the true one or one less; a last exact
// step settles it. No hardware division of integers is used: there is none for
// 128 bits on most machines.
inline uint64_t DividePortable(UInt128 dividend, uint64_t divisor, uint64_t& remainder)
{
    using wide_uint_detail::Approximately;
    const double reciprocal = 1.0 / Approximately(divisor);
    const double estimate = Approximately(dividend.high) * reciprocal * 0x1p64 - 0x1p15;
    const double first = estimate > 0 ? estimate : 0.0;
    const uint64_t q0 = static_cast<uint64_t>(static_cast<int64_t>(first - 0x1p63)) + (uint64_t{1} << 63);

    const UInt128 taken = MultiplyPortable(q0, divisor);
    uint64_t restLow = dividend.low - taken.low;
    uint64_t restHigh = dividend.high - taken.high - (dividend.low < taken.low ? 1 : 0);

    const double second = (static_cast<double>(restHigh) * 0x1p64 + Approximately(restLow)) * reciprocal - 0.5;
    uint64_t q1 = static_cast<uint64_t>(static_cast<int64_t>(second)); // truncation: 0 for a small negative
    const UInt128 more = MultiplyPortable(q1, divisor);
    restHigh = restHigh - more.high - (restLow < more.low ? 1 : 0);
    restLow -= more.low;
    if (restHigh != 0 || restLow >= divisor) {
        restLow -= divisor;
        ++q1;
    }
    remainder = restLow;
    return q0 + q1;
}

// The forms used: the compiler's 128-bit product where it has one, and x86-64's
// one-instruction division of 128 by 64 bits.
#if defined(__SIZEOF_INT128__) && !defined(FENTRA_PORTABLE_ONLY)
#define FENTRA_WIDE_UINT_NATIVE_PRODUCT 1
#else
#define FENTRA_WIDE_UINT_NATIVE_PRODUCT 0
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(FENTRA_PORTABLE_ONLY)
#define FENTRA_WIDE_UINT_NATIVE_DIVISION 1
#else
#define FENTRA_WIDE_UINT_NATIVE_DIVISION 0
#endif

inline UInt128 Multiply(uint64_t a, uint64_t b)
{
#if FENTRA_WIDE_UINT_NATIVE_PRODUCT
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return {static_cast<uint64_t>(product >> 64), static_cast<uint64_t>(product)};
#else
    return MultiplyPortable(a, b);
#endif
}

// As DividePortable, for the same dividends and divisors.
inline uint64_t Divide(UInt128 dividend, uint64_t divisor, uint64_t& remainder)
{
#if FENTRA_WIDE_UINT_NATIVE_DIVISION
    uint64_t quotient;
    __asm__("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(dividend.low), "d"(dividend.high), "rm"(divisor));
    return quotient;
#else
    return DividePortable(dividend, divisor, remainder);
#endif
}
