#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ScoreEntry.h"

// The bytes of scores.dat: eleven records (2-byte length, the name in
// Windows-1252, 4-byte score, little-endian) and then a 4-byte checksum.
// Plain C++ with no toolkit, so that the fuzzer builds it on its own.
namespace ScoresFile {

// The longest name the checksum can count: its character count is 16-bit signed.
inline constexpr int MaxNameLength = 32767;
// The most bytes a load ever needs: eleven records of the longest names the length can hold, and the checksum.
inline constexpr size_t MaxReadLength = 11 * (2 + 65535 + 4) + 4;

struct Decoded {
    ScoreTable table;
    int32_t storedChecksum = 0;
};

// Reads the records and the checksum; a field that the bytes hold only in part,
// or not at all, reads as an empty name or 0, as do all fields after it.
Decoded Decode(std::string_view bytes);

// The sum of rows 0 to 9: each name's character codes, then its score.
// nullopt when an addition leaves the 32-bit signed range or a name is too long to count.
std::optional<int32_t> Checksum(const ScoreTable& table);

// The records and the checksum; nullopt when the checksum overflows or a name is too long to write.
std::optional<std::string> Encode(const ScoreTable& table);

} // namespace ScoresFile
