// A save or a load that fails shows the system's error, and never costs the last good file.
#include <QDir>
#include <climits>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "ForkedChild.h"
#include "ProgramInfo.h"
#include "ScoresFixture.h"
#include "frmHiScores.h"

namespace {
// Puts a good file on disk and the same table in memory, so a test can tell what a failed save did
// to either.
struct SaveFailure : ::testing::Test {
    ScoresFolder f;
    frmHiScores table;
    SaveFailure()
    {
        f.write(ResetFile());
        table.LoadScores();
    }
};

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would be
    // found.
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        names.push_back(name.toStdString());
    return names;
}
} // namespace

// Regression: the save needed room for a whole second copy, which a size limit refused although the
// file's own first bytes took the new content; a write past the limit must fail, not end the program.
TEST_F(SaveFailure, SizeLimitTakesEverySaveThatFitsInPlace)
{
    // The old file has 530 bytes and the new content 127. With a limit of 300 the content fits
    // although the file is longer than the limit. With 100 the write stops there, so 100 new bytes
    // are followed by the old ones.
    const std::string old = ResetFile() + std::string(400, 'T');
    const std::string content = AnnFirstContent();
    const struct {
        rlim_t limit;
        std::string messages;
        std::string bytes;
    } cases[] = {
        {300, "", content + old.substr(content.size())},
        {100, "File too large\r\nError Number: 27\n", content.substr(0, 100) + old.substr(100)},
    };
    for (const auto& c : cases) {
        f.write(old);
        // The limit applies to the whole process, and an ordinary process cannot raise its hard
        // limit again, so it is set in a child. The child's table and messages are its own as
        // well, so the next case starts from the reset table here.
        const ChildOutcome child = RunInChild([&] {
            const rlimit limit{c.limit, c.limit};
            setrlimit(RLIMIT_FSIZE, &limit);
            InputRecorder input({"Ann"});
            table.NewHighScore(100);
            // The report carries the result back as text, because changes to memory in the child
            // are not seen by the parent.
            return Transcript(f.messages) + table.Scores[0].Name + " " + std::to_string(table.Scores[0].Score);
        });
        // Going past the limit raises a signal that ends a process by default, so finishing shows
        // that the game lives through it and gets an error instead.
        EXPECT_TRUE(child.finished()) << c.limit << ": the game ended, signal " << child.signal;
        EXPECT_EQ(child.report, c.messages + "Ann 100") << c.limit << ": the table in memory goes on";
        EXPECT_EQ(f.bytes(), c.bytes) << c.limit;
        EXPECT_EQ(FolderEntries(f.folder.path()), std::vector<std::string>{"scores.dat"}) << "no temporary file is left";
    }
}

TEST_F(SaveFailure, ChecksumOverflowCannotBeSaved)
{
    // The score alone fills the range, and the letters of the name push the sum over it. The save
    // reports this and leaves the file as it was.
    table.Scores[0] = {"Max", INT_MAX};
    table.SaveScores();
    EXPECT_EQ(f.messages.texts(), std::vector<std::string>{"Value too large for defined data type\r\nError Number: 75"});
    EXPECT_EQ(f.bytes(), ResetFile());
}

TEST_F(SaveFailure, EverySaveOfAResetIntoAFolderComplains)
{
    // A folder takes the place of the file, so opening it for writing fails each time. The reset
    // does not stop at the first failure: its ten saves give ten messages.
    QDir().remove(QString::fromStdString(f.scoresPath()));
    QDir().mkdir(QString::fromStdString(f.scoresPath()));
    table.mnuReset_Click();
    EXPECT_EQ(f.messages.texts(), std::vector<std::string>(10, "Is a directory\r\nError Number: 21"));
    EXPECT_TRUE(QDir(QString::fromStdString(f.scoresPath())).exists());
}

TEST_F(SaveFailure, SaveIntoAMissingFolderComplains)
{
    // The program now looks in a folder that does not exist, while the good file stays where it
    // was and can be compared afterwards.
    SetAppPathForTesting(f.folder.file("gone"));
    InputRecorder input({"Ann"});
    table.NewHighScore(5);
    EXPECT_EQ(f.messages.texts(), std::vector<std::string>{"No such file or directory\r\nError Number: 2"});
    EXPECT_EQ(f.bytes(), ResetFile());
}

// Has no fixture, because SaveFailure would write and load a good file before the test could set
// up its case.
TEST(LoadFailure, FileThatCannotBeOpenedLeavesTheResetTableAndOneMessage)
{
    struct Case {
        const char* what;
        bool folderForFile;
        std::string message;
    };
    const Case cases[] = {
        {"scores.dat is a folder", true, "Is a directory\r\nError Number: 21"},
        {"the program's folder is missing", false, "No such file or directory\r\nError Number: 2"},
    };
    for (const Case& c : cases) {
        ScoresFolder f;
        if (c.folderForFile)
            QDir().mkdir(QString::fromStdString(f.scoresPath()));
        else
            SetAppPathForTesting(f.folder.file("gone"));
        frmHiScores table;
        // A reset fills just rows 0 to 9, so this entry shows whether the failed load cleared the
        // table first.
        table.Scores[10] = {"stale", 9};
        table.LoadScores();
        EXPECT_EQ(f.messages.texts(), std::vector<std::string>{c.message}) << c.what;
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(table.Scores[i], (ScoreEntry{"No One", 0})) << c.what << " row " << i;
        EXPECT_EQ(table.Scores[10], ScoreEntry{}) << c.what;
    }
}
