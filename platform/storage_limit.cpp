#include "storage_limit.h"

#include <algorithm>

namespace {

// What a limit leaves for a run once what is in use and the headroom are taken off.
uint64_t LeftUnder(uint64_t limit, uint64_t inUse, uint64_t headroom)
{
    if (limit == kNoLimit)
        return kNoLimit;
    const uint64_t taken = inUse > kNoLimit - headroom ? kNoLimit : inUse + headroom;
    return limit > taken ? limit - taken : 0;
}

} // namespace

uint64_t StorageLimitFor(const TMemoryFacts& facts, uint64_t headroom)
{
    return std::min({LeftUnder(facts.physicalBytes, facts.residentInUse, headroom),
                     LeftUnder(facts.cgroupLimitBytes, facts.residentInUse, headroom),
                     LeftUnder(facts.addressSpaceLimit, facts.addressSpaceInUse, headroom),
                     LeftUnder(facts.dataLimit, facts.dataInUse, headroom)});
}
