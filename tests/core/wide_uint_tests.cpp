// The 128-bit integer steps, plain forms and chosen forms alike, against the
// compiler's own 128-bit integers.
#include <gtest/gtest.h>

#include <random>

#include "wide_uint.h"

// Failures show the two halves in hexadecimal.
void PrintTo(const UInt128& v, std::ostream* os)
{
    *os << std::hex << v.high << ":" << v.low << std::dec;
}

namespace {

#if defined(__SIZEOF_INT128__)

using Native = unsigned __int128;

// Every divisor in the division test has this bit set.
constexpr uint64_t kTopBit = uint64_t{1} << 63;

Native ToNative(UInt128 v)
{
    return (static_cast<Native>(v.high) << 64) | v.low;
}

UInt128 FromNative(Native v)
{
    return {static_cast<uint64_t>(v >> 64), static_cast<uint64_t>(v)};
}

// Random words shifted right by 0 to 63 bits give factors, and so products, of every width.
TEST(UInt128, ProductsMatchTheCompilers)
{
    std::mt19937_64 rng(7);
    for (int i = 0; i < 2'000'000; ++i) {
        const uint64_t a = rng() >> (rng() % 64), b = rng() >> (rng() % 64);
        const Native product = static_cast<Native>(a) * b;
        ASSERT_EQ(MultiplyPortable(a, b), FromNative(product)) << a << " " << b;
        ASSERT_EQ(Multiply(a, b), FromNative(product)) << a << " " << b;
    }
}

// Divisors of 2^63 and above (the soft type's significands, 10^19 for the
// report's digits), dividends from 0 up to just below divisor * 2^64.
TEST(UInt128, QuotientsAndRemaindersMatchTheCompilers)
{
    std::mt19937_64 rng(7);
    for (int i = 0; i < 2'000'000; ++i) {
        // Each divisor is at least 2^63: near 2^64, just above 2^63, 10^19, or a random word with
        // its top bit forced.
        const uint64_t divisor = i % 7 == 0    ? ~uint64_t{0} - (rng() % 4)
                                 : i % 11 == 0 ? kTopBit + (rng() % 4)
                                 : i % 17 == 0 ? 10'000'000'000'000'000'000u
                                               : rng() | kTopBit;
        const uint64_t smallest = uint64_t{1} << 62;
        // Every form keeps high below divisor, so the quotient fits in 64 bits and narrowing
        // dividend / divisor loses nothing. The first form gives quotients just under 2^64, the i
        // % 19 form tiny ones, and the last form a high between 2^62 and divisor.
        const uint64_t high = i % 3 == 0    ? divisor - 1 - (rng() % 4)
                              : i % 13 == 0 ? smallest + (rng() % 4)
                              : i % 19 == 0 ? rng() % 4
                              : i % 2 == 0  ? (rng() % divisor) >> (rng() % 64)
                                            : smallest + rng() % (divisor - smallest);
        const uint64_t low = i % 5 == 0 ? ~uint64_t{0} - (rng() % 4) : rng();
        const Native dividend = (static_cast<Native>(high) << 64) | low;
        const uint64_t quotient = static_cast<uint64_t>(dividend / divisor);
        const uint64_t rest = static_cast<uint64_t>(dividend % divisor);
        uint64_t remainder = 0;
        ASSERT_EQ(DividePortable({high, low}, divisor, remainder), quotient) << high << " " << low << " " << divisor;
        ASSERT_EQ(remainder, rest) << high << " " << low << " " << divisor;
        // Reset so that the remainder DividePortable left cannot pass for the one Divide gives.
        remainder = 0;
        ASSERT_EQ(Divide({high, low}, divisor, remainder), quotient) << high << " " << low << " " << divisor;
        ASSERT_EQ(remainder, rest) << high << " " << low << " " << divisor;
    }
}

// Random values of every width, and the edges of each step's range of shifts.
TEST(UInt128, ShiftsMasksAndSumsMatchTheCompilers)
{
    std::mt19937_64 rng(11);
    for (int i = 0; i < 200'000; ++i) {
        const UInt128 v{i % 5 == 0 ? 0 : rng() >> (rng() % 64), i % 4 == 0 ? ~uint64_t{0} : rng()};
        const Native native = ToNative(v);
        // The first 128 iterations take each shift from 0 to 127 once, which is every shift the
        // compiler defines for 128 bits; later iterations pick shifts at random.
        const uint32_t n = i < 128 ? static_cast<uint32_t>(i) : static_cast<uint32_t>(rng() % 128);
        ASSERT_EQ(ShiftLeft(v, n), FromNative(native << n)) << testing::PrintToString(v) << " " << n;
        ASSERT_EQ(ShiftRight(v, n), FromNative(native >> n)) << testing::PrintToString(v) << " " << n;
        // For n = 0 the mask is 0, so LowBits must give zero.
        const Native mask = (static_cast<Native>(1) << n) - 1;
        ASSERT_EQ(LowBits(v, n), FromNative(native & mask)) << testing::PrintToString(v) << " " << n;
        // Every fourth low word is all ones and every third addend is near 2^64, so the carry into
        // the high word comes up often.
        const uint64_t addend = i % 3 == 0 ? ~uint64_t{0} - (rng() % 4) : rng() >> (rng() % 64);
        ASSERT_EQ(v + addend, FromNative(native + addend)) << testing::PrintToString(v) << " " << addend;
    }
}

// What a sticky shift must give: the plain shift, its lowest bit set when any bit
// shifted out was set.
Native JammedShift(Native v, uint32_t n)
{
    // At 128 bits or more the whole value falls off, and only the sticky 1 of a nonzero value
    // remains.
    if (n >= 128)
        return v != 0 ? 1 : 0;
    const Native lost = n == 0 ? 0 : v & ((static_cast<Native>(1) << n) - 1);
    return (v >> n) | (lost != 0 ? 1 : 0);
}

TEST(UInt128, StickyShiftKeepsTheTraceOfWhatFellOff)
{
    std::mt19937_64 rng(13);
    for (int i = 0; i < 200'000; ++i) {
        // Shifts up to 199 go past the width, and the first 200 iterations take each of them once.
        const uint32_t n = i < 200 ? static_cast<uint32_t>(i) : static_cast<uint32_t>(rng() % 200);
        // A single set bit shows where the sticky bit starts; random words the rest.
        const UInt128 v = i % 3 == 0 ? FromNative(static_cast<Native>(1) << (rng() % 128))
                                     : UInt128{rng() >> (rng() % 64), i % 5 == 0 ? 0 : rng()};
        ASSERT_EQ(ShiftRightJam(v, n), FromNative(JammedShift(ToNative(v), n)))
            << testing::PrintToString(v) << " " << n;
    }
    // Zero stays zero however far it is shifted, while a lone 1 shifted by 300 survives as the
    // sticky bit.
    EXPECT_EQ(ShiftRightJam({0, 0}, 300), (UInt128{0, 0}));
    EXPECT_EQ(ShiftRightJam({0, 1}, 300), (UInt128{0, 1}));
}

TEST(UInt128, OrderIsThatOfTheNumbers)
{
    // The values are in ascending order and include equal high words with different low words, and
    // a larger high against a larger low, so the high word must decide first.
    const UInt128 values[] = {{0, 0}, {0, 1}, {0, ~uint64_t{0}}, {1, 0}, {1, 5}, {kTopBit, 0}, {~uint64_t{0}, 0}};
    for (const UInt128 a : values)
        for (const UInt128 b : values) {
            EXPECT_EQ(a < b, ToNative(a) < ToNative(b))
                << testing::PrintToString(a) << " " << testing::PrintToString(b);
            EXPECT_EQ(a == b, ToNative(a) == ToNative(b))
                << testing::PrintToString(a) << " " << testing::PrintToString(b);
        }
}

#endif

} // namespace
