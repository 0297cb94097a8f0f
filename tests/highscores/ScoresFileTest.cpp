// The bytes of scores.dat and its checksum: layout, cut-off files, overflow.
#include <climits>
#include <gtest/gtest.h>

#include "ScoresFile.h"
#include "ScoresFixture.h"

namespace {
// Row 10 stays empty, as a reset leaves it when it starts from an empty table.
ScoreTable ResetTable()
{
    ScoreTable t;
    for (int i = 0; i < 10; ++i)
        t[i] = {"No One", 0};
    return t;
}
} // namespace

TEST(ScoresFile, ResetTableIsThe130ByteFileEndingInF613)
{
    const auto bytes = ScoresFile::Encode(ResetTable());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, ResetFile());
    // The letters of "No One" add up to 511, and ten rows make 5110. That is 0x13F6, stored with
    // the low byte first as F6 13 00 00.
    EXPECT_EQ(ScoresFile::Checksum(ResetTable()), 5110);
    EXPECT_EQ(ScoresFile::Checksum(ScoreTable{}), 0);
}

TEST(ScoresFile, NamesCountAndTravelByTheirWindows1252Codes)
{
    ScoreTable t;
    t[0] = {"é€", -5}; // 233 + 128
    t[10] = {"ignored", 1000};
    EXPECT_EQ(ScoresFile::Checksum(t), 233 + 128 - 5);
    const auto bytes = ScoresFile::Encode(t);
    ASSERT_TRUE(bytes);
    // In the file each of the two characters takes one byte, so the record is 2 + 2 + 4 = 8 bytes
    // long, although the name is longer in memory.
    EXPECT_EQ(bytes->substr(0, 8), Record("\xE9\x80", -5));
    // Row 10 comes back as well: it is stored like the others and merely left out of the sum.
    EXPECT_EQ(ScoresFile::Decode(*bytes).table, t);
}

TEST(ScoresFile, EveryByteOfANameComesBackAsItWasStored)
{
    std::string name;
    // Includes the zero byte and the codes that Windows-1252 leaves unassigned. They too must come
    // back unchanged.
    for (int b = 0; b < 256; ++b)
        name += static_cast<char>(b);
    std::string file = Record(name, 7);
    for (int i = 1; i < 11; ++i)
        file += Record("", 0);
    // Decode hands over the stored checksum without comparing it, so a 0 does no harm here.
    const ScoresFile::Decoded d = ScoresFile::Decode(file + Int32(0));
    const auto again = ScoresFile::Encode(d.table);
    ASSERT_TRUE(again);
    // The comparison ends before the checksum, because Encode works out its own and does not
    // repeat the 0.
    EXPECT_EQ(again->substr(0, file.size()), file);
}

TEST(ScoresFile, OverflowAndUncountableNamesAreErrorsNotWrapArounds)
{
    struct Case {
        const char* what;
        std::vector<ScoreEntry> rows;
        std::optional<int32_t> sum;
    };
    // The running sum has to stay in range after every step: INT_MAX, then 1, then -2 would end in
    // range but is refused at the second row. INT_MAX - 1, then -10, then 11 ends exactly at
    // INT_MAX and is accepted. For names the limit is 32767 characters.
    const Case cases[] = {
        {"top of the range", {{"", INT_MAX}}, INT_MAX},
        {"one past the top", {{"", INT_MAX}, {"A", 0}}, std::nullopt},
        {"under the bottom", {{"", INT_MIN}, {"", -1}}, std::nullopt},
        {"back in range after a peak is still an overflow", {{"", INT_MAX}, {"", 1}, {"", -2}}, std::nullopt},
        {"up and down within range", {{"", INT_MAX - 1}, {"", -10}, {"", 11}}, INT_MAX},
        {"longest countable name", {{std::string(32767, 'a'), 0}}, 32767 * 97},
        {"one character too many", {{std::string(32768, 'a'), 0}}, std::nullopt},
    };
    for (const Case& c : cases) {
        ScoreTable t;
        std::copy(c.rows.begin(), c.rows.end(), t.begin());
        EXPECT_EQ(ScoresFile::Checksum(t), c.sum) << c.what;
        // Encode gives no bytes when there is no checksum, so a table that cannot be summed does
        // not reach the file.
        EXPECT_EQ(ScoresFile::Encode(t).has_value(), c.sum.has_value()) << c.what;
    }
    ScoreTable rowTen;
    // Both the name and the score would be refused in a counted row.
    rowTen[10] = {std::string(40000, 'z'), INT_MAX};
    EXPECT_EQ(ScoresFile::Checksum(rowTen), 0) << "row 10 is never counted";
}

TEST(ScoresFile, FieldsPastTheEndOrCutOffReadAsEmpty)
{
    // Row 0 takes bytes 0 to 7 and row 1 bytes 8 to 15, each with 2 bytes for the length, 2 for
    // the name and 4 for the score. Eight reset rows, an empty row 10 and the checksum follow.
    const std::string full = Record("Bo", 1000) + Record("Al", 500) + ResetRecords().substr(0, 12 * 8) + Record("", 0) + Int32(4242);
    struct Case {
        const char* what;
        size_t length;
        std::string name0, name1;
        int32_t score1, checksum;
    };
    // A field that is cut reads as empty and not as the part that is there. At 11 bytes one letter
    // of "Al" is present, but the name is empty. At 14 bytes the name is whole, and two of the
    // four score bytes give 0.
    const Case cases[] = {
        {"whole file", full.size(), "Bo", "Al", 500, 4242},
        {"cut inside the checksum", full.size() - 1, "Bo", "Al", 500, 0},
        {"cut inside row 1's name", 8 + 3, "Bo", "", 0, 0},
        {"cut inside row 1's score", 8 + 6, "Bo", "Al", 0, 0},
        {"cut inside row 0's length", 1, "", "", 0, 0},
        {"empty", 0, "", "", 0, 0},
    };
    for (const Case& c : cases) {
        const ScoresFile::Decoded d = ScoresFile::Decode(std::string_view(full).substr(0, c.length));
        EXPECT_EQ(d.table[0].Name, c.name0) << c.what;
        EXPECT_EQ(d.table[1].Name, c.name1) << c.what;
        EXPECT_EQ(d.table[1].Score, c.score1) << c.what;
        EXPECT_EQ(d.table[10], ScoreEntry{}) << c.what;
        EXPECT_EQ(d.storedChecksum, c.checksum) << c.what;
    }
    // The checksum is found by reading past the rows, not by counting back from the end, so extra
    // bytes do not disturb it.
    EXPECT_EQ(ScoresFile::Decode(full + "tail bytes").storedChecksum, 4242);
}
