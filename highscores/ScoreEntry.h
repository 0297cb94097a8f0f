#pragma once
#include <array>
#include <cstdint>
#include <string>

struct ScoreEntry {
    std::string Name; // UTF-8 in memory; Windows-1252 in the file
    int32_t Score = 0;

    bool operator==(const ScoreEntry&) const = default;
};

// Rows 0 to 9 are the table proper; row 10 only travels with loading, saving and sorting.
using ScoreTable = std::array<ScoreEntry, 11>;
