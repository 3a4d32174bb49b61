/*
 * Applies the headroom to this process's memory facts as the system reports them.
 */
#include "memory_facts.h"
#include "storage_limit.h"

uint64_t StorageLimitBytes(uint64_t headroom)
{
    return StorageLimitFor(ReadMemoryFacts(), headroom);
}
