#include "soft_extended.h"

// The value the x87 unit gives for an invalid operation without NaN operands.
SoftExtended SoftExtended::DefaultNaN()
{
    return Make(1, kExponentMask, kIntegerBit | kQuietBit);
}

// The x87 rule for an operation with a NaN operand: a quiet NaN wins over a
// signalling one; between two of the same kind the larger significand wins (on
// equal significands, the one with the positive sign). The result is quiet.
SoftExtended SoftExtended::PropagateNaN(SoftExtended a, SoftExtended b)
{
    if (!b.IsNaN())
        return a.Quieted();
    if (!a.IsNaN())
        return b.Quieted();
    if (a.IsQuiet() != b.IsQuiet())
        return a.IsQuiet() ? a : b;
    if (a.significand_ != b.significand_)
        return (a.significand_ > b.significand_ ? a : b).Quieted();
    return (a.Sign() < b.Sign() ? a : b).Quieted();
}

// A finite nonzero value, denormals brought to a normalised significand.
SoftExtended::Unpacked SoftExtended::Normalised() const
{
    if (ExponentField() != 0)
        return UnpackNormal();
    const int lead = std::countl_zero(significand_);
    return {Sign(), 1 - lead, significand_ << lead};
}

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
    if (a.IsInfinity() || b.IsInfinity()) {
        if (a.IsInfinity() && b.IsInfinity() && a.Sign() != b.Sign())
            return DefaultNaN();
        return a.IsInfinity() ? a : b;
    }
    if (a.IsZero() && b.IsZero())
        return Make(a.Sign() & b.Sign(), 0, 0);
    if (a.IsZero())
        return b;
    if (b.IsZero())
        return a;
    return AddFinite(a.Normalised(), b.Normalised());
}

SoftExtended SoftExtended::MulSpecial(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    const uint32_t sign = a.Sign() ^ b.Sign();
    if (a.IsInfinity() || b.IsInfinity()) {
        if (a.IsZero() || b.IsZero())
            return DefaultNaN();
        return Make(sign, kExponentMask, kIntegerBit);
    }
    if (a.IsZero() || b.IsZero())
        return Make(sign, 0, 0);
    return MulFinite(a.Normalised(), b.Normalised());
}

SoftExtended SoftExtended::DivSpecial(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    const uint32_t sign = a.Sign() ^ b.Sign();
    if (a.IsInfinity())
        return b.IsInfinity() ? DefaultNaN() : Make(sign, kExponentMask, kIntegerBit);
    if (b.IsInfinity())
        return Make(sign, 0, 0);
    if (b.IsZero())
        return a.IsZero() ? DefaultNaN() : Make(sign, kExponentMask, kIntegerBit);
    if (a.IsZero())
        return Make(sign, 0, 0);
    return DivFinite(a.Normalised(), b.Normalised());
}

double SoftExtended::RoundSpecialToDouble(SoftExtended v)
{
    const uint64_t sign = uint64_t{v.Sign()} << 63;
    if (v.ExponentField() == kExponentMask) {
        if (v.IsInfinity())
            return std::bit_cast<double>(sign | kDoubleInfinity);
        // A NaN keeps its sign and the top of its payload, made quiet.
        return std::bit_cast<double>(sign | kDoubleInfinity | kDoubleQuietBit |
                                     ((v.significand_ >> 11) & kDoubleFractionMask));
    }
    if (v.IsZero())
        return std::bit_cast<double>(sign);
    const Unpacked u = v.Normalised();
    const int64_t doubleField = int64_t{u.exponent} - (kBias - kDoubleBias);
    if (doubleField >= kDoubleExponentMask)
        return std::bit_cast<double>(sign | kDoubleInfinity);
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
