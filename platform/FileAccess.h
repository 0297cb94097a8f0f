#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

// The forms runtime's file access: binary files under file numbers, and the
// whole-file reads and writes the game's loaders and its scores file make.
// Paths are the program's, written with backslashes (NativePath), and are opened
// by their bytes as they stand. Every failure throws FileError with errno's words.

// The lowest file number (1 to 255) that no open file uses.
int16_t FreeFile();

// The file's length in bytes, taken without opening it.
int32_t FileLen(const std::string& path);

// Opens the file for reading from its first byte under a free file number.
void OpenForBinaryRead(const std::string& path, int16_t fileNumber);

// Reads up to size bytes from the file's position on; past the end the buffer keeps what it held.
void GetBytes(int16_t fileNumber, char* buffer, size_t size);

// Closes the file; its number is free again even when the system reports a failure.
void Close(int16_t fileNumber);

// The file's first `limit` bytes, or all of a shorter file.
std::string ReadFileStart(const std::string& path, size_t limit = std::numeric_limits<size_t>::max());

// Opens the file for reading and writing without shortening it (a missing one is
// created, empty) and answers its first `limit` bytes. A file that may be read
// but not written is read all the same.
std::string ReadOrCreate(const std::string& path, size_t limit);

// Writes `content` over the file from its first byte without shortening it (a
// missing file is created), so that its old bytes beyond that length stay.
// Where the file is the user's own with a single name, the new file is completed
// beside it and renamed over it, so that a failure cannot leave it half written;
// elsewhere, or when there is no room for that copy, it is written in place.
void WriteFromStart(const std::string& path, const std::string& content);
