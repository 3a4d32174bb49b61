#pragma once

#include <string>

#include "storage_limit.h"

// Reads the memory facts of this process from the system. The control-group
// files are looked up below `root` ("/" on a running system; a test passes a
// directory holding a fake proc/self/cgroup and sys/fs/cgroup tree). Facts that
// cannot be read stay at their defaults.
TMemoryFacts ReadMemoryFacts(const std::string& root = "/");
