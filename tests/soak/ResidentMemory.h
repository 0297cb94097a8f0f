#pragma once
#include <cstdint>

// The process's resident memory, read from /proc/self/statm; cheap enough to read at every tick.
class ResidentMemory {
public:
    ResidentMemory();
    ~ResidentMemory();
    ResidentMemory(const ResidentMemory&) = delete;
    ResidentMemory& operator=(const ResidentMemory&) = delete;

    // Bytes resident now, or -1 when the file cannot be read.
    int64_t bytes() const;

private:
    int fd_;
    int64_t pageSize_;
};
