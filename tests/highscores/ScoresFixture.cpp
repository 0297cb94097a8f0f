/*
 * Builds score file contents byte by byte from little-endian integers and length-prefixed names,
 * so tests can compare them with what the program wrote. The table builders join such records and
 * end with a checksum. The remaining helpers move raw bytes to and from disk and flatten recorded
 * messages into text.
 */
#include "ScoresFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

std::string Int32(int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    return {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char((u >> 24) & 0xFF)};
}

std::string Record(const std::string& ansiName, int32_t score)
{
    const auto length = static_cast<uint16_t>(ansiName.size());
    return std::string{char(length & 0xFF), char(length >> 8)} + ansiName + Int32(score);
}

std::string ResetRecords()
{
    std::string bytes;
    // The explicit 12 is needed because the literal holds zero bytes, at which a plain C string
    // would end.
    for (int i = 0; i < 10; ++i)
        bytes += std::string("\x06\x00No One\x00\x00\x00\x00", 12);
    return bytes + std::string(6, '\0');
}

std::string AnnFirstContent()
{
    std::string content = Record("Ann", 100);
    for (int i = 1; i < 10; ++i)
        content += Record("No One", 0);
    // The checksum adds character codes and scores: "Ann" with 100 gives 385, and each "No One"
    // gives 511.
    return content + Record("", 0) + Int32(65 + 110 + 110 + 100 + 9 * 511);
}

std::string ResetFile() { return ResetRecords() + std::string("\xF6\x13\x00\x00", 4); }

// The standard library, not Qt, so that a folder's name keeps every byte.
std::string ReadFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

std::string Transcript(const MessageRecorder& messages)
{
    std::string text;
    for (const MsgBoxCall& call : messages.calls())
        text += call.text + (call.icon == MsgBoxIcon::Critical ? " [critical]" : "") + "\n";
    return text;
}
