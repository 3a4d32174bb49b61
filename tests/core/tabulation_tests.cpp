/*
 * Checks FunctionValue point by point and TabulateFunction over whole tables written into guarded
 * storage, where every cell the call should leave alone still holds kSentinel afterwards.
 * FunctionValue returns whether the point has a value and writes y only then. TabulateFunction
 * fills the arguments X, the parameters A and, per row, Y and Flag, and returns how many rows it
 * wrote. Values are compared as six-decimal text; parameters and arguments are compared exactly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tabulation.h"

namespace {

// The b passed to both functions, except where a radicand of exactly zero is built; the precision
// tests check the default run's root against this same value.
constexpr double kRoot = 1.31597137451171875;
constexpr double kSentinel = -777.0;

std::string SixDecimals(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", v);
    return text;
}

struct ValueCase {
    double x, a;
    const char* expected; // six decimals; nullptr: no value
};

TEST(FunctionValue, BothBranchesAndThePointsWithoutValue)
{
    const ValueCase cases[] = {
        {-2, 1, "5.128550"},   {0.75, 1, "3.146885"}, {1, 1, "0.605030"}, // x = 1 takes the second branch
        {1.5, -1, "7.010277"}, {2.75, 4, "5.828456"}, {0.5, 4, "-2.125171"},
        {1, -2, nullptr},      {2, -1, nullptr}, // a x + b^2 < 0
    };
    for (const ValueCase& c : cases) {
        // Starting from the sentinel shows that a point without a value leaves y untouched rather
        // than zeroed.
        double y = kSentinel;
        const bool has = FunctionValue(c.x, c.a, kRoot, y);
        if (c.expected) {
            EXPECT_TRUE(has) << c.x << " " << c.a;
            EXPECT_EQ(SixDecimals(y), c.expected) << c.x << " " << c.a;
        } else {
            EXPECT_FALSE(has) << c.x << " " << c.a;
            EXPECT_EQ(y, kSentinel);
        }
    }
}

TEST(FunctionValue, ARadicandOfExactlyZeroHasNoValue)
{
    double y = kSentinel;
    EXPECT_FALSE(FunctionValue(1, -1, 1, y)); // 1 * -1 + 1 * 1 = 0
    // A b a hair above 1 makes the radicand slightly positive, so only zero itself and below have
    // no value.
    EXPECT_TRUE(FunctionValue(1, -1, 1.0000001, y));
}

// Storage with a guard row and guard cells around it, to catch writes out of bounds.
struct Table {
    // Row i keeps n + 1 Y cells at offset 2 i (n + 1), followed by n + 1 Flag cells. The last
    // column, row rows, X[n] and A[rows] are guards. For rows 2 and n 2 that is 18 cells, with
    // Y[1] at 6 and Flag[1] at 9.
    Table(int32_t rows, int32_t n)
        : N(n), X(n + 1, kSentinel), A(rows + 1, kSentinel), cells(2 * (rows + 1) * (n + 1), kSentinel)
    {
        for (int32_t i = 0; i <= rows; ++i) {
            Y.push_back(cells.data() + 2 * i * (n + 1));
            Flag.push_back(cells.data() + (2 * i + 1) * (n + 1));
        }
    }
    int32_t Run(double An, double Ak, double Da, double Xn, double Dx, int32_t R)
    {
        return TabulateFunction(An, Ak, Da, Xn, Dx, kRoot, N, Y.data(), Flag.data(), X.data(), A.data(), R);
    }
    int32_t N;
    std::vector<double> X, A, cells;
    std::vector<double*> Y, Flag;
};

struct SweepCase {
    const char* name;
    double An, Ak, Da;
    int32_t R;
    std::vector<double> rows; // the A entries written, exactly
};

void PrintTo(const SweepCase& c, std::ostream* os)
{
    *os << c.name;
}

class Sweep : public testing::TestWithParam<SweepCase> {};

// Every case takes three arguments from -2 by 0.25, so X[3] is the guard. Beyond the returned
// count, no A entry or first flag cell may change.
TEST_P(Sweep, WritesTheSweepValuesAndNothingBeyond)
{
    const SweepCase& c = GetParam();
    Table t(c.R, 3);
    ASSERT_EQ(t.Run(c.An, c.Ak, c.Da, -2, 0.25, c.R), static_cast<int32_t>(c.rows.size()));
    for (size_t i = 0; i < c.rows.size(); ++i)
        EXPECT_EQ(t.A[i], c.rows[i]) << i;
    for (size_t i = c.rows.size(); i < t.A.size(); ++i) {
        EXPECT_EQ(t.A[i], kSentinel) << i;
        EXPECT_EQ(t.Flag[i][0], kSentinel) << i;
    }
    EXPECT_EQ(t.X[3], kSentinel);
}

// StepLostInRounding: doubles near 1e16 are 2 apart, so 1e16 + 0.5 rounds back to 1e16 and only R
// ends the sweep. NoValue starts above Ak.
INSTANTIATE_TEST_SUITE_P(
    Table, Sweep,
    testing::Values(SweepCase{"Default", 1, 4, 1, 4, {1, 2, 3, 4}},
                    // The eleventh value 0.9999999999999999 is not above Ak, but there are only ten rows.
                    SweepCase{
                        "MoreValuesThanRows",
                        0,
                        1,
                        0.1,
                        10,
                        {0, 0.1, 0.2, 0.30000000000000004, 0.4, 0.5, 0.6, 0.7, 0.7999999999999999, 0.8999999999999999}},
                    SweepCase{"FewerValuesThanRows", -2, -1.7, 0.1, 4, {-2, -1.9, -1.7999999999999998}},
                    SweepCase{"NoValue", 1.5, 1, 1, 0, {}}, SweepCase{"SingleValue", 3, 3, 0.5, 1, {3}},
                    // A sweep that never passes Ak ends when the rows are full.
                    SweepCase{"NegativeStep", 0, 0, -1, 1, {0}},
                    SweepCase{"StepLostInRounding", 1e16, 1e16 + 4, 0.5, 3, {1e16, 1e16, 1e16}}),
    [](const testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

TEST(TabulateFunction, TwentyByFourWithoutFlags)
{
    Table t(4, 20);
    ASSERT_EQ(t.Run(1, 4, 1, -2, 0.25, 4), 4);
    for (int j = 0; j < 20; ++j)
        EXPECT_EQ(t.X[j], -2 + 0.25 * j) << j;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 20; ++j)
            EXPECT_EQ(t.Flag[i][j], 0.0) << i << "," << j;
    EXPECT_EQ(SixDecimals(t.Y[0][0]), "5.128550");
    EXPECT_EQ(SixDecimals(t.Y[3][11]), "-14.821651");
    EXPECT_EQ(SixDecimals(t.Y[3][19]), "5.828456");
}

// Rows a = -2 and -1 over x = 1 and 2. Flag 1 marks a point without a value, and that point's Y
// cell keeps the sentinel.
TEST(TabulateFunction, FlaggedPointsKeepTheirCell)
{
    Table t(2, 2);
    ASSERT_EQ(t.Run(-2, -1, 1, 1, 1, 2), 2);
    EXPECT_EQ(t.Flag[0][0], 1.0);
    EXPECT_EQ(t.Y[0][0], kSentinel);
    EXPECT_EQ(t.Flag[0][1], 1.0);
    EXPECT_EQ(t.Flag[1][0], 0.0);
    EXPECT_EQ(SixDecimals(t.Y[1][0]), "1.168987");
    EXPECT_EQ(t.Flag[1][1], 1.0);
}

TEST(TabulateFunction, ArgumentsAreAccumulated)
{
    // Xn + 10 * 0.1 would be 1; ten additions give 0.9999999999999999, which takes the first branch.
    Table t(1, 11);
    ASSERT_EQ(t.Run(1, 1, 1, 0, 0.1, 1), 1);
    EXPECT_EQ(t.X[10], 0.9999999999999999);
    double y = 0;
    ASSERT_TRUE(FunctionValue(0.9999999999999999, 1, kRoot, y));
    EXPECT_EQ(t.Y[0][10], y);
    EXPECT_GT(y, 2.0); // 4b - e^x, not x^3 / sqrt(x + b^2)
}

TEST(TabulateFunction, ArgumentsAreWrittenEvenWithoutRows)
{
    // With R = 0 no row is written, but the argument row is filled all the same.
    Table t(0, 3);
    ASSERT_EQ(t.Run(1.5, 1, 1, -2, 0.25, 0), 0);
    EXPECT_EQ(t.X[0], -2);
    EXPECT_EQ(t.X[2], -1.5);
}

TEST(TabulateFunction, NoArgumentsStillWritesTheParameters)
{
    // With no columns the parameters are still written, while X[0], here the guard, is not.
    Table t(3, 0);
    ASSERT_EQ(t.Run(1, 3, 1, -2, 0.25, 3), 3);
    EXPECT_EQ(t.A[2], 3);
    EXPECT_EQ(t.X[0], kSentinel);
}

} // namespace
