#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "default_inputs.h"
#include "input_reader.h"

namespace {

struct ReadCase {
    const char* name;
    std::string text;
    bool ok;
    TReadFailure failure; // when not ok
    int32_t N, Km;        // when ok
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadInputsCases : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadInputsCases, ReadsLikeTheFormattedRead)
{
    const ReadCase& c = GetParam();
    TTextLines lines(c.text);
    TCalcInput in;
    TReadFailure failure{rpNone, -1};
    ASSERT_EQ(ReadInputs(lines, in, failure), c.ok);
    if (c.ok) {
        EXPECT_EQ(in.N, c.N);
        EXPECT_EQ(in.Km, c.Km);
    } else {
        EXPECT_EQ(failure.problem, c.failure.problem);
        EXPECT_EQ(failure.position, c.failure.position) << InputName(failure.position);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadInputsCases,
    testing::Values(
        ReadCase{"OneLine", DefaultInputLine() + "\n", true, {}, 20, 50},
        ReadCase{"OnePerLine", "-2\n0.25\n1\n4\n1\n0\n8\n0.00001\n20\n50\n", true, {}, 20, 50},
        ReadCase{"TabsAndBlankLines", "\n\t-2 0.25\r\n\n 1 4 1 0 8\v0.00001\f20 50", true, {}, 20, 50},
        ReadCase{"Octal", DefaultInputLine({{"n", "010"}, {"km", "-017"}}), true, {}, 8, -15},
        ReadCase{"Hexadecimal", DefaultInputLine({{"n", "0x14"}, {"km", "+0XfF"}}), true, {}, 20, 255},
        // 8 is no octal digit: "08" is 0, and the 8 is the next value.
        ReadCase{"EightAfterZero", DefaultInputLine({{"n", "08"}}), true, {}, 0, 8},
        // The integer reading takes "0x" even without a digit after it.
        ReadCase{"BarePrefix", DefaultInputLine({{"n", "0x"}, {"km", "5"}}), true, {}, 0, 5},
        ReadCase{"IntegerLimits",
                 DefaultInputLine({{"n", "2147483647"}, {"km", "-2147483648"}}),
                 true,
                 {},
                 INT32_MAX,
                 INT32_MIN},
        ReadCase{"HexRealAndExponent",
                 DefaultInputLine({{"xn", "0x1p3"}, {"dx", ".5e1"}, {"eps", "1e-5"}}),
                 true,
                 {},
                 20,
                 50},
        ReadCase{"DigitsAfterRealGlued", DefaultInputLine({{"km", "50abc"}}), true, {}, 20, 50},
        ReadCase{"Empty", "", false, {rpEndOfInput, 0}, 0, 0},
        ReadCase{"SevenValues", "1 2 3 4 5 6 7\n", false, {rpEndOfInput, 7}, 0, 0},
        ReadCase{"Letters", "abc", false, {rpNotANumber, 0}, 0, 0},
        // "0,25" reads as 0 and the comma stops the next value.
        ReadCase{"CommaDecimal", DefaultInputLine({{"dx", "0,25"}}), false, {rpNotANumber, 2}, 0, 0},
        ReadCase{"RealWhereIntegerIs", DefaultInputLine({{"n", "x"}}), false, {rpNotANumber, 8}, 0, 0},
        ReadCase{"NulByte", std::string("1 2 3 \0 5", 9), false, {rpNotANumber, 3}, 0, 0},
        ReadCase{"NTooLarge", DefaultInputLine({{"n", "2147483648"}}), false, {rpOutOfRange, 8}, 0, 0},
        ReadCase{"KmTooSmall", DefaultInputLine({{"km", "-2147483649"}}), false, {rpOutOfRange, 9}, 0, 0},
        ReadCase{"HexTooLarge", DefaultInputLine({{"n", "0x80000000"}}), false, {rpOutOfRange, 8}, 0, 0},
        ReadCase{"ManyDigits", DefaultInputLine({{"n", "99999999999999999999999"}}), false, {rpOutOfRange, 8}, 0, 0},
        ReadCase{"NotANumberReal", DefaultInputLine({{"xn", "nan"}}), false, {rpNotFinite, 0}, 0, 0},
        ReadCase{"InfiniteReal", DefaultInputLine({{"eps", "-inf"}}), false, {rpNotFinite, 7}, 0, 0},
        ReadCase{"OverflowingReal", DefaultInputLine({{"an", "1e999"}}), false, {rpNotFinite, 2}, 0, 0}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(ReadInputs, RealsKeepEveryDigit)
{
    TTextLines lines("-0.001 1e-320 0x1.8p1 1.7976931348623157e308 -0 0 8 1e-5 1 1");
    TCalcInput in;
    TReadFailure failure;
    ASSERT_TRUE(ReadInputs(lines, in, failure));
    EXPECT_EQ(in.Xn, -0.001);
    EXPECT_EQ(in.Dx, 1e-320); // a subnormal is a finite number
    EXPECT_EQ(in.An, 3.0);
    EXPECT_EQ(in.Ak, 1.7976931348623157e308);
    EXPECT_TRUE(std::signbit(in.Da));
}

} // namespace
