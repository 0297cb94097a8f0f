#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "Gdi.h"
#include "ResidentMemory.h"

// Holds what was alive at the end of start-up, the live drawing contexts and bitmaps, the resident
// memory and the messages shown so far, and tells when any of them has grown since.
class GrowthWatch {
public:
    // What the allocator may add to the resident set without it counting as growth.
    static constexpr int64_t MemorySlack = 2 * 1024 * 1024;
    // AddressSanitizer holds freed memory back on purpose, so the resident set says nothing there.
    static const bool MemoryIsMeaningful;

    void start(size_t messagesShown);
    bool started() const { return started_; }
    // In words, what has grown, or empty.
    std::string grown(size_t messagesShown, const std::string& lastMessage);
    int64_t peakMemoryGrowth() const { return peakGrowth_; }

private:
    ResidentMemory memory_;
    bool started_ = false;
    GdiCounts gdi_{};
    int64_t bytes_ = 0;
    size_t messages_ = 0;
    int64_t peakGrowth_ = 0;
};
