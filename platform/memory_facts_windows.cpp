// The memory facts on Windows: the physical memory. (Job-object limits are not
// read yet.)
#include "memory_facts.h"

#include <windows.h>

TMemoryFacts ReadMemoryFacts(const std::string& /*root*/)
{
    TMemoryFacts facts;
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status) && status.ullTotalPhys != 0)
        facts.physicalBytes = status.ullTotalPhys;
    return facts;
}
