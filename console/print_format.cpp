#include "print_format.h"

#include <array>
#include <charconv>
#include <cstring>

#include "wide_uint.h"

// std::to_chars with an explicit precision is defined to give what printf gives
// in the "C" locale, including "-0.00", "inf" and "-nan". Fixed notation, the
// table's format, is worked out here in exact integer arithmetic for the values
// below 2^93, which is several times faster; the rest goes to std::to_chars.

namespace {

constexpr uint64_t kPowersOf10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
constexpr uint64_t kTenTo19 = 10000000000000000000u;

// |value| * 10^precision rounded to the nearest integer, ties to even: what printf
// does with the exact binary value. Exact integer arithmetic; false for values of
// 2^93 and above (and for inf and nan), which are left to std::to_chars.
bool ScaledMagnitude(uint64_t bits, int precision, UInt128& scaled)
{
    const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    if (biased == 0x7ff)
        return false;
    // value = mantissa * 2^exponent exactly
    const uint64_t mantissa = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
    const int exponent = (biased == 0 ? 1 : biased) - 1075;
    const uint64_t power = kPowersOf10[precision];
    const UInt128 product = Multiply(mantissa, power); // < 2^83
    if (exponent >= 0) {
        if (exponent > 40)
            return false;
        scaled = ShiftLeft(product, static_cast<uint32_t>(exponent)); // < 2^93 * 2^30
        return true;
    }
    const auto shift = static_cast<uint32_t>(-exponent);
    if (shift >= 128) {
        scaled = UInt128{}; // below 2^-75: far under half a unit of the last decimal
        return true;
    }
    const UInt128 remainder = LowBits(product, shift);
    const UInt128 half = ShiftLeft(UInt128{0, 1}, shift - 1);
    scaled = ShiftRight(product, shift);
    if (remainder > half || (remainder == half && (scaled.low & 1) != 0))
        scaled = scaled + 1;
    return true;
}

// Two decimal digits at a time: "00" "01" … "99".
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int k = 0; k < 100; ++k) {
        pairs[static_cast<size_t>(2 * k)] = static_cast<char>('0' + k / 10);
        pairs[static_cast<size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
    }
    return pairs;
}();

void TwoDigits(char* out, uint32_t value)
{
    std::memcpy(out, &kDigitPairs[2 * value], 2);
}

// Exactly eight digits, in two independent halves so the divisions overlap.
void EightDigits(char* out, uint32_t value)
{
    const uint32_t high = value / 10000, low = value % 10000;
    TwoDigits(out, high / 100);
    TwoDigits(out + 2, high % 100);
    TwoDigits(out + 4, low / 100);
    TwoDigits(out + 6, low % 100);
}

// Writes the decimal digits of `value` so that they end just before `end`, at
// least `minCount` of them (leading zeros); returns where they begin.
char* DigitsBackwards(char* end, uint64_t value, int minCount)
{
    char* p = end;
    while (value >= 100000000) {
        p -= 8;
        EightDigits(p, static_cast<uint32_t>(value % 100000000));
        value /= 100000000;
    }
    auto rest = static_cast<uint32_t>(value);
    while (rest >= 100) {
        p -= 2;
        TwoDigits(p, rest % 100);
        rest /= 100;
    }
    if (rest >= 10) {
        p -= 2;
        TwoDigits(p, rest);
    } else {
        *--p = static_cast<char>('0' + rest);
    }
    while (end - p < minCount)
        *--p = '0';
    return p;
}

} // namespace

char* FormatFixed(char* out, double value, int precision)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    UInt128 scaled;
    if (precision < 0 || precision > 9 || !ScaledMagnitude(bits, precision, scaled))
        return std::to_chars(out, out + kMaxFormatted, value, std::chars_format::fixed, precision).ptr;
    if ((bits >> 63) != 0)
        *out++ = '-'; // also for -0.0 and for what rounds to zero, as printf does

    // All digits of the scaled value (below 2^123: at most 38), at least one before the point.
    char digits[48];
    char* const end = digits + sizeof digits;
    char* begin;
    if (scaled.high == 0) {
        begin = DigitsBackwards(end, scaled.low, precision + 1);
    } else {
        uint64_t lowDigits;
        const uint64_t highDigits = Divide(scaled, kTenTo19, lowDigits); // < 2^60
        char* low = DigitsBackwards(end, lowDigits, 19);
        begin = DigitsBackwards(low, highDigits, 1);
    }
    const auto integerDigits = static_cast<size_t>(end - begin - precision);
    std::memcpy(out, begin, integerDigits);
    out += integerDigits;
    if (precision == 0)
        return out;
    *out++ = '.';
    std::memcpy(out, begin + integerDigits, static_cast<size_t>(precision));
    return out + precision;
}

char* FormatGeneral6(char* out, double value)
{
    return std::to_chars(out, out + kMaxFormatted, value, std::chars_format::general, 6).ptr;
}

char* FormatInt(char* out, int32_t value)
{
    return std::to_chars(out, out + kMaxFormatted, value).ptr;
}

char* FormatInt2(char* out, int32_t value)
{
    if (value >= 0 && value < 10) {
        out[0] = '0';
        out[1] = static_cast<char>('0' + value);
        return out + 2;
    }
    return FormatInt(out, value);
}

char* PadRight(char* begin, char* end, int width)
{
    const auto length = end - begin;
    if (length >= width)
        return end;
    std::memset(end, ' ', static_cast<size_t>(width - length));
    return begin + width;
}
