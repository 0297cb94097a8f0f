// Names go to and from the scores file as Windows-1252, byte for byte as Windows and ICU read it.
#include <QStringDecoder>
#include <gtest/gtest.h>

#include "AnsiCodePage.h"

TEST(AnsiCodePage, EveryByteDecodesAsIcuReadsWindows1252)
{
    QStringDecoder icu("windows-1252");
    ASSERT_TRUE(icu.isValid()) << "Qt was built without its ICU codecs";
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QString expected = icu.decode(QByteArrayView(&byte, 1));
        EXPECT_EQ(QString::fromStdString(AnsiToUtf8(std::string(1, byte))), expected) << "byte " << b;
    }
}

TEST(AnsiCodePage, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
}

TEST(AnsiCodePage, CharactersThePageLacksBecomeOneQuestionMarkEach)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Zoë € ™", "Zo\xEB \x80 \x99"},
        {"Łódź", "?\xF3" "d?"},          // Ł and ź are not in the page
        {"日本", "??"},
        {"😀x", "?x"},                   // beyond the basic plane: still one character
        {"\xC2\x80", "?"},               // U+0080 has no byte: 0x80 is the euro sign
        {"\xC2\x81", "\x81"},            // an undefined byte's C1 control goes back to it
        {"a\xFF" "b", "a?b"},            // not UTF-8
        {"\xE2\x82", "??"},              // cut off inside a character
        {"\xC0\xAF", "??"},              // an overlong slash
        {"\xED\xA0\x80", "???"},         // a surrogate
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [utf8, ansi] : cases)
        EXPECT_EQ(Utf8ToAnsi(utf8), ansi) << utf8;
}

TEST(AnsiCodePage, ReplacedTextIsStableOnceStored)
{
    for (const std::string name : {"Łódź", "日本語 ok", "a\xFF\xFE"}) {
        const std::string stored = AnsiToUtf8(Utf8ToAnsi(name));
        EXPECT_EQ(AnsiToUtf8(Utf8ToAnsi(stored)), stored) << name;
    }
}
