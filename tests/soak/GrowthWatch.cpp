/*
 * Compares the present counts and memory with the baseline taken by start(), and words each
 * difference. Until start() has run, grown() reports nothing. Growth is measured from that
 * baseline, not from the previous call, so a slow leak adds up.
 */
#include "GrowthWatch.h"

#include <algorithm>
#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
const bool GrowthWatch::MemoryIsMeaningful = false;
#else
const bool GrowthWatch::MemoryIsMeaningful = true;
#endif

void GrowthWatch::start(size_t messagesShown)
{
    gdi_ = GetGdiCounts();
    bytes_ = memory_.bytes();
    messages_ = messagesShown;
    started_ = true;
}

std::string GrowthWatch::grown(size_t messagesShown, const std::string& lastMessage)
{
    if (!started_)
        return {};
    std::ostringstream out;
    const GdiCounts gdi = GetGdiCounts();
    if (gdi.contextsAlive != gdi_.contextsAlive || gdi.bitmapsAlive != gdi_.bitmapsAlive)
        out << "live contexts and bitmaps went from " << gdi_.contextsAlive << " and " << gdi_.bitmapsAlive << " to "
            << gdi.contextsAlive << " and " << gdi.bitmapsAlive << "; ";
    if (messagesShown != messages_)
        out << "a message box said \"" << lastMessage << "\"; ";
    if (MemoryIsMeaningful) {
        const int64_t growth = memory_.bytes() - bytes_;
        // The peak is kept before the slack is applied, so growth too small to report still shows
        // in it.
        peakGrowth_ = std::max(peakGrowth_, growth);
        if (growth > MemorySlack)
            out << "resident memory grew by " << growth / 1024 << " KiB since start-up; ";
    }
    return out.str();
}
