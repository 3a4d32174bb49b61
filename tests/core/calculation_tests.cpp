/*
 * Tests for the calculation core: RunCalculation on the default input and on changed inputs,
 * ParamCount on boundary quotients, and StorageBytesFor with the storage limit. Each RunOutcomes
 * case starts from kDefaultInput and changes only the fields it names through a function pointer,
 * then checks the outcome, the storage failure and, when solved, the rows shown. A run is refused
 * with coNoStorage before any search when its storage cannot be sized or exceeds the limit passed
 * in.
 */
#include <gtest/gtest.h>

#include <limits>

#include "calculation.h"
#include "default_inputs.h"

namespace {

// Inputs for the undefined and not-finite cases: a NaN end or step and infinite ends.
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// The storage limit of the runs here: what a machine of 16 GB would leave.
constexpr uint64_t kStorageLimit = uint64_t{16} << 30;

TEST(RunCalculation, DefaultInputsSolve)
{
    TCalcResult r;
    // Flag[3][19] == 0.0 means the last cell of the last row holds a value rather than an error.
    ASSERT_EQ(RunCalculation(kDefaultInput, r, kStorageLimit), coSolved);
    EXPECT_EQ(r.root, 1.31597137451171875);
    EXPECT_NEAR(r.residual, -5.680720e-6, 1e-12);
    EXPECT_EQ(r.ParamCount, 4);
    EXPECT_EQ(r.N, 20);
    ASSERT_EQ(r.X.size(), 20u);
    EXPECT_EQ(r.X[19], 2.75);
    EXPECT_EQ(r.A[3], 4);
    EXPECT_EQ(r.Flag[3][19], 0.0);
}

struct ParamCountCase {
    double An, Ak, Da;
    TParamCountStatus status;
    int32_t count;
};

TEST(ParamCount, TruncatesTheExtendedQuotient)
{
    // The count is the quotient (Ak - An) / Da plus one, truncated toward zero: {1, 4, 1} gives 3
    // + 1 = 4, {1.5, 1, 1} gives -0.5 + 1 = 0.5 and so 0, and {0, 2147483647, 1} gives 2147483648,
    // one past the int32 range.
    const ParamCountCase cases[] = {
        {0, 1, 0.1, pcOk, 10}, // 9.99999999999999944... in extended; 10 in double would give 11
        {0, 2, 0.1, pcOk, 20},
        {-2, -1.7, 0.1, pcOk, 4},
        {1, 4, 1, pcOk, 4},
        {1.5, 1, 1, pcOk, 0}, // 0.5 truncates to 0
        {3, 3, -2, pcOk, 1},
        {1.9, 1, 1, pcOk, 0}, // -0.1 + 1 > 0 ... and -0.9 truncates toward zero
        {0, 2147483646, 1, pcOk, 2147483647},
        {0, 2147483647, 1, pcOutOfRange, 0},
        {0, 1, 1e-12, pcOutOfRange, 0},
        {0, -1e300, 1e-300, pcOutOfRange, 0},
        {5, 1, 1, pcNegative, 0},
        {0, 5, -0.1, pcNegative, 0},
        {0, 1, 0, pcUndefined, 0},
        {1, 1, 0, pcUndefined, 0}, // 0 / 0
        {nan, 1, 1, pcUndefined, 0},
        {0, 1, nan, pcUndefined, 0},
        {-inf, inf, 1, pcUndefined, 0},
        {0, 1, inf, pcOk, 1},
    };
    for (const ParamCountCase& c : cases) {
        // Preset to -99 so that any status other than pcOk is checked to leave the count
        // unwritten.
        int32_t count = -99;
        EXPECT_EQ(ParamCount(c.An, c.Ak, c.Da, count), c.status) << c.An << " " << c.Ak << " " << c.Da;
        if (c.status == pcOk)
            EXPECT_EQ(count, c.count) << c.An << " " << c.Ak << " " << c.Da;
        else
            EXPECT_EQ(count, -99);
    }
}

// A case that is not solved keeps shownRows at 0; it is compared only for coSolved.
struct RunCase {
    const char* name;
    void (*change)(TCalcInput&);
    TCalcOutcome outcome;
    TStorageFailure failure;
    int32_t shownRows;
};

void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}

class RunOutcomes : public testing::TestWithParam<RunCase> {};

TEST_P(RunOutcomes, OutcomeAndRows)
{
    const RunCase& c = GetParam();
    TCalcInput in = kDefaultInput;
    c.change(in);
    TCalcResult r;
    ASSERT_EQ(RunCalculation(in, r, kStorageLimit), c.outcome);
    EXPECT_EQ(r.StorageFailure, c.failure);
    if (c.outcome == coSolved) {
        EXPECT_EQ(r.ParamCount, c.shownRows);
        // The rows shown never exceed the rows the storage was sized for.
        EXPECT_LE(r.ParamCount, r.StorageRows);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunOutcomes,
    testing::Values(RunCase{"Km19", [](TCalcInput& in) { in.Km = 19; }, coNoRoot, sfNone, 0},
                    RunCase{"Km20", [](TCalcInput& in) { in.Km = 20; }, coSolved, sfNone, 4},
                    RunCase{"KmZero", [](TCalcInput& in) { in.Km = 0; }, coNoRoot, sfNone, 0},
                    RunCase{"KmNegative", [](TCalcInput& in) { in.Km = -3; }, coNoRoot, sfNone, 0},
                    RunCase{"EpsOne", [](TCalcInput& in) { in.Eps = 1; }, coBadTolerance, sfNone, 0},
                    RunCase{"EpsZero", [](TCalcInput& in) { in.Eps = 0; }, coBadTolerance, sfNone, 0},
                    RunCase{"EpsNegative", [](TCalcInput& in) { in.Eps = -0.5; }, coBadTolerance, sfNone, 0},
                    RunCase{"EpsNan", [](TCalcInput& in) { in.Eps = nan; }, coBadTolerance, sfNone, 0},
                    RunCase{"EpsHalf", [](TCalcInput& in) { in.Eps = 0.5; }, coSolved, sfNone, 4},
                    RunCase{"EpsJustBelowOne", [](TCalcInput& in) { in.Eps = 0.999999; }, coSolved, sfNone, 4},
                    RunCase{"NoArguments", [](TCalcInput& in) { in.N = 0; }, coSolved, sfNone, 4},
                    RunCase{"NoParameters",
                            [](TCalcInput& in) {
                                in.An = 1.5;
                                in.Ak = 1;
                            },
                            coSolved, sfNone, 0},
                    RunCase{"SweepShorterThanStorage",
                            [](TCalcInput& in) {
                                // ParamCount alone gives 4 for this range in the table above,
                                // while the run is expected to show 3.
                                in.An = -2;
                                in.Ak = -1.7;
                                in.Da = 0.1;
                            },
                            coSolved, sfNone, 3},
                    RunCase{"SweepLongerThanStorage",
                            [](TCalcInput& in) {
                                in.An = 0;
                                in.Ak = 1;
                                in.Da = 0.1;
                            },
                            coSolved, sfNone, 10},
                    RunCase{"EqualEndsNegativeStep",
                            [](TCalcInput& in) {
                                in.An = 2;
                                in.Ak = 2;
                                in.Da = -1;
                            },
                            coSolved, sfNone, 1},
                    RunCase{"NegativeN", [](TCalcInput& in) { in.N = -1; }, coNoStorage, sfNegativeN, 0},
                    // The storage is sized before the tolerance is looked at.
                    RunCase{"NegativeNBeforeTolerance",
                            [](TCalcInput& in) {
                                in.N = -1;
                                in.Eps = 2;
                            },
                            coNoStorage, sfNegativeN, 0},
                    RunCase{"ZeroStep", [](TCalcInput& in) { in.Da = 0; }, coNoStorage, sfParamCountUndefined, 0},
                    RunCase{"NanStep", [](TCalcInput& in) { in.Da = nan; }, coNoStorage, sfParamCountUndefined, 0},
                    RunCase{"TinyStep", [](TCalcInput& in) { in.Da = 1e-300; }, coNoStorage, sfParamCountOutOfRange, 0},
                    RunCase{"ReversedRange",
                            [](TCalcInput& in) {
                                in.An = 5;
                                in.Ak = 1;
                            },
                            coNoStorage, sfParamCountNegative, 0},
                    RunCase{"Terabytes",
                            [](TCalcInput& in) {
                                // ParamCount here is 3 / 1e-6 + 1, about 3000001 rows, times 2e9
                                // arguments: about 1e17 bytes, far above kStorageLimit.
                                in.N = 2000000000;
                                in.Da = 1e-6;
                            },
                            coNoStorage, sfTooLarge, 0},
                    RunCase{"LargestCounts",
                            [](TCalcInput& in) {
                                // 2147483647 rows by 2147483647 arguments overflow StorageBytesFor
                                // itself, and that too is reported as sfTooLarge.
                                in.N = INT32_MAX;
                                in.An = 0;
                                in.Ak = 2147483646;
                            },
                            coNoStorage, sfTooLarge, 0}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST(RunCalculation, RefusesStorageAboveTheLimit)
{
    TCalcInput in = kDefaultInput;
    TCalcResult r;
    uint64_t bytes = 0;
    // Default counts of 4 rows and 20 arguments: 8 * (20 + 4 + 2 * (80 + 4)) = 8 * 192 = 1536
    // bytes.
    ASSERT_TRUE(StorageBytesFor(4, 20, bytes));
    EXPECT_EQ(bytes, 8u * (20 + 4 + 2 * (4 * 20 + 4)));
    // One byte below the size refuses and leaves X empty; exactly the size is accepted, so the
    // limit is inclusive.
    EXPECT_EQ(RunCalculation(in, r, bytes - 1), coNoStorage);
    EXPECT_EQ(r.StorageFailure, sfTooLarge);
    EXPECT_TRUE(r.X.empty());
    EXPECT_EQ(RunCalculation(in, r, bytes), coSolved);
}

TEST(StorageBytesFor, OverflowIsNoSize)
{
    uint64_t bytes = 0;
    // About 2^62 cells times 2 tables times 8 bytes is 2^66, past uint64_t, so no size is given.
    EXPECT_FALSE(StorageBytesFor(INT32_MAX, INT32_MAX, bytes)); // 2^66 bytes
    ASSERT_TRUE(StorageBytesFor(INT32_MAX, 0, bytes));
    // With no arguments only the parameter values and the two per-row terms remain: 8 * 3 * rows.
    EXPECT_EQ(bytes, 8u * 3u * uint64_t{INT32_MAX});
    // A negative count of either kind gives no size.
    EXPECT_FALSE(StorageBytesFor(-1, 5, bytes));
    EXPECT_FALSE(StorageBytesFor(5, -1, bytes));
}

} // namespace
