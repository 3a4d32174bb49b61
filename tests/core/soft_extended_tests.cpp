// SoftExtended against the x87 unit, operation by operation, bit for bit.
//
// Operands are random 80-bit patterns (every exponent, denormals, infinities and
// NaNs) and values built to hit the hard cases: signed zeros, subnormal doubles,
// results at the edges of the double range, exact ties at the 64th and the 53rd
// bit, cancellation and quotients with long remainders.
//
// A short seeded run is part of the tests. A long run:
//   FENTRA_SOFT_EXTENDED_OPS=100000000 fentra_soft_extended_tests
// (FENTRA_SOFT_EXTENDED_SEED picks another seed).
#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "soft_extended.h"

namespace {

// The hardware reference: long double where it is the x87 format, GCC's
// __float80 where long double is plain double (-mlong-double-64).
#if LDBL_MANT_DIG == 64
using Hardware = long double;
#else
using Hardware = __float80;
#endif

struct Bits {
    uint16_t signExponent;
    uint64_t significand;
    bool operator==(const Bits&) const = default;
};

Bits BitsOf(Hardware v)
{
    unsigned char bytes[sizeof(Hardware)];
    std::memcpy(bytes, &v, sizeof v);
    Bits b;
    std::memcpy(&b.significand, bytes, 8);
    std::memcpy(&b.signExponent, bytes + 8, 2);
    return b;
}

Bits BitsOf(SoftExtended v)
{
    return {v.SignExponent(), v.Significand()};
}

Hardware ToHardware(Bits b)
{
    unsigned char bytes[sizeof(Hardware)] = {};
    std::memcpy(bytes, &b.significand, 8);
    std::memcpy(bytes + 8, &b.signExponent, 2);
    Hardware v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

SoftExtended ToSoft(Bits b)
{
    return SoftExtended::FromBits(b.signExponent, b.significand);
}

std::string Show(Bits b)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, b.signExponent, b.significand);
    return text;
}

std::string Show(double d)
{
    char text[40];
    std::snprintf(text, sizeof text, "%016" PRIx64 " (%a)", std::bit_cast<uint64_t>(d), d);
    return text;
}

constexpr uint64_t kIntegerBit = uint64_t{1} << 63;
constexpr int kBias = 16383;

// A valid encoding: the integer bit set exactly when the exponent is not 0.
Bits Encoded(uint32_t sign, int exponent, uint64_t significand)
{
    significand = exponent == 0 ? significand & ~kIntegerBit : significand | kIntegerBit;
    return {static_cast<uint16_t>((sign << 15) | exponent), significand};
}

class Operands {
public:
    explicit Operands(uint64_t seed) : rng_(seed) {}

    uint64_t Word() { return rng_(); }
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(rng_() % n); }

    // One operand from a mix of classes.
    Bits Any()
    {
        switch (Below(10)) {
        case 0:
        case 1:
            return Encoded(Below(2), static_cast<int>(Below(0x8000)), Word()); // any pattern
        case 2:
            return Encoded(Below(2), kBias - 80 + static_cast<int>(Below(160)), Word()); // moderate range
        case 3:
            return BitsOf(SoftExtended(std::bit_cast<double>(Word()))); // any double, NaNs and subnormals too
        case 4:
            return BitsOf(SoftExtended(std::bit_cast<double>(Word() & 0x800FFFFFFFFFFFFF))); // subnormal doubles
        case 5:
            return Special();
        case 6:
            return Encoded(Below(2), static_cast<int>(Below(70)), Word() >> Below(64)); // denormal or near
        case 7:
            return Encoded(Below(2), 0x7FFF - 1 - static_cast<int>(Below(70)), Word()); // near overflow
        case 8:
            return ShortSignificand(kBias - 1100 + static_cast<int>(Below(2200)));
        default:
            return NearRoundingBoundary();
        }
    }

    // A second operand related to the first: close in size, or exactly placed
    // below it, so that sums tie, cancel or carry.
    Bits Partner(Bits a)
    {
        const int exponent = a.signExponent & 0x7FFF;
        const uint32_t sign = Below(2);
        switch (Below(8)) {
        case 0: // the same magnitude or a neighbour
            return Encoded(sign, exponent, a.significand + Below(5) - 2);
        case 1: // half an ulp of a, or near it: ties at the 64th bit
            return Encoded(sign, Clamp(exponent - 64 + static_cast<int>(Below(3)) - 1),
                           Below(2) ? kIntegerBit : kIntegerBit + Below(3) - 1);
        case 2: // far below: sticky bits only
            return Encoded(sign, Clamp(exponent - 60 - static_cast<int>(Below(80))), Word());
        case 3: // close exponent, random bits
            return Encoded(sign, Clamp(exponent + static_cast<int>(Below(9)) - 4), Word());
        case 4: // sharing the top bits: deep cancellation
            return Encoded(sign, exponent, (a.significand & (~uint64_t{0} << Below(64))) | (Word() >> Below(64)));
        case 5: // reciprocal-sized: products and quotients near 1 or the double range's ends
            return Encoded(sign, Clamp(2 * kBias - exponent + static_cast<int>(Below(2200)) - 1100), Word());
        default:
            return Any();
        }
    }

    // A double: any pattern, or a short significand, or near a.
    double Double()
    {
        switch (Below(4)) {
        case 0:
            return std::bit_cast<double>(Word());
        case 1:
            return std::ldexp(static_cast<double>(static_cast<int32_t>(Word() >> 40)),
                              static_cast<int>(Below(2200)) - 1100);
        case 2:
            return std::bit_cast<double>(Word() & 0x800FFFFFFFFFFFFF); // subnormal
        default:
            return static_cast<double>(Below(21)) * 0.25 - 2.5;
        }
    }

private:
    static int Clamp(int exponent) { return exponent < 0 ? 0 : exponent > 0x7FFF ? 0x7FFF : exponent; }

    Bits Special()
    {
        const uint32_t sign = Below(2);
        switch (Below(7)) {
        case 0:
            return Encoded(sign, 0, 0);
        case 1:
            return Encoded(sign, 0x7FFF, kIntegerBit); // infinity
        case 2:
            return Encoded(sign, 0x7FFF, kIntegerBit | (uint64_t{1} << 62) | (Word() >> Below(64))); // quiet NaN
        case 3: // signalling NaN (never the infinity's pattern)
            return Encoded(sign, 0x7FFF, (Word() & ~(uint64_t{3} << 62)) | 1);
        case 4:
            return Encoded(sign, 0, 1 + Below(3)); // smallest denormals
        case 5:
            return Encoded(sign, 0x7FFE, ~uint64_t{0} - Below(3)); // largest finite
        default:
            return Encoded(sign, 1, kIntegerBit + Below(3)); // smallest normal
        }
    }

    // A significand of few bits, so products and sums are often exact or tie.
    Bits ShortSignificand(int exponent)
    {
        const int bits = 1 + static_cast<int>(Below(40));
        const uint64_t top = (Word() | kIntegerBit) & ~(~uint64_t{0} >> bits);
        return Encoded(Below(2), Clamp(exponent), top);
    }

    // A value whose bits below the 53rd (or below the grid of the subnormal
    // doubles) are exactly half, or one off half: the double rounding cases.
    Bits NearRoundingBoundary()
    {
        const int exponent = kBias - 1023 + static_cast<int>(Below(2100)) - 1100 + (Below(2) ? 0 : 1024 + 1023 - 4);
        const int doubleField = exponent - (kBias - 1023);
        const int dropped = doubleField >= 1 ? 11 : 12 - doubleField;
        uint64_t significand = Word() | kIntegerBit;
        if (dropped < 64) {
            const uint64_t half = uint64_t{1} << (dropped - 1);
            significand = (significand & ~((half << 1) - 1)) | half;
            significand += Below(3) - 1;
        }
        return Encoded(Below(2), Clamp(exponent), significand);
    }

    std::mt19937_64 rng_;
};

struct Tally {
    uint64_t operations = 0;
    uint64_t mismatches = 0;

    void Check(bool same, const char* what, const std::string& operands, const std::string& hardware,
               const std::string& soft)
    {
        ++operations;
        if (same)
            return;
        if (++mismatches <= 20)
            ADD_FAILURE() << what << " of " << operands << ": hardware " << hardware << ", soft " << soft;
    }
    void Check(Hardware h, SoftExtended s, const char* what, const std::string& operands)
    {
        Check(BitsOf(h) == BitsOf(s), what, operands, Show(BitsOf(h)), Show(BitsOf(s)));
    }
    void Check(bool h, bool s, const char* what, const std::string& operands)
    {
        Check(h == s, what, operands, h ? "true" : "false", s ? "true" : "false");
    }
    void Check(double h, double s, const char* what, const std::string& operands)
    {
        Check(std::bit_cast<uint64_t>(h) == std::bit_cast<uint64_t>(s), what, operands, Show(h), Show(s));
    }
};

// The hardware's results are formed out of line so the compiler can neither
// fold them nor keep them in wider form.
[[gnu::noinline]] Hardware HardwareAdd(Hardware a, Hardware b)
{
    return a + b;
}
[[gnu::noinline]] Hardware HardwareSub(Hardware a, Hardware b)
{
    return a - b;
}
[[gnu::noinline]] Hardware HardwareMul(Hardware a, Hardware b)
{
    return a * b;
}
[[gnu::noinline]] Hardware HardwareDiv(Hardware a, Hardware b)
{
    return a / b;
}

void CheckPair(Tally& t, Bits a, Bits b)
{
    const Hardware ha = ToHardware(a), hb = ToHardware(b);
    const SoftExtended sa = ToSoft(a), sb = ToSoft(b);
    const std::string operands = Show(a) + ", " + Show(b);
    t.Check(HardwareAdd(ha, hb), sa + sb, "+", operands);
    t.Check(HardwareSub(ha, hb), sa - sb, "-", operands);
    t.Check(HardwareMul(ha, hb), sa * sb, "*", operands);
    t.Check(HardwareDiv(ha, hb), sa / sb, "/", operands);
    t.Check(ha == hb, sa == sb, "==", operands);
    t.Check(ha != hb, sa != sb, "!=", operands);
    t.Check(ha < hb, sa < sb, "<", operands);
    t.Check(ha <= hb, sa <= sb, "<=", operands);
    t.Check(ha > hb, sa > sb, ">", operands);
    t.Check(ha >= hb, sa >= sb, ">=", operands);
}

void CheckWithDouble(Tally& t, Bits a, double d)
{
    const Hardware ha = ToHardware(a);
    const SoftExtended sa = ToSoft(a);
    const std::string operands = Show(a) + ", " + Show(d);
    t.Check(HardwareAdd(ha, d), sa + d, "+ double", operands);
    t.Check(HardwareSub(ha, d), sa - d, "- double", operands);
    t.Check(HardwareMul(ha, d), sa * d, "* double", operands);
    t.Check(HardwareDiv(ha, d), sa / d, "/ double", operands);
    t.Check(HardwareMul(d, ha), SoftExtended(d) * sa, "double *", operands);
    t.Check(ha > d, sa > d, "> double", operands);
    t.Check(ha <= d, sa <= d, "<= double", operands);
}

void CheckSingle(Tally& t, Bits a, double d)
{
    const Hardware ha = ToHardware(a);
    const SoftExtended sa = ToSoft(a);
    const std::string operand = Show(a);
    t.Check(static_cast<double>(ha), RoundToDouble(sa), "RoundToDouble", operand);
    t.Check(ha - ha == 0, IsFinite(sa), "IsFinite", operand); // only finite values give 0
    if (ha > -2147483649.0 && ha < 2147483648.0)
        t.Check(static_cast<int32_t>(ha) == static_cast<int32_t>(sa), "int32_t", operand,
                std::to_string(static_cast<int32_t>(ha)), std::to_string(static_cast<int32_t>(sa)));
    t.Check(static_cast<Hardware>(d), SoftExtended(d), "from double", Show(d));
}

uint64_t FromEnvironment(const char* name, uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 0) : fallback;
}

TEST(SoftExtended, MatchesTheX87UnitBitForBit)
{
    const uint64_t wanted = FromEnvironment("FENTRA_SOFT_EXTENDED_OPS", 3'000'000);
    const uint64_t seed = FromEnvironment("FENTRA_SOFT_EXTENDED_SEED", 20261212);
    Operands gen(seed);
    Tally t;
    const auto start = std::chrono::steady_clock::now();
    while (t.operations < wanted && t.mismatches < 1000) {
        const Bits a = gen.Any();
        const Bits b = gen.Below(2) ? gen.Partner(a) : gen.Any();
        CheckPair(t, a, b);
        CheckPair(t, b, a);
        CheckWithDouble(t, a, gen.Double());
        CheckSingle(t, a, gen.Double());
        const Bits sum = BitsOf(ToSoft(a) + ToSoft(b)), product = BitsOf(ToSoft(a) * ToSoft(b));
        CheckSingle(t, sum, gen.Double());
        CheckSingle(t, product, gen.Double());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("SoftExtended vs x87: %" PRIu64 " operations, %" PRIu64 " mismatches, %.1f s (seed %" PRIu64 ")\n",
                t.operations, t.mismatches, seconds, seed);
    EXPECT_EQ(t.mismatches, 0u);
}

// Cases the random mix may visit rarely, each with the bits it must give.
TEST(SoftExtended, KnownResults)
{
    const SoftExtended one(1.0), three(3.0);
    // 1/3 rounded to 64 bits: 0xAAAA...AB.
    EXPECT_EQ(BitsOf(one / three), (Bits{0x3FFD, 0xAAAAAAAAAAAAAAAB}));
    // 1 + 2^-64 is a tie between 1 and 1 + 2^-63: even gives 1.
    EXPECT_EQ(BitsOf(one + SoftExtended(std::ldexp(1.0, -64))), (Bits{0x3FFF, kIntegerBit}));
    // (1 + 2^-63) + 2^-64: tie, rounds to even 1 + 2^-62.
    const SoftExtended odd = SoftExtended::FromBits(0x3FFF, kIntegerBit | 1);
    EXPECT_EQ(BitsOf(odd + SoftExtended(std::ldexp(1.0, -64))), (Bits{0x3FFF, kIntegerBit | 2}));
    // x - x is +0; -0 + -0 is -0.
    EXPECT_EQ(BitsOf(three - three), (Bits{0, 0}));
    EXPECT_EQ(BitsOf(SoftExtended(-0.0) + SoftExtended(-0.0)), (Bits{0x8000, 0}));
    // The smallest subnormal double comes back from the round trip unchanged.
    const double tiny = std::ldexp(1.0, -1074);
    EXPECT_EQ(RoundToDouble(SoftExtended(tiny)), tiny);
    // Half of it is a tie with zero: even gives +0; a hair more gives it back.
    EXPECT_EQ(std::bit_cast<uint64_t>(RoundToDouble(SoftExtended(tiny) * SoftExtended(0.5))), 0u);
    EXPECT_EQ(
        RoundToDouble(SoftExtended(tiny) * SoftExtended(0.5) + SoftExtended(tiny) * SoftExtended(std::ldexp(1.0, -56))),
        tiny);
    // Past the largest double: infinity.
    EXPECT_EQ(RoundToDouble(SoftExtended(DBL_MAX) * SoftExtended(2.0)), HUGE_VAL);
    // Truncation toward zero.
    EXPECT_EQ(static_cast<int32_t>(SoftExtended(-2.75)), -2);
    EXPECT_EQ(static_cast<int32_t>(SoftExtended(2147483647.5)), 2147483647);
}

} // namespace
