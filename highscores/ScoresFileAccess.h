#pragma once
#include <cstddef>
#include <string>

// Reading and writing scores.dat. Failures throw FileError with the system's
// own words and number.
namespace ScoresFileAccess {

// Opens the file for reading and writing without shortening it (a missing one
// is created, empty) and answers its first `limit` bytes.
std::string ReadOrCreate(const std::string& path, size_t limit);

// Gives the file `content` followed by its old bytes beyond that length, which
// is what writing in place would leave. The new file is complete on disk
// before it replaces the old one, so a failure leaves the old file as it was.
void Save(const std::string& path, const std::string& content);

} // namespace ScoresFileAccess
