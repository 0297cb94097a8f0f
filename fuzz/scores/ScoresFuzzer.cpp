// Arbitrary bytes as scores.dat, and as a name typed at the prompt.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "AnsiCodePage.h"
#include "ScoresFile.h"

namespace {
void require(bool holds)
{
    if (!holds)
        std::abort();
}

// A table the loader takes as it stands (checksum matches and is not 0) is one it would write back byte for byte.
void checkLoaded(std::string_view bytes)
{
    const ScoresFile::Decoded stored = ScoresFile::Decode(bytes);
    const std::optional<int32_t> sum = ScoresFile::Checksum(stored.table);
    if (!sum || *sum != stored.storedChecksum || stored.storedChecksum == 0)
        return;
    const std::optional<std::string> again = ScoresFile::Encode(stored.table);
    require(again && bytes.substr(0, again->size()) == *again);
}

// Whatever is typed is kept so that the saved table passes its checksum when loaded again.
void checkTyped(std::string_view typed)
{
    ScoreTable table;
    std::string ansi = Utf8ToAnsi(typed);
    if (ansi.size() > ScoresFile::MaxNameLength)
        ansi.resize(ScoresFile::MaxNameLength);
    table[0] = {AnsiToUtf8(ansi), 1};
    require(Utf8ToAnsi(table[0].Name) == ansi);
    const std::optional<std::string> bytes = ScoresFile::Encode(table);
    require(bytes.has_value());
    const ScoresFile::Decoded loaded = ScoresFile::Decode(*bytes);
    require(loaded.table == table);
    require(ScoresFile::Checksum(loaded.table) == loaded.storedChecksum);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkLoaded(bytes);
    checkTyped(bytes);
    return 0;
}
