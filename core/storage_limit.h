#pragma once

#include <cstdint>

// The most bytes one run may hold: the machine's physical memory. A run that
// needs more is refused before anything is allocated, so it can neither swap the
// machine to a halt nor be killed by the kernel on overcommitted memory.
uint64_t StorageLimitBytes();
