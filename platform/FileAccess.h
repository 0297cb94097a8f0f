#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The forms runtime's binary file access under file numbers. Paths may be
// written with backslashes. Every failure throws FileError with errno's words.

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
