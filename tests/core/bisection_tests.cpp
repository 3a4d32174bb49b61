#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "bisection.h"

namespace {

constexpr double kUntouched = -12345.0;

struct BisectCase {
    const char* name;
    double C, D, Eps;
    int32_t Km;
    bool found;
    double root;         // exact, when found
    double residualNear; // approximate, when found
};

void PrintTo(const BisectCase& c, std::ostream* os)
{
    *os << c.name;
}

class BisectRootCases : public testing::TestWithParam<BisectCase> {};

TEST_P(BisectRootCases, RootResidualAndFailure)
{
    const BisectCase& c = GetParam();
    double root = kUntouched, residual = kUntouched;
    ASSERT_EQ(BisectRoot(c.C, c.D, c.Eps, c.Km, root, residual), c.found);
    if (c.found) {
        EXPECT_EQ(root, c.root);
        EXPECT_NEAR(residual, c.residualNear, 1e-10);
        EXPECT_LE(std::fabs(residual), c.Eps);
    } else {
        // A failed search leaves its outputs as they were.
        EXPECT_EQ(root, kUntouched);
        EXPECT_EQ(residual, kUntouched);
    }
}

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, BisectRootCases,
    testing::Values(
        // The positive root is met at the 20th midpoint: 19 passes are not enough.
        BisectCase{"Default", 0, 8, 1e-5, 50, true, 1.31597137451171875, -5.680720e-6},
        BisectCase{"Km20", 0, 8, 1e-5, 20, true, 1.31597137451171875, -5.680720e-6},
        BisectCase{"Km19", 0, 8, 1e-5, 19, false, 0, 0},
        BisectCase{"EndsExchanged", 8, 0, 1e-5, 20, true, 1.31597137451171875, -5.680720e-6},
        BisectCase{"EndsExchangedKm19", 8, 0, 1e-5, 19, false, 0, 0},
        BisectCase{"NegativeRoot", -3, 0, 1e-5, 16, true, -0.5372772216796875, 7.72390e-6},
        BisectCase{"NegativeRootKm15", -3, 0, 1e-5, 15, false, 0, 0},
        BisectCase{"NoSignChange", 0, 1, 1e-5, 50, false, 0, 0},
        BisectCase{"CoarseTolerance", 0, 8, 0.5, 4, true, 1.5, 0.4731301601},
        BisectCase{"CoarseToleranceKm3", 0, 8, 0.5, 3, false, 0, 0}, BisectCase{"KmZero", 0, 8, 1e-5, 0, false, 0, 0},
        BisectCase{"KmNegative", 0, 8, 1e-5, -7, false, 0, 0},
        BisectCase{"UnreachableTolerance", 0, 8, 1e-16, 50, false, 0, 0},
        // Stops as soon as the ends stop changing instead of running 2^31 passes.
        BisectCase{"UnreachableToleranceLargestKm", 0, 8, 1e-300, std::numeric_limits<int32_t>::max(), false, 0, 0},
        BisectCase{"WideIntervalLargestKm", -1e308, 1e308, 1e-300, std::numeric_limits<int32_t>::max(), false, 0, 0},
        // A value that is not a number is no root.
        BisectCase{"NanEnd", nan, 8, 1e-5, 50, false, 0, 0},
        BisectCase{"OppositeInfiniteEnds", -inf, inf, 1e-5, std::numeric_limits<int32_t>::max(), false, 0, 0},
        BisectCase{"InfiniteEnd", 0, inf, 1e-5, 50, false, 0, 0}),
    [](const testing::TestParamInfo<BisectCase>& info) { return std::string(info.param.name); });

TEST(BisectRoot, FirstMidpointsHalveTheInterval)
{
    // With a tolerance that the k-th midpoint meets, the root is that midpoint.
    const double midpoints[] = {4, 2, 1, 1.5, 1.25, 1.375, 1.3125};
    for (int k = 0; k < 7; ++k) {
        double root = 0, residual = 0;
        const double atMid = std::fabs(static_cast<double>(std::exp(-midpoints[k]) + midpoints[k] * midpoints[k] - 2));
        ASSERT_TRUE(BisectRoot(0, 8, atMid * (1 + 1e-9), k + 1, root, residual)) << k;
        EXPECT_EQ(root, midpoints[k]);
    }
}

} // namespace
