/*
 * Returns the machine's physical memory in bytes, or UINT64_MAX when it cannot be learned, so that
 * no limit then applies.
 */
#include "storage_limit.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

uint64_t StorageLimitBytes()
{
#ifdef _WIN32
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx requires dwLength to be set to the structure's size before the call.
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status) || status.ullTotalPhys == 0)
        return UINT64_MAX;
    return status.ullTotalPhys;
#else
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return UINT64_MAX;
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
#endif
}
