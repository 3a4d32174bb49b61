#pragma once

#include <cstdint>

// What bounds the memory of this process, in bytes. kNoLimit where there is no
// bound or it is unknown.
inline constexpr uint64_t kNoLimit = UINT64_MAX;

struct TMemoryFacts {
    uint64_t physicalBytes = kNoLimit;     // the machine's memory
    uint64_t cgroupLimitBytes = kNoLimit;  // the least memory limit of the process's control groups
    uint64_t addressSpaceLimit = kNoLimit; // RLIMIT_AS
    uint64_t dataLimit = kNoLimit;         // RLIMIT_DATA
    uint64_t residentInUse = 0;            // what the process holds in memory already
    uint64_t addressSpaceInUse = 0;        // what it has mapped already
    uint64_t dataInUse = 0;                // of that, its private writable memory
};

// The most bytes a run may take: the least of what the physical memory, the
// control group's limit and the address-space and data limits leave free once
// what the process uses already and `headroom` more are taken off. The headroom
// stays free for the program itself: its libraries load more code and allocate
// while it works.
uint64_t StorageLimitFor(const TMemoryFacts& facts, uint64_t headroom);

// Room left under the rlimits for a console program and for the window, as
// measured on this program (the window loads Qt and its plugins after start,
// and the painting of a chart allocates).
inline constexpr uint64_t kConsoleHeadroom = uint64_t{64} << 20;
inline constexpr uint64_t kWindowHeadroom = uint64_t{256} << 20;

// StorageLimitFor the facts of this process and machine, now.
uint64_t StorageLimitBytes(uint64_t headroom = kConsoleHeadroom);
