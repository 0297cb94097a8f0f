#include "ResidentMemory.h"

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

ResidentMemory::ResidentMemory()
    : fd_(::open("/proc/self/statm", O_RDONLY | O_CLOEXEC)), pageSize_(::sysconf(_SC_PAGESIZE))
{
}

ResidentMemory::~ResidentMemory()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int64_t ResidentMemory::bytes() const
{
    // Reading from offset 0 each time makes the kernel fill the file afresh without reopening it.
    char text[128];
    const ssize_t length = fd_ < 0 ? -1 : ::pread(fd_, text, sizeof text - 1, 0);
    if (length <= 0)
        return -1;
    text[length] = '\0';
    // The first field is the total size; the second the resident pages.
    char* rest = nullptr;
    std::strtoll(text, &rest, 10);
    const long long pages = std::strtoll(rest, nullptr, 10);
    return pages * pageSize_;
}
