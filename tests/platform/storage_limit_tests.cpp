// The storage limit: the least of what bounds the process's memory, and the
// control-group limits read from a fake /proc and /sys/fs/cgroup tree.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "memory_facts.h"
#include "storage_limit.h"

namespace {

// Binary units, so expected values such as 24 * GB - 164 * MB are exact uint64_t byte counts.
constexpr uint64_t MB = uint64_t{1} << 20;
constexpr uint64_t GB = uint64_t{1} << 30;

// One row of the table: the memory facts and headroom given to StorageLimitFor, and the limit it
// must return.
struct LimitCase {
    const char* name;
    TMemoryFacts facts;
    uint64_t headroom;
    uint64_t expected;
};

class StorageLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(StorageLimit, IsTheLeastOfWhatBoundsTheProcess)
{
    EXPECT_EQ(StorageLimitFor(GetParam().facts, GetParam().headroom), GetParam().expected);
}

// Worked rows: 24 GB physical less 100 MB resident and 64 MB headroom gives 24 GB - 164 MB; a 2 GB
// cgroup with 36 MB resident gives 2 GB - 100 MB; 300 MB of address space with 280 MB mapped
// leaves 20 MB, under the 64 MB headroom, so the expected limit is 0 rather than a wrapped value;
// with no facts at all it is kNoLimit.
INSTANTIATE_TEST_SUITE_P(
    Table, StorageLimit,
    testing::Values(LimitCase{"NothingKnown", {}, 64 * MB, kNoLimit},
                    LimitCase{"PhysicalLessWhatIsResidentAndTheHeadroom",
                              {.physicalBytes = 24 * GB, .residentInUse = 100 * MB},
                              64 * MB,
                              24 * GB - 164 * MB},
                    LimitCase{"CgroupBelowPhysical",
                              {.physicalBytes = 24 * GB, .cgroupLimitBytes = 2 * GB, .residentInUse = 36 * MB},
                              64 * MB,
                              2 * GB - 100 * MB},
                    LimitCase{"CgroupAtWhatIsResident", {.cgroupLimitBytes = 50 * MB, .residentInUse = 50 * MB}, 0, 0},
                    LimitCase{"AddressSpaceLessWhatIsMappedAndTheHeadroom",
                              {.physicalBytes = 24 * GB, .addressSpaceLimit = 3 * GB, .addressSpaceInUse = 500 * MB},
                              256 * MB,
                              3 * GB - 756 * MB},
                    LimitCase{"DataLimitLowest",
                              {.physicalBytes = 24 * GB,
                               .cgroupLimitBytes = 4 * GB,
                               .addressSpaceLimit = 3 * GB,
                               .dataLimit = GB,
                               .dataInUse = 100 * MB},
                              64 * MB,
                              GB - 164 * MB},
                    LimitCase{"AddressSpaceAlreadyUsedUp",
                              {.addressSpaceLimit = 300 * MB, .addressSpaceInUse = 280 * MB},
                              64 * MB,
                              0},
                    LimitCase{"InUseNearTheTopDoesNotWrap",
                              {.addressSpaceLimit = 8 * GB, .addressSpaceInUse = kNoLimit - 10},
                              64 * MB,
                              0}),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// A directory holding a fake proc/self/cgroup and sys/fs/cgroup tree.
class FakeRoot : public testing::Test {
protected:
    // Each test gets its own directory named after it, and removing it first clears anything
    // already there before the test writes.
    void SetUp() override
    {
        root_ = std::filesystem::temp_directory_path() /
                ("fentra_cgroup_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // Writes text at a path under the root, creating its parent directories first, since
    // std::ofstream does not create them.
    void Write(const std::string& relative, const std::string& text)
    {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Reads the facts from the fake tree under root_ and keeps only the cgroup limit.
    uint64_t CgroupLimit() const { return ReadMemoryFacts(root_.string()).cgroupLimitBytes; }

    std::filesystem::path root_;
};

// The process sits in /user.slice/app.scope and only user.slice sets a number, 1 GiB, so that
// limit is expected although the process's own group says max.
TEST_F(FakeRoot, CgroupV2LimitOfAParentBindsItsChildren)
{
    Write("proc/self/cgroup", "0::/user.slice/app.scope\n");
    Write("sys/fs/cgroup/memory.max", "max\n");
    Write("sys/fs/cgroup/user.slice/memory.max", "1073741824\n");
    Write("sys/fs/cgroup/user.slice/app.scope/memory.max", "max\n");
    EXPECT_EQ(CgroupLimit(), GB);
}

// Own group at 512 MiB under an unlimited root: the group's own, smaller limit is expected.
TEST_F(FakeRoot, CgroupV2OwnLimitBelowTheParents)
{
    Write("proc/self/cgroup", "0::/box\n");
    Write("sys/fs/cgroup/memory.max", "max\n");
    Write("sys/fs/cgroup/box/memory.max", "536870912\n");
    EXPECT_EQ(CgroupLimit(), 512 * MB);
}

// In v1 the group path comes from the line naming the memory controller; the expected result is
// the group's 2 GiB, not the root's value near 2^63.
TEST_F(FakeRoot, CgroupV1MemoryHierarchyBesideOthers)
{
    Write("proc/self/cgroup", "9:name=systemd:/\n4:memory:/process_api/abc\n1:cpu:/\n0::/\n");
    Write("sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n");
    Write("sys/fs/cgroup/memory/process_api/abc/memory.limit_in_bytes", "2147483648\n");
    Write("sys/fs/cgroup/cpu/memory.limit_in_bytes", "1024\n"); // not the memory hierarchy
    EXPECT_EQ(CgroupLimit(), 2 * GB);
}

// Missing files, a value with trailing letters and one beyond uint64_t each give kNoLimit, not
// zero or a partial number.
TEST_F(FakeRoot, NoCgroupOrUnreadableLimitsMeanNoLimit)
{
    EXPECT_EQ(CgroupLimit(), kNoLimit) << "no files at all";
    Write("proc/self/cgroup", "0::/box\n");
    Write("sys/fs/cgroup/box/memory.max", "12abc\n");
    EXPECT_EQ(CgroupLimit(), kNoLimit) << "not a count";
    Write("sys/fs/cgroup/box/memory.max", "99999999999999999999999\n");
    EXPECT_EQ(CgroupLimit(), kNoLimit) << "beyond 64 bits";
}

#endif

// Reads the running test process itself, so only relations that hold on any machine are checked.
TEST(MemoryFacts, TheRealProcessHasMappedSomething)
{
    const TMemoryFacts facts = ReadMemoryFacts();
    EXPECT_GT(facts.physicalBytes, 0u);
    // Expected strictly below physical memory, as the table rows subtract what is resident and a
    // headroom.
    EXPECT_LT(StorageLimitBytes(), facts.physicalBytes);
#ifdef __linux__
    // On Linux the address space mapped is expected to cover at least the resident part.
    EXPECT_GT(facts.residentInUse, 0u);
    EXPECT_GE(facts.addressSpaceInUse, facts.residentInUse);
#endif
}

} // namespace
