// Loading scores.dat at start-up: which files are taken, which are reset, what is written and shown.
#include <QFileInfo>
#include <climits>
#include <gtest/gtest.h>

#include "ScoresFixture.h"
#include "frmHiScores.h"

namespace {
const std::string kInvalid = "Invalid Scores file! Scores reset.";

// Rows "Bo" 1000, "Al" 500, an empty name with -7, then empty rows: 70 bytes.
std::string ValidRecords(const std::string& firstName = "Bo")
{
    // The first name can be replaced by another of the same length, which changes the sum but
    // keeps the rows after it at their offsets.
    std::string bytes = Record(firstName, 1000) + Record("Al", 500) + Record("", -7);
    for (int i = 3; i < 11; ++i)
        bytes += Record("", 0);
    return bytes;
}
// Letter codes and scores of the three filled rows, 1843 in total. Changing ValidRecords means
// changing this sum as well.
const int32_t kValidSum = 66 + 111 + 1000 + 65 + 108 + 500 - 7;

// Does not load in its constructor, so a test can first write the file it wants to be read.
// savedSizes gets one entry for each save and so counts the saves as well.
struct LoadScores : ::testing::Test {
    ScoresFolder f;
    frmHiScores table;
    std::vector<qint64> savedSizes;
    LoadScores()
    {
        table.AfterSave = [this] { savedSizes.push_back(QFileInfo(QString::fromStdString(f.scoresPath())).size()); };
    }
    // Stops at row 9, because a reset does not write row 10.
    void expectReset() const
    {
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(table.Scores[i], (ScoreEntry{"No One", 0})) << "row " << i;
    }
};
} // namespace

TEST_F(LoadScores, MissingOrEmptyFileGrowsSilentlyIntoTheResetFile)
{
    for (const bool empty : {false, true}) {
        ScoresFolder fresh;
        frmHiScores t;
        std::vector<qint64> sizes;
        t.AfterSave = [&] { sizes.push_back(QFileInfo(QString::fromStdString(fresh.scoresPath())).size()); };
        if (empty)
            fresh.write("");
        t.LoadScores();
        // The first save holds one "No One" row of 12 bytes, ten empty rows of 6 and the checksum
        // of 4, which is 76. Each further row gains the six letters of the name, up to 130.
        EXPECT_EQ(sizes, (std::vector<qint64>{76, 82, 88, 94, 100, 106, 112, 118, 124, 130})) << empty;
        EXPECT_EQ(fresh.bytes(), ResetFile()) << empty;
        EXPECT_TRUE(fresh.messages.calls().empty()) << empty;
    }
}

TEST_F(LoadScores, ValidFileIsTakenAsItStandsAndNotWritten)
{
    // Cuts off the empty row 10 at byte 64 and puts another in its place. The checksum stays right
    // because row 10 is not part of it, and the bytes after the checksum are ignored.
    const std::string stored = ValidRecords().substr(0, 64) + Record("Zed", 3) + Int32(kValidSum) + "tail";
    f.write(stored);
    table.LoadScores();
    EXPECT_EQ(table.Scores[0], (ScoreEntry{"Bo", 1000}));
    EXPECT_EQ(table.Scores[2], (ScoreEntry{"", -7}));
    EXPECT_EQ(table.Scores[10], (ScoreEntry{"Zed", 3})) << "row 10 is read but not counted";
    EXPECT_TRUE(savedSizes.empty());
    EXPECT_EQ(f.bytes(), stored);
    EXPECT_TRUE(f.messages.calls().empty());
    EXPECT_EQ(table.window(), nullptr) << "nothing refreshes the labels of a valid start";
}

TEST_F(LoadScores, ChangedLetterResetsSavesAndThenComplains)
{
    const std::string tail(100, 'T');
    // "Co" is one higher than "Bo" in its first letter, so the rows sum to 1844 against a stored
    // 1843. The file is 174 bytes long, so 44 of them lie beyond the 130 that the reset writes.
    const std::string stored = ValidRecords("Co") + Int32(kValidSum) + tail;
    f.write(stored);
    // Checks the order from inside the message: all ten saves are done and the file is already the
    // reset one when the user is told.
    f.messages.onMessage = [&](const MsgBoxCall&) {
        EXPECT_EQ(savedSizes.size(), 10u) << "the table is saved before the message";
        EXPECT_EQ(f.bytes().substr(0, 130), ResetFile());
    };
    table.LoadScores();
    expectReset();
    ASSERT_EQ(f.messages.calls().size(), 1u);
    EXPECT_EQ(f.messages.calls()[0].text, kInvalid);
    EXPECT_EQ(f.messages.calls()[0].icon, MsgBoxIcon::Critical);
    EXPECT_EQ(f.bytes(), ResetFile() + stored.substr(130)) << "the longer old file keeps its tail";
}

TEST_F(LoadScores, StoredChecksumZeroResetsWithoutAWord)
{
    // Rows that sum to 0 pass the comparison, so only the zero rule resets them.
    std::string rows = Record("A", -65);
    for (int i = 1; i < 11; ++i)
        rows += Record("", 0);
    f.write(rows + Int32(0));
    table.LoadScores();
    expectReset();
    EXPECT_TRUE(f.messages.calls().empty());
    EXPECT_EQ(f.bytes(), ResetFile());
}

TEST_F(LoadScores, ResetRowsWithChecksumZeroComplainOnceAndResetTwice)
{
    // The rows sum to 5110 and the stored value is 0, so both rules apply. The mismatch resets
    // with a message and the zero rule resets once more in silence, which makes two times ten
    // saves.
    f.write(ResetRecords() + Int32(0));
    table.LoadScores();
    expectReset();
    EXPECT_EQ(f.messages.texts(), std::vector<std::string>{kInvalid});
    EXPECT_EQ(savedSizes.size(), 20u);
    EXPECT_EQ(f.bytes(), ResetFile());
}

TEST_F(LoadScores, HostileFilesAreResetNotFatal)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string rest;
    for (int i = 1; i < 11; ++i)
        rest += Record("", 0);
    // The first case stores the value that the sum would wrap round to: INT_MAX + 65 becomes
    // INT_MIN + 64, so wrapping arithmetic would accept the file. The second has a length that
    // fits its two bytes but is above 32767. The third promises 65535 bytes and has 3. The last
    // has 3 of the 4 checksum bytes, which reads as 0.
    const Case cases[] = {
        {"sum overflows", Record("", INT_MAX) + Record("A", 0) + rest.substr(6) + Int32(INT_MIN + 64)},
        {"name too long to count", Record(std::string(40000, 'a'), 0) + rest + Int32(40000 * 97 % 65536)},
        {"length beyond the end", std::string("\xFF\xFF", 2) + "abc"},
        {"cut inside the checksum", ValidRecords() + Int32(kValidSum).substr(0, 3)},
    };
    for (const Case& c : cases) {
        ScoresFolder hostile;
        frmHiScores t;
        hostile.write(c.bytes);
        t.LoadScores();
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(t.Scores[i], (ScoreEntry{"No One", 0})) << c.what << " row " << i;
        // Just the first 130 bytes are compared, because a longer file keeps its old end after a
        // save.
        EXPECT_EQ(hostile.bytes().substr(0, 130), ResetFile()) << c.what;
    }
}
