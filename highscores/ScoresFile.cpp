/*
 * Turns a score table into the bytes of scores.dat and back. Decoding moves one cursor through the
 * bytes and does not fail: when they run out, the remaining fields come back empty or zero, and
 * judging the stored checksum is left to the caller. Encoding works out the checksum first and
 * gives up before it builds anything when there is none. The checksum counts a name's Windows-1252
 * bytes, not its UTF-8 ones.
 */
#include "ScoresFile.h"

#include "AnsiCodePage.h"

namespace ScoresFile {
namespace {
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    // Once a field runs past the end, every later field reads as past the end too.
    bool take(size_t count, std::string_view& field)
    {
        // pos_ never passes the size, so this subtraction cannot wrap, whereas pos_ + count could
        // for a huge count.
        if (ended_ || bytes_.size() - pos_ < count) {
            ended_ = true;
            return false;
        }
        field = bytes_.substr(pos_, count);
        pos_ += count;
        return true;
    }

    uint32_t number(size_t width)
    {
        std::string_view field;
        if (!take(width, field))
            return 0;
        uint32_t value = 0;
        // The lowest byte is stored first, so the loop starts at the last one: 2C 01 gives 0x01,
        // then 0x012C, which is 300.
        for (size_t i = width; i-- > 0;)
            value = (value << 8) | static_cast<unsigned char>(field[i]);
        return value;
    }

    std::string name()
    {
        const size_t length = number(2);
        std::string_view field;
        if (!take(length, field))
            return {};
        return AnsiToUtf8(field);
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
    bool ended_ = false;
};

void putNumber(std::string& out, uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}
} // namespace

Decoded Decode(std::string_view bytes)
{
    Decoded d;
    Reader reader(bytes);
    for (ScoreEntry& row : d.table) {
        row.Name = reader.name();
        row.Score = static_cast<int32_t>(reader.number(4));
    }
    d.storedChecksum = static_cast<int32_t>(reader.number(4));
    return d;
}

std::optional<int32_t> Checksum(const ScoreTable& table)
{
    int32_t sum = 0;
    // Row 10 is left out. A row "A" with score 100 adds 65 + 100 = 165.
    for (size_t row = 0; row < 10; ++row) {
        const std::string ansi = Utf8ToAnsi(table[row].Name);
        if (ansi.size() > MaxNameLength)
            return std::nullopt;
        for (const char c : ansi)
            if (__builtin_add_overflow(sum, int32_t(static_cast<unsigned char>(c)), &sum))
                return std::nullopt;
        if (__builtin_add_overflow(sum, table[row].Score, &sum))
            return std::nullopt;
    }
    return sum;
}

std::optional<std::string> Encode(const ScoreTable& table)
{
    const std::optional<int32_t> checksum = Checksum(table);
    if (!checksum)
        return std::nullopt;
    std::string out;
    for (const ScoreEntry& row : table) {
        const std::string ansi = Utf8ToAnsi(row.Name);
        // Checksum has already limited rows 0 to 9, but row 10 is written too and must fit the
        // 2-byte length.
        if (ansi.size() > 0xFFFF)
            return std::nullopt;
        putNumber(out, static_cast<uint32_t>(ansi.size()), 2);
        out += ansi;
        putNumber(out, static_cast<uint32_t>(row.Score), 4);
    }
    putNumber(out, static_cast<uint32_t>(*checksum), 4);
    return out;
}

} // namespace ScoresFile
