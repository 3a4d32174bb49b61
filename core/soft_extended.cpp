#include "soft_extended.h"

namespace {

using Unpacked = SoftExtended::Unpacked;

// The value the x87 unit gives for an invalid operation without NaN operands.
SoftExtended DefaultNaN()
{
    return SoftExtended::FromBits(0xFFFF, 0xC000000000000000);
}

bool IsNaNPattern(SoftExtended v)
{
    return (v.SignExponent() & 0x7FFF) == 0x7FFF && v.Significand() != 0x8000000000000000;
}

bool IsQuiet(SoftExtended v)
{
    return (v.Significand() >> 62) & 1;
}

SoftExtended Quieted(SoftExtended v)
{
    return SoftExtended::FromBits(v.SignExponent(), v.Significand() | 0x4000000000000000);
}

// The x87 rule for an operation with a NaN operand: a quiet NaN wins over a
// signalling one; between two of the same kind the larger significand wins (on
// equal significands, the one with the positive sign). The result is quiet.
SoftExtended PropagateNaN(SoftExtended a, SoftExtended b)
{
    if (!IsNaNPattern(b))
        return Quieted(a);
    if (!IsNaNPattern(a))
        return Quieted(b);
    if (IsQuiet(a) != IsQuiet(b))
        return IsQuiet(a) ? a : b;
    if (a.Significand() != b.Significand())
        return Quieted(a.Significand() > b.Significand() ? a : b);
    return Quieted(a.SignExponent() < b.SignExponent() ? a : b);
}

bool IsInfinity(SoftExtended v)
{
    return (v.SignExponent() & 0x7FFF) == 0x7FFF && v.Significand() == 0x8000000000000000;
}

uint32_t SignOf(SoftExtended v)
{
    return v.SignExponent() >> 15;
}

// A finite nonzero value, denormals brought to a normalised significand.
Unpacked Normalised(SoftExtended v)
{
    const int32_t field = v.SignExponent() & 0x7FFF;
    if (field != 0)
        return {SignOf(v), field, v.Significand()};
    const int lead = std::countl_zero(v.Significand());
    return {SignOf(v), 1 - lead, v.Significand() << lead};
}

} // namespace

SoftExtended SoftExtended::RoundTiny(uint32_t sign, int32_t exponent, uint64_t high, uint64_t low)
{
    // Below the normal range: the significand is shifted right until the exponent
    // is that of the denormals, 1, then rounded once at its last bit.
    const UInt128 shifted = ShiftRightJam({high, low}, static_cast<uint32_t>(1 - exponent));
    const uint64_t kept = RoundedToNearestEven(shifted.high, shifted.low);
    // Rounding up into the integer bit gives the smallest normal number.
    return Make(sign, static_cast<uint32_t>(kept >> 63), kept);
}

SoftExtended SoftExtended::AddSpecial(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    if (IsInfinity(a) || IsInfinity(b)) {
        if (IsInfinity(a) && IsInfinity(b) && a.Sign() != b.Sign())
            return DefaultNaN();
        return IsInfinity(a) ? a : b;
    }
    if (a.IsZero() && b.IsZero())
        return Make(a.Sign() & b.Sign(), 0, 0);
    if (a.IsZero())
        return b;
    if (b.IsZero())
        return a;
    return AddFinite(Normalised(a), Normalised(b));
}

SoftExtended SoftExtended::MulSpecial(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    const uint32_t sign = a.Sign() ^ b.Sign();
    if (IsInfinity(a) || IsInfinity(b)) {
        if (a.IsZero() || b.IsZero())
            return DefaultNaN();
        return Make(sign, kExponentMask, kIntegerBit);
    }
    if (a.IsZero() || b.IsZero())
        return Make(sign, 0, 0);
    return MulFinite(Normalised(a), Normalised(b));
}

SoftExtended SoftExtended::DivSpecial(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    const uint32_t sign = a.Sign() ^ b.Sign();
    if (IsInfinity(a))
        return IsInfinity(b) ? DefaultNaN() : Make(sign, kExponentMask, kIntegerBit);
    if (IsInfinity(b))
        return Make(sign, 0, 0);
    if (b.IsZero())
        return a.IsZero() ? DefaultNaN() : Make(sign, kExponentMask, kIntegerBit);
    if (a.IsZero())
        return Make(sign, 0, 0);
    return DivFinite(Normalised(a), Normalised(b));
}

double SoftExtended::RoundSpecialToDouble(SoftExtended v)
{
    const uint64_t sign = uint64_t{v.Sign()} << 63;
    if (v.ExponentField() == kExponentMask) {
        if (v.significand_ == kIntegerBit)
            return std::bit_cast<double>(sign | 0x7FF0000000000000);
        // A NaN keeps its sign and the top of its payload, made quiet.
        return std::bit_cast<double>(sign | 0x7FF8000000000000 | ((v.significand_ >> 11) & 0xFFFFFFFFFFFFF));
    }
    if (v.IsZero())
        return std::bit_cast<double>(sign);
    const Unpacked u = Normalised(v);
    const int64_t doubleField = int64_t{u.exponent} - (kBias - 1023);
    if (doubleField >= 0x7FF)
        return std::bit_cast<double>(sign | 0x7FF0000000000000);
    // A subnormal double (or zero): the significand shifted to the grid of 2^-1074
    // and rounded once there. A carry into bit 52 gives the smallest normal double.
    const UInt128 shifted = ShiftRightJam({u.significand, 0}, static_cast<uint32_t>(12 - doubleField));
    const uint64_t kept = RoundedToNearestEven(shifted.high, shifted.low);
    return std::bit_cast<double>(sign | kept);
}

SoftExtended::operator int32_t() const
{
    if (ExponentField() < kBias || ExponentField() > kBias + 31)
        return ExponentField() < kBias ? 0 : INT32_MIN; // below 1 in magnitude, or out of range
    const uint64_t magnitude = significand_ >> (63 - (ExponentField() - kBias));
    const int64_t value = Sign() ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return value < INT32_MIN || value > INT32_MAX ? INT32_MIN : static_cast<int32_t>(value);
}
