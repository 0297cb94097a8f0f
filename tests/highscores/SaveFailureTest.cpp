// A save or a load that fails shows the system's error, and never costs the last good file.
#include <QDir>
#include <climits>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "ProgramInfo.h"
#include "ScoresFixture.h"
#include "frmHiScores.h"

namespace {
struct SaveFailure : ::testing::Test {
    ScoresFolder f;
    frmHiScores table;
    SaveFailure()
    {
        f.write(ResetFile());
        table.LoadScores();
    }
};

// Writes past `limit` bytes fail with EFBIG while this lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = old_;
        lower.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        names.push_back(name.toStdString());
    return names;
}
} // namespace

// Regression: QSaveFile::commit() renamed a temporary file whose flush had failed.
TEST_F(SaveFailure, InterruptedWriteLeavesTheOldFileWhole)
{
    const std::string old = ResetFile() + std::string(4000, 'T');
    f.write(old);
    {
        FileSizeLimit limit(1000);
        InputRecorder input({"Ann"});
        table.NewHighScore(100);
    }
    ASSERT_EQ(f.messages.texts(), std::vector<std::string>{"File too large\r\nError Number: 27"});
    EXPECT_EQ(f.messages.calls()[0].icon, MsgBoxIcon::None);
    EXPECT_EQ(f.bytes(), old);
    EXPECT_EQ(FolderEntries(f.folder.path()), std::vector<std::string>{"scores.dat"}) << "no temporary file is left";
    EXPECT_EQ(table.Scores[0], (ScoreEntry{"Ann", 100})) << "the table in memory goes on";
}

TEST_F(SaveFailure, ChecksumOverflowCannotBeSaved)
{
    table.Scores[0] = {"Max", INT_MAX};
    table.SaveScores();
    EXPECT_EQ(f.messages.texts(), std::vector<std::string>{"Value too large for defined data type\r\nError Number: 75"});
    EXPECT_EQ(f.bytes(), ResetFile());
}

TEST_F(SaveFailure, EverySaveOfAResetIntoAFolderComplains)
{
    QDir().remove(QString::fromStdString(f.scoresPath()));
    QDir().mkdir(QString::fromStdString(f.scoresPath()));
    table.mnuReset_Click();
    EXPECT_EQ(f.messages.texts(), std::vector<std::string>(10, "Is a directory\r\nError Number: 21"));
    EXPECT_TRUE(QDir(QString::fromStdString(f.scoresPath())).exists());
}

TEST_F(SaveFailure, SaveIntoAMissingFolderComplains)
{
    SetAppPathForTesting(f.folder.file("gone"));
    InputRecorder input({"Ann"});
    table.NewHighScore(5);
    EXPECT_EQ(f.messages.texts(), std::vector<std::string>{"No such file or directory\r\nError Number: 2"});
    EXPECT_EQ(f.bytes(), ResetFile());
}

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
        table.Scores[10] = {"stale", 9};
        table.LoadScores();
        EXPECT_EQ(f.messages.texts(), std::vector<std::string>{c.message}) << c.what;
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(table.Scores[i], (ScoreEntry{"No One", 0})) << c.what << " row " << i;
        EXPECT_EQ(table.Scores[10], ScoreEntry{}) << c.what;
    }
}
