// The calculation's results must not depend on the precision control the process
// started with: after EnsureX87ExtendedPrecision, a run started under 53 or 24 bits
// gives the same bits as one under 64, and a run sets that precision itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#include "calculation.h"
#include "default_inputs.h"
#include "equation.h"
#include "x87_precision.h"

namespace {

// Leaves the precision control as the test found it.
class X87Precision : public testing::Test {
protected:
    // A reading of 0 means there is no precision control, and the test is skipped. Otherwise the
    // setting is kept for TearDown to restore.
    void SetUp() override
    {
        initial_ = X87PrecisionBits();
        if (initial_ == 0)
            GTEST_SKIP() << "no x87 precision control here";
    }
    void TearDown() override
    {
        // Restores only when SetUp read a setting, so a skipped test changes nothing.
        if (initial_ != 0)
            SetX87PrecisionBits(initial_);
    }

private:
    int initial_ = 0;
};

// x*x for x = 1 + 2^-30 needs 61 bits: under 53-bit precision its last term is lost.
const double kSixtyOneBitSquare = 1.0 + std::ldexp(1.0, -30);

bool SameBits(double a, double b)
{
    // Compares bytes, so +0 and -0 differ and a NaN matches only its own pattern, unlike ==.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct TRunBits {
    double root, residual;
    std::vector<double> cells;
};

TRunBits DefaultRun()
{
    TCalcResult r;
    // Each run must reach coSolved; its root, residual and Y cells are kept for a bitwise
    // comparison.
    EXPECT_EQ(RunCalculation(kDefaultInput, r, UINT64_MAX), coSolved);
    return {r.root, r.residual, r.YCells};
}

void ExpectSameBits(const TRunBits& run, const TRunBits& reference)
{
    EXPECT_TRUE(SameBits(run.root, reference.root));
    EXPECT_TRUE(SameBits(run.residual, reference.residual));
    ASSERT_EQ(run.cells.size(), reference.cells.size());
    for (size_t k = 0; k < run.cells.size(); ++k)
        EXPECT_TRUE(SameBits(run.cells[k], reference.cells[k])) << "cell " << k;
}

TEST_F(X87Precision, SetAndReadBack)
{
    for (int bits : {24, 53, 64}) {
        ASSERT_TRUE(SetX87PrecisionBits(bits));
        EXPECT_EQ(X87PrecisionBits(), bits);
    }
    // 32 is not accepted, so the call fails and the 64 set last remains.
    EXPECT_FALSE(SetX87PrecisionBits(32));
    EXPECT_EQ(X87PrecisionBits(), 64);
}

TEST_F(X87Precision, TheNarrowerSettingIsVisibleInTheCore)
{
    // The x87 setting reaches EquationValue only when Extended is long double.
    if (!std::is_same_v<Extended, long double>)
        GTEST_SKIP() << "the core's extended type is the software one: the x87 unit does not reach it";
    const Extended exact = EquationValue(kSixtyOneBitSquare);
    SetX87PrecisionBits(53);
    EXPECT_NE(EquationValue(kSixtyOneBitSquare), exact) << "53-bit precision should lose the 61-bit square";
}

TEST_F(X87Precision, ARunStartedUnderAnotherPrecisionGivesTheSameBits)
{
    ASSERT_TRUE(SetX87PrecisionBits(64));
    const Extended square = EquationValue(kSixtyOneBitSquare);
    const TRunBits reference = DefaultRun();
    ASSERT_EQ(reference.root, 1.31597137451171875);

    for (int bits : {53, 24}) {
        SCOPED_TRACE(bits);
        SetX87PrecisionBits(bits);
        // True once because it restored 64, then false because there is nothing left to change.
        EXPECT_TRUE(EnsureX87ExtendedPrecision());
        EXPECT_EQ(X87PrecisionBits(), 64);
        EXPECT_FALSE(EnsureX87ExtendedPrecision()) << "nothing left to change";
        EXPECT_EQ(EquationValue(kSixtyOneBitSquare), square);
        const TRunBits run = DefaultRun();
        ExpectSameBits(run, reference);
    }
}

// With no EnsureX87ExtendedPrecision call here, RunCalculation itself must restore 64 bits, which
// is checked after each run.
TEST_F(X87Precision, ARunSetsTheExtendedPrecisionTheCalculationNeeds)
{
    ASSERT_TRUE(SetX87PrecisionBits(64));
    const TRunBits reference = DefaultRun();
    for (int bits : {53, 24}) {
        SCOPED_TRACE(bits);
        SetX87PrecisionBits(bits);
        const TRunBits run = DefaultRun();
        EXPECT_EQ(X87PrecisionBits(), 64);
        ExpectSameBits(run, reference);
    }
}

} // namespace
