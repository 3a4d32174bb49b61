// The window under a low address-space limit, in a child process of its own:
// a run whose display cannot have its memory is refused whole, and a run beyond
// the limit is refused before any storage is taken.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QCoreApplication>

#include <filesystem>
#include <string>

#include "calculation.h"
#include "gui_test_support.h"
#include "memory_facts.h"
#include "process_runner.h"
#include "window_fixture.h"

namespace {

constexpr uint64_t MB = uint64_t{1} << 20;
const char* const kChildVariable = "FENTRA_LOW_MEMORY_CHILD";

bool InTheChild()
{
    return qEnvironmentVariableIsSet(kChildVariable);
}

// Lets the process map `extra` bytes more than it has mapped now.
void LimitAddressSpaceTo(uint64_t extra)
{
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
    limit.rlim_cur = static_cast<rlim_t>(ReadMemoryFacts().addressSpaceInUse + extra);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
}

void LiftAddressSpaceLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_AS, &limit);
}

// The message of a run of four parameter values and N arguments refused as too
// large for the memory.
QString TooLargeMessage(int32_t N)
{
    return "Недостаточно памяти для таблицы из 4 значений параметра на " + QString::number(N) + " значений аргумента!";
}

TCalcInput LargeRun(int32_t N)
{
    return TCalcInput{-2, 0.000001, 1, 4, 1, 0, 8, 0.00001, N, 50};
}

// These run only inside the child, which the tests below start.
class LowMemoryChild : public MainWindow {
protected:
    void SetUp() override
    {
        if (!InTheChild())
            GTEST_SKIP() << "runs in the child process of a LowMemory test";
        MainWindow::SetUp();
        EnterInputs(TInputs{});
        ASSERT_EQ(Click(Form1->Button2), "");
    }
    void TearDown() override
    {
        LiftAddressSpaceLimit();
        if (InTheChild())
            MainWindow::TearDown();
    }
};

// 4 million arguments and four parameter values: 256 MB of storage. The chart's
// lines need 160 MB of it again, the grid's cells 176 MB more. The limit stops
// the display at its lines (48 MB free) or at the grid (200 MB free).
TEST_F(LowMemoryChild, ADisplayThatDoesNotFitIsRefusedAndChangesNothing)
{
    const TCalcInput run = LargeRun(4'000'000);
    for (const uint64_t free : {48 * MB, 200 * MB}) {
        TCalcResult result;
        ASSERT_EQ(RunCalculation(run, result, kNoLimit), coSolved);
        const TWindowState before = StateOfWindow();
        LimitAddressSpaceTo(free);
        const QString box = TextOfModalBox([&] { PresentSolvedRun(run, result); });
        LiftAddressSpaceLimit();
        QCoreApplication::processEvents();
        EXPECT_EQ(box, TooLargeMessage(4'000'000)) << free / MB << " MB free";
        EXPECT_EQ(StateOfWindow(), before) << free / MB << " MB free";
        EXPECT_TRUE(result.X.empty()) << "the storage is released before the box";
    }
}

// With 150 MB left above the window's headroom, a run of 72 MB of storage would
// fit but its display would not, and one of 640 MB fits not at all: both are
// refused before their storage is taken (a failed allocation says so otherwise).
TEST_F(LowMemoryChild, ARunBeyondTheLimitIsRefusedBeforeItsStorageIsTaken)
{
    for (const int32_t N : {1'000'000, 10'000'000}) {
        TInputs inputs;
        inputs.N = QString::number(N);
        inputs.Dx = "0,000001";
        EnterInputs(inputs);
        LimitAddressSpaceTo(kWindowHeadroom + 150 * MB);
        ExpectExecuteRefusedWith(TooLargeMessage(N));
        LiftAddressSpaceLimit();
    }
}

// Starts this test program again with only `test` of LowMemoryChild.
void RunInAChild(const std::string& test)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: no address-space limit can be set under it";
#endif
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    TProcessOptions options;
    options.timeoutSeconds = 120;
    options.environment = {std::string(kChildVariable) + "=1"};
    const TProcessResult r = RunCommand({self, "--gtest_filter=LowMemoryChild." + test}, "", options);
    ASSERT_TRUE(r.exited) << "signal " << r.signal << "\n" << r.output << r.errorOutput;
    EXPECT_EQ(r.exitStatus, 0) << r.output << r.errorOutput;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

TEST(LowMemory, ADisplayThatDoesNotFitIsRefusedAndChangesNothing)
{
    RunInAChild("ADisplayThatDoesNotFitIsRefusedAndChangesNothing");
}

TEST(LowMemory, ARunBeyondTheLimitIsRefusedBeforeItsStorageIsTaken)
{
    RunInAChild("ARunBeyondTheLimitIsRefusedBeforeItsStorageIsTaken");
}

} // namespace
