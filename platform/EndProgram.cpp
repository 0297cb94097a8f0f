/*
 * Keeps cleanups under rising ids and, at the program's end, runs them newest first.
 */
#include "EndProgram.h"

#include <cstdio>
#include <map>
#include <unistd.h>

namespace {
std::map<int, std::function<void()>> cleanups;
int nextId = 1;
std::function<void()> handler;
} // namespace

int AtProgramEnd(std::function<void()> cleanup)
{
    const int id = nextId++;
    cleanups.emplace(id, std::move(cleanup));
    return id;
}

void RemoveAtProgramEnd(int id) { cleanups.erase(id); }

void SetEndProgramHandler(std::function<void()> h) { handler = std::move(h); }

void EndProgram()
{
    if (handler) {
        handler();
    }
    // Moved out first, so a cleanup that calls RemoveAtProgramEnd cannot erase from the map being
    // walked.
    auto pending = std::move(cleanups);
    cleanups.clear();
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        it->second();
    // _exit does not flush stdio's buffers.
    std::fflush(nullptr);
    _exit(0);
}
