#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

// ---- Where the reading stopped --------------------------------------------------

// Lines handed on in the pieces given, as a long line is; counts the pieces taken.
class TPieces : public TLineSource {
public:
    explicit TPieces(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {}
    bool NextLine(std::string& line) override
    {
        if (taken == pieces_.size())
            return false;
        line = pieces_[taken++];
        return true;
    }
    size_t taken = 0;

private:
    std::vector<std::string> pieces_;
};

struct RestCase {
    const char* name;
    std::vector<std::string> pieces; // the input, piece by piece
    TReadFailure failure;            // with the rest expected
};

void PrintTo(const RestCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadFailureRest : public testing::TestWithParam<RestCase> {};

TEST_P(ReadFailureRest, IsTheInputFromTheValueToTheLineEnd)
{
    const RestCase& c = GetParam();
    TPieces pieces(c.pieces);
    TCalcInput in;
    TReadFailure failure;
    ASSERT_FALSE(ReadInputs(pieces, in, failure));
    EXPECT_EQ(failure.problem, c.failure.problem);
    EXPECT_EQ(failure.position, c.failure.position) << InputName(failure.position);
    EXPECT_EQ(failure.rest, c.failure.rest);
    EXPECT_EQ(failure.restGoesOn, c.failure.restGoesOn);
}

const std::string kLongRest(kFailureRestBytes, 'z');

INSTANTIATE_TEST_SUITE_P(
    Table, ReadFailureRest,
    testing::Values(
        // "0,25": dx takes 0, and an meets ",25".
        RestCase{"CommaDecimal",
                 {DefaultInputLine({{"dx", "0,25"}}) + "\n"},
                 {rpNotANumber, 2, ",25 1 4 1 0 8 0.00001 20 50", false}},
        // N "5.5": n takes 5, and km meets ".5".
        RestCase{"FractionalN", {DefaultInputLine({{"n", "5.5"}}) + "\n"}, {rpNotANumber, 9, ".5 50", false}},
        // A value refused for its size is shown from its start, not from after it.
        RestCase{"OutOfRangeFromItsStart",
                 {DefaultInputLine({{"n", "3000000000"}}) + "\n"},
                 {rpOutOfRange, 8, "3000000000 50", false}},
        RestCase{"NotFiniteFromItsStart", {"-2 0.25 1e999  1\n"}, {rpNotFinite, 2, "1e999  1", false}},
        RestCase{"UpToTheLineEndOnly", {"-2\n", "0,25\n", "1 4\n"}, {rpNotANumber, 2, ",25", false}},
        RestCase{"CrLfLineEndLeftOut", {"-2 0,25 1\r\n", "4\r\n"}, {rpNotANumber, 2, ",25 1", false}},
        RestCase{"NoLineEndAtTheEnd", {"1 2 abc"}, {rpNotANumber, 2, "abc", false}},
        RestCase{"NulByteKept", {std::string("1 2 3 \0 5\n", 10)}, {rpNotANumber, 3, std::string("\0 5", 3), false}},
        RestCase{"AsMuchAsKept", {"1 " + kLongRest + "\n"}, {rpNotANumber, 1, kLongRest, false}},
        RestCase{"LongerThanKept", {"1 " + kLongRest + "y\n"}, {rpNotANumber, 1, kLongRest, true}},
        RestCase{"EndOfInputHasNone", {"1 2 3\n", "  \n"}, {rpEndOfInput, 3, "", false}},
        // A line longer than a piece: the rest goes on into the next pieces.
        RestCase{"OnIntoTheNextPieces", {"1 2 x", "yz 3", " 4\n", "5\n"}, {rpNotANumber, 2, "xyz 3 4", false}},
        RestCase{"CharacterSplitBetweenPiecesJoined",
                 {"1 2 \xD0\xB6\xD0", "\xB6 3\n"},
                 {rpNotANumber, 2, "\xD0\xB6\xD0\xB6 3", false}},
        RestCase{"CrLfSplitBetweenPieces", {"1 2 abc\r", "\n"}, {rpNotANumber, 2, "abc", false}},
        // A value cut where its piece ends: the rest holds both parts.
        RestCase{"TooLongAcrossPieces", {"1 2 333", "444 5\n"}, {rpTooLong, 2, "333444 5", false}},
        // A value that ends with its piece, refused for its size, the next piece a blank on.
        RestCase{"RefusedValueEndingItsPiece",
                 {"1 2 3 4 5 6 7 8 99999999999", " 7\n"},
                 {rpOutOfRange, 8, "99999999999 7", false}}),
    [](const testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

// The rest ends with the failing value's line: no later line is read for it (at a
// terminal that would wait for the user to type one).
TEST(ReadFailureRest, ReadsNoLineAfterTheFailingValuesLine)
{
    TPieces pieces({"1 2\n", "x 3\n", "4\n"});
    TCalcInput in;
    TReadFailure failure;
    ASSERT_FALSE(ReadInputs(pieces, in, failure));
    EXPECT_EQ(failure.rest, "x 3");
    EXPECT_EQ(pieces.taken, 2u);
}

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
