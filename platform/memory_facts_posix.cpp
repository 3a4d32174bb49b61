// The memory facts on a POSIX system. Linux also tells the control groups'
// limits and the process's mapped size under /proc and /sys/fs/cgroup; other
// systems leave those facts at their defaults.
#include "memory_facts.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

uint64_t PhysicalBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return kNoLimit;
    const auto p = static_cast<uint64_t>(pages), size = static_cast<uint64_t>(pageSize);
    return p > kNoLimit / size ? kNoLimit : p * size;
}

uint64_t SoftLimit(int resource)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kNoLimit;
    return static_cast<uint64_t>(limit.rlim_cur);
}

// A limit file holds a count of bytes, or "max" for none. cgroup v1 writes its
// "none" as a huge count, which the least of the limits leaves out anyway.
uint64_t ReadLimitFile(const std::string& path)
{
    std::ifstream file(path);
    std::string text;
    if (!(file >> text) || text == "max")
        return kNoLimit;
    uint64_t bytes = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return kNoLimit;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (bytes > (kNoLimit - digit) / 10)
            return kNoLimit;
        bytes = bytes * 10 + digit;
    }
    return bytes;
}

// The least limit of the group and of every group above it (a parent's limit
// binds its children too).
uint64_t LeastLimitUpFrom(const std::string& mount, std::string group, const std::string& fileName)
{
    uint64_t least = kNoLimit;
    while (true) {
        least = std::min(least, ReadLimitFile(mount + group + "/" + fileName));
        if (group.empty() || group == "/")
            break;
        const auto slash = group.find_last_of('/');
        group = slash == std::string::npos ? std::string() : group.substr(0, slash);
    }
    return least;
}

// /proc/self/cgroup lists one "id:controllers:path" line per hierarchy; the v2
// hierarchy has id 0 and no controllers, v1's memory hierarchy names "memory".
uint64_t CgroupLimit(const std::string& root)
{
    std::ifstream list(root + "proc/self/cgroup");
    uint64_t least = kNoLimit;
    std::string line;
    while (std::getline(list, line)) {
        const auto first = line.find(':');
        const auto second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string group = line.substr(second + 1);
        std::stringstream names(controllers);
        bool memory = false;
        for (std::string name; std::getline(names, name, ',');)
            memory = memory || name == "memory";
        if (line.compare(0, first, "0") == 0 && controllers.empty())
            least = std::min(least, LeastLimitUpFrom(root + "sys/fs/cgroup", group, "memory.max"));
        else if (memory)
            least = std::min(least, LeastLimitUpFrom(root + "sys/fs/cgroup/memory", group, "memory.limit_in_bytes"));
    }
    return least;
}

// /proc/self/statm: mapped pages, resident pages, ..., private data (and stack) pages sixth.
void ReadMappedSize(const std::string& root, TMemoryFacts& facts)
{
    std::ifstream statm(root + "proc/self/statm");
    uint64_t size = 0, resident = 0, shared = 0, text = 0, library = 0, data = 0;
    if (!(statm >> size >> resident >> shared >> text >> library >> data))
        return;
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pageSize <= 0)
        return;
    facts.residentInUse = resident * static_cast<uint64_t>(pageSize);
    facts.addressSpaceInUse = size * static_cast<uint64_t>(pageSize);
    facts.dataInUse = data * static_cast<uint64_t>(pageSize);
}

} // namespace

TMemoryFacts ReadMemoryFacts(const std::string& rootPath)
{
    const std::string root = rootPath.empty() || rootPath.back() == '/' ? rootPath : rootPath + "/";
    TMemoryFacts facts;
    facts.physicalBytes = PhysicalBytes();
    facts.cgroupLimitBytes = CgroupLimit(root);
    facts.addressSpaceLimit = SoftLimit(RLIMIT_AS);
    facts.dataLimit = SoftLimit(RLIMIT_DATA);
    ReadMappedSize(root, facts);
    return facts;
}
