/*
 * Converts text between UTF-8 and Windows-1252, one character at a time through its code point. A
 * table covers bytes 0x80 to 0x9F; every other byte equals its code point. Going from bytes to
 * UTF-8 and back gives the same bytes, because no two bytes share a character. The other direction
 * can lose text, as what the page lacks becomes the replacement character.
 */
#include "AnsiCodePage.h"

#include <array>
#include <cstdint>

namespace {
// 0x80 to 0x9F; the five bytes Windows leaves undefined stand for the C1 controls, as Windows and ICU map them.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t charOfByte(unsigned char b)
{
    return (b >= 0x80 && b <= 0x9F) ? kHighControls[b - 0x80] : char32_t(b);
}

char byteOfChar(char32_t c)
{
    // Code points 0x80 to 0x9F are kept out of this shortcut and looked up below: U+0081 is in the
    // table and gives byte 0x81, while U+0080 is not and gives the replacement.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c)
            return static_cast<char>(0x80 + i);
    return AnsiReplacement;
}

// Three bytes are enough, because the largest code point in the table is U+2122. The euro sign,
// U+20AC, becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A malformed sequence answers false and gives up only its first byte, so the
// text resynchronises at the next character.
bool nextChar(std::string_view s, size_t& pos, char32_t& c)
{
    const auto lead = static_cast<unsigned char>(s[pos]);
    int length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        c = lead;
        ++pos;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, min = 0x10000;
    } else {
        ++pos;
        return false;
    }
    // A sequence cut off by the end of the text is given up byte by byte, so a final E2 82 yields
    // two replacements.
    if (pos + length > s.size()) {
        ++pos;
        return false;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // min refuses a character written in more bytes than it needs: C0 80 decodes to 0, which is
    // below 0x80. Surrogates and values past U+10FFFF are refused as well.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return false;
    }
    pos += length;
    return true;
}
} // namespace

std::string Utf8ToAnsi(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    // Each turn consumes at least one byte and adds exactly one, so the loop ends and the result
    // is never longer than the input.
    while (pos < utf8.size()) {
        char32_t c = 0;
        out += nextChar(utf8, pos, c) ? byteOfChar(c) : AnsiReplacement;
    }
    return out;
}

std::string AnsiToUtf8(std::string_view ansi)
{
    std::string out;
    // Only a starting size, since a byte from 0x80 up grows to two or three.
    out.reserve(ansi.size());
    for (const char b : ansi)
        appendUtf8(out, charOfByte(static_cast<unsigned char>(b)));
    return out;
}
