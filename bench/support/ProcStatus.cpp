/*
 * Scans the kernel's status text for one named field and returns its number; the public functions
 * differ only in the field they ask for.
 */
#include "ProcStatus.h"

#include <cstdio>
#include <cstring>

namespace {
int64_t StatusField(const char* name)
{
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file)
        return -1;
    char line[256];
    int64_t value = -1;
    const size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, file)) {
        // The colon has to follow the name directly, so a longer field name with the same
        // beginning does not match.
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            long long kib = -1;
            std::sscanf(line + length + 1, "%lld", &kib);
            value = kib;
            break;
        }
    }
    std::fclose(file);
    return value;
}
} // namespace

int64_t ResidentKiB() { return StatusField("VmRSS"); }
int64_t PeakResidentKiB() { return StatusField("VmHWM"); }
int64_t PeakAddressSpaceKiB() { return StatusField("VmPeak"); }
