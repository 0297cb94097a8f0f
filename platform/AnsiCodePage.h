#pragma once
#include <string>
#include <string_view>

// The system's ANSI code page is Windows-1252 on every build: names keep the
// same bytes and the same checksum wherever the game runs.

// What a character that the page lacks, or a broken UTF-8 sequence, becomes.
inline constexpr char AnsiReplacement = '?';

// UTF-8 text to Windows-1252 bytes, one byte per character.
std::string Utf8ToAnsi(std::string_view utf8);
// Windows-1252 bytes to UTF-8 text; every byte has a character.
std::string AnsiToUtf8(std::string_view ansi);
