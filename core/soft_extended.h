#pragma once

#include <bit>
#include <cstdint>

#include "wide_uint.h"

// The 80-bit extended format done in integer arithmetic, for machines whose
// long double is something else. Every operation gives the bits the x87 unit
// gives with 64-bit precision control and rounding to nearest even: a 64-bit
// significand with an explicit integer bit, a 15-bit exponent, gradual underflow,
// signed zeros, infinities and NaNs with the x87's rules for their payloads.
// Pseudo-denormals and unnormals (encodings the x87 itself never produces) are
// not modelled.
//
// The common case - finite operands with normal encodings - is inline; zeros,
// denormals, infinities and NaNs take the out-of-line paths in soft_extended.cpp.
class SoftExtended {
public:
    SoftExtended() = default;
    SoftExtended(double value); // exact, like the conversion of a double to long double

    // The memory image of an 80-bit value: sign and exponent, and the significand.
    static SoftExtended FromBits(uint16_t signExponent, uint64_t significand);
    uint16_t SignExponent() const { return static_cast<uint16_t>((sign_ << 15) | static_cast<uint32_t>(exponent_)); }
    uint64_t Significand() const { return significand_; }

    // Truncation toward zero; the value must lie in the range of int32_t.
    explicit operator int32_t() const;

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);

    friend bool operator==(SoftExtended a, SoftExtended b);
    friend bool operator<(SoftExtended a, SoftExtended b);
    friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend bool operator<=(SoftExtended a, SoftExtended b);
    friend bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

    // Correctly rounded to the nearest double (ties to even), with double
    // subnormal results and overflow to infinity.
    friend double RoundToDouble(SoftExtended v);
    friend bool IsFinite(SoftExtended v) { return v.exponent_ != kExponentMask; }

    // A value unpacked for arithmetic: value = significand * 2^(exponent - kBias - 63)
    // with the significand's top bit set; the exponent may be below 1 (a denormal).
    struct Unpacked {
        uint32_t sign;
        int32_t exponent;
        uint64_t significand;
    };

private:
    static constexpr uint16_t kExponentMask = 0x7FFF;
    static constexpr int32_t kBias = 16383;
    static constexpr uint64_t kIntegerBit = uint64_t{1} << 63;
    static constexpr uint64_t kQuietBit = uint64_t{1} << 62;
    static constexpr uint64_t kHalf = uint64_t{1} << 63;

    // The double format: a sign, an 11-bit exponent field biased by 1023 and a
    // 52-bit fraction.
    static constexpr uint32_t kDoubleExponentMask = 0x7FF;
    static constexpr int32_t kDoubleBias = 1023;
    static constexpr uint64_t kDoubleFractionMask = (uint64_t{1} << 52) - 1;
    static constexpr uint64_t kDoubleInfinity = uint64_t{kDoubleExponentMask} << 52;
    static constexpr uint64_t kDoubleQuietBit = uint64_t{1} << 51;

    static SoftExtended Make(uint32_t sign, uint32_t exponentField, uint64_t significand)
    {
        SoftExtended v;
        v.sign_ = sign;
        v.exponent_ = static_cast<int32_t>(exponentField);
        v.significand_ = significand;
        return v;
    }

    uint32_t Sign() const { return sign_; }
    int32_t ExponentField() const { return exponent_; }
    bool IsNaN() const { return ExponentField() == kExponentMask && significand_ != kIntegerBit; }
    bool IsZero() const { return ExponentField() == 0 && significand_ == 0; }
    bool IsInfinity() const { return ExponentField() == kExponentMask && significand_ == kIntegerBit; }
    bool IsQuiet() const { return (significand_ & kQuietBit) != 0; }
    SoftExtended Quieted() const
    {
        return Make(Sign(), static_cast<uint32_t>(ExponentField()), significand_ | kQuietBit);
    }
    Unpacked Normalised() const;

    // Both operands are finite with normal encodings: the inline paths apply.
    static bool BothNormal(SoftExtended a, SoftExtended b)
    {
        return static_cast<uint32_t>(a.ExponentField() - 1) < kExponentMask - 1 &&
               static_cast<uint32_t>(b.ExponentField() - 1) < kExponentMask - 1;
    }
    Unpacked UnpackNormal() const { return {Sign(), ExponentField(), significand_}; }

    // kept + rest / 2^64 rounded to an integer: to the nearest, ties to even. A set
    // lowest bit of rest may stand for any nonzero remainder below it (a sticky
    // bit). Every rounding of this type is this one: only where the bits are
    // split differs. The sum wraps to 0 when kept is all ones and rounds up.
    static uint64_t RoundedToNearestEven(uint64_t kept, uint64_t rest)
    {
        return kept + ((rest > kHalf || (rest == kHalf && (kept & 1))) ? 1 : 0);
    }

    // Rounds (high + low / 2^64) * 2^(exponent - kBias - 63), high's top bit set,
    // to 64 bits. low carries the bits below high; a set lowest bit may stand for
    // any nonzero remainder below it (a sticky bit).
    static SoftExtended Round(uint32_t sign, int32_t exponent, uint64_t high, uint64_t low)
    {
        if (static_cast<uint32_t>(exponent - 1) >= kExponentMask - 1) // below the normal range, or beyond it
            return exponent < 1 ? RoundTiny(sign, exponent, high, low) : Make(sign, kExponentMask, kIntegerBit);
        const uint64_t rounded = RoundedToNearestEven(high, low);
        if (rounded == 0) // carried out of the top bit: the next power of two, or infinity
            return exponent + 1 == kExponentMask ? Make(sign, kExponentMask, kIntegerBit)
                                                 : Make(sign, static_cast<uint32_t>(exponent + 1), kIntegerBit);
        return Make(sign, static_cast<uint32_t>(exponent), rounded);
    }

    static SoftExtended DefaultNaN();
    static SoftExtended PropagateNaN(SoftExtended a, SoftExtended b);
    static SoftExtended RoundTiny(uint32_t sign, int32_t exponent, uint64_t high, uint64_t low);
    static SoftExtended AddFinite(Unpacked a, Unpacked b);
    static SoftExtended MulFinite(Unpacked a, Unpacked b);
    static SoftExtended DivFinite(Unpacked a, Unpacked b);
    static SoftExtended AddSpecial(SoftExtended a, SoftExtended b);
    static SoftExtended MulSpecial(SoftExtended a, SoftExtended b);
    static SoftExtended DivSpecial(SoftExtended a, SoftExtended b);
    static double RoundSpecialToDouble(SoftExtended v);
    static int CompareOrdered(SoftExtended a, SoftExtended b);

    uint64_t significand_ = 0;
    // The fields of the 80-bit format, kept apart so that no operation has to
    // pack or unpack them: the exponent field (0 to 0x7FFF) and the sign bit.
    int32_t exponent_ = 0;
    uint32_t sign_ = 0;
};

// Whole inline, with no call on any path, so the compiler can share the
// conversions of one double within an expression.
inline SoftExtended::SoftExtended(double value)
{
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const uint32_t field = static_cast<uint32_t>(bits >> 52) & kDoubleExponentMask;
    const uint64_t fraction = bits & kDoubleFractionMask;
    sign_ = static_cast<uint32_t>(bits >> 63);
    if (field - 1 < kDoubleExponentMask - 1) { // normal
        significand_ = kIntegerBit | (fraction << 11);
        exponent_ = static_cast<int32_t>(field) + (kBias - kDoubleBias);
    } else if (field == kDoubleExponentMask) { // infinity, or a NaN (made quiet, as loading one does)
        significand_ = kIntegerBit | (fraction == 0 ? 0 : kQuietBit | (fraction << 11));
        exponent_ = kExponentMask;
    } else if (fraction == 0) {
        significand_ = 0;
        exponent_ = 0;
    } else { // a subnormal double, fraction * 2^-1074, is a normal extended value
        const int lead = std::countl_zero(fraction);
        significand_ = fraction << lead;
        exponent_ = kBias + 63 - 1074 - lead;
    }
}

inline SoftExtended SoftExtended::FromBits(uint16_t signExponent, uint64_t significand)
{
    SoftExtended v;
    v.sign_ = signExponent >> 15;
    v.exponent_ = signExponent & kExponentMask;
    v.significand_ = significand;
    return v;
}

inline SoftExtended SoftExtended::AddFinite(Unpacked a, Unpacked b)
{
    if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
        const Unpacked t = a;
        a = b;
        b = t;
    }
    // b aligned below a in 128 bits; what falls off the end leaves a sticky bit.
    const UInt128 bAligned = ShiftRightJam({b.significand, 0}, static_cast<uint32_t>(a.exponent - b.exponent));
    const uint64_t bHigh = bAligned.high, bLow = bAligned.low;
    int32_t exponent = a.exponent;
    if (a.sign == b.sign) {
        uint64_t high = a.significand + bHigh;
        uint64_t low = bLow;
        if (high < bHigh) { // carry: one more bit in front
            low = (low >> 1) | (high << 63) | (low & 1);
            high = (high >> 1) | kIntegerBit;
            ++exponent;
        }
        return Round(a.sign, exponent, high, low);
    }
    uint64_t low = 0 - bLow;
    uint64_t high = a.significand - bHigh - (bLow != 0 ? 1 : 0);
    if (high == 0) {
        if (low == 0)
            return Make(0, 0, 0); // exact cancellation gives +0
        high = low;
        low = 0;
        exponent -= 64;
    }
    const int lead = std::countl_zero(high);
    if (lead != 0) {
        high = (high << lead) | (low >> (64 - lead));
        low <<= lead;
        exponent -= lead;
    }
    return Round(a.sign, exponent, high, low);
}

inline SoftExtended SoftExtended::MulFinite(Unpacked a, Unpacked b)
{
    UInt128 product = Multiply(a.significand, b.significand);
    int32_t exponent = a.exponent + b.exponent - kBias + 1;
    if (!(product.high & kIntegerBit)) {
        product.high = (product.high << 1) | (product.low >> 63);
        product.low <<= 1;
        --exponent;
    }
    return Round(a.sign ^ b.sign, exponent, product.high, product.low);
}

inline SoftExtended SoftExtended::DivFinite(Unpacked a, Unpacked b)
{
    // A 64-bit quotient with its top bit set: a's significand over b's, scaled by
    // 2^64 when it is the smaller, else by 2^63.
    int32_t exponent = a.exponent - b.exponent + kBias;
    uint64_t high = a.significand, low = 0;
    if (a.significand >= b.significand) {
        low = a.significand << 63;
        high = a.significand >> 1;
    } else {
        --exponent;
    }
    uint64_t remainder;
    const uint64_t quotient = Divide({high, low}, b.significand, remainder);
    // The remainder as the bits below the quotient: exact at one half, else
    // just above or below it.
    uint64_t fraction = 0;
    if (remainder != 0) {
        const uint64_t rest = b.significand - remainder;
        fraction = remainder == rest ? kHalf : remainder > rest ? kHalf + 1 : 1;
    }
    return Round(a.sign ^ b.sign, exponent, quotient, fraction);
}

inline SoftExtended operator+(SoftExtended a, SoftExtended b)
{
    if (SoftExtended::BothNormal(a, b))
        return SoftExtended::AddFinite(a.UnpackNormal(), b.UnpackNormal());
    return SoftExtended::AddSpecial(a, b);
}

inline SoftExtended operator-(SoftExtended a, SoftExtended b)
{
    if (SoftExtended::BothNormal(a, b)) {
        SoftExtended::Unpacked negated = b.UnpackNormal();
        negated.sign ^= 1;
        return SoftExtended::AddFinite(a.UnpackNormal(), negated);
    }
    if (b.IsNaN()) // a NaN keeps its sign through the subtraction
        return SoftExtended::AddSpecial(a, b);
    b.sign_ ^= 1;
    return SoftExtended::AddSpecial(a, b);
}

inline SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    if (SoftExtended::BothNormal(a, b))
        return SoftExtended::MulFinite(a.UnpackNormal(), b.UnpackNormal());
    return SoftExtended::MulSpecial(a, b);
}

inline SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    if (SoftExtended::BothNormal(a, b))
        return SoftExtended::DivFinite(a.UnpackNormal(), b.UnpackNormal());
    return SoftExtended::DivSpecial(a, b);
}

inline bool operator==(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return false;
    return SoftExtended::CompareOrdered(a, b) == 0;
}

inline bool operator<(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return false;
    return SoftExtended::CompareOrdered(a, b) < 0;
}

inline bool operator<=(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return false;
    return SoftExtended::CompareOrdered(a, b) <= 0;
}

// -1, 0 or 1 for two values that are not NaNs; the zeros are equal.
inline int SoftExtended::CompareOrdered(SoftExtended a, SoftExtended b)
{
    if (a.IsZero() && b.IsZero())
        return 0;
    if (a.Sign() != b.Sign())
        return a.Sign() ? -1 : 1;
    // Same sign: the encodings order the magnitudes (denormals, normals, infinity).
    const int magnitude = a.ExponentField() != b.ExponentField() ? (a.ExponentField() < b.ExponentField() ? -1 : 1)
                          : a.significand_ != b.significand_     ? (a.significand_ < b.significand_ ? -1 : 1)
                                                                 : 0;
    return a.Sign() ? -magnitude : magnitude;
}

inline double RoundToDouble(SoftExtended v)
{
    const int32_t field = v.ExponentField();
    // Double exponent field of a normal result, before rounding.
    const int32_t doubleField = field - (SoftExtended::kBias - SoftExtended::kDoubleBias);
    if (static_cast<uint32_t>(doubleField - 1) >=
        SoftExtended::kDoubleExponentMask - 1) // subnormal or beyond the doubles; infinities and NaNs
        return SoftExtended::RoundSpecialToDouble(v);
    // 53 bits with the integer bit, rounded at the 11 below them.
    const uint64_t kept = SoftExtended::RoundedToNearestEven(v.significand_ >> 11, v.significand_ << 53);
    // The integer bit lands on the exponent's lowest bit: a carry from rounding
    // moves the exponent up, to infinity at the top.
    const uint64_t bits = (uint64_t{v.Sign()} << 63) + (static_cast<uint64_t>(doubleField - 1) << 52) + kept;
    return std::bit_cast<double>(bits);
}
