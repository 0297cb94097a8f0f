// A scores file shared the usual way: the folder someone else's, the file the player's or everyone's, or only
// readable; and files with a second name or another owner, which a save must leave what they are.
#include <QLabel>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ForkedChild.h"
#include "ScoresFixture.h"
#include "frmHiScores.h"
#include "frmHiScoresWindow.h"

namespace {
// Rows "Bo" 1000 and "Al" 500 over empty ones, with their checksum.
std::string StoredTable(const std::string& firstName = "Bo")
{
    std::string bytes = Record(firstName, 1000) + Record("Al", 500);
    for (int i = 2; i < 11; ++i)
        bytes += Record("", 0);
    return bytes + Int32(66 + 111 + 1000 + 65 + 108 + 500);
}

struct stat StatOf(const std::string& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info;
}

// A program folder that belongs to root and that only root may write; the player may pass through it.
struct RootsFolder : ::testing::Test {
    ScoresFolder f;
    std::optional<UnprivilegedUser> player = Nobody();
    void SetUp() override
    {
        if (!player)
            GTEST_SKIP() << "needs root, to become an unprivileged player";
        ::chmod(f.folder.path().c_str(), 0755);
    }
    // The file with these bytes, owner and permissions.
    void place(const std::string& bytes, uid_t owner, gid_t group, mode_t mode)
    {
        f.write(bytes);
        ASSERT_EQ(::chown(f.scoresPath().c_str(), owner, group), 0);
        ASSERT_EQ(::chmod(f.scoresPath().c_str(), mode), 0);
    }
    // Runs the table's steps as the player, in a child; answers what they reported, then every message shown.
    std::string asPlayer(const std::function<std::string(frmHiScores&)>& steps)
    {
        const ChildOutcome child = RunInChild([&] {
            frmHiScores table;
            const std::string report = steps(table);
            return report + Transcript(f.messages);
        }, player);
        EXPECT_TRUE(child.finished()) << child.report;
        return child.report;
    }
};
} // namespace

// Regression: in a folder the player could not write, the save through a second copy failed every time.
TEST_F(RootsFolder, WritableFileTakesTheResetAndEverySaveInPlace)
{
    const struct {
        const char* what;
        bool playersOwn;
    } cases[] = {{"the player's own file", true}, {"a file everyone may write", false}};
    for (const auto& c : cases) {
        place("", c.playersOwn ? player->uid : 0, c.playersOwn ? player->gid : 0, c.playersOwn ? 0644 : 0666);
        const struct stat before = StatOf(f.scoresPath());
        EXPECT_EQ(asPlayer([](frmHiScores& table) {
            table.LoadScores();
            return std::string();
        }), "") << c.what;
        EXPECT_EQ(f.bytes(), ResetFile()) << c.what;
        EXPECT_EQ(asPlayer([](frmHiScores& table) {
            table.LoadScores();
            InputRecorder input({"Ann"});
            table.NewHighScore(100);
            return std::string();
        }), "") << c.what;
        EXPECT_EQ(f.bytes(), AnnFirstContent() + ResetFile().substr(127)) << c.what;
        const struct stat after = StatOf(f.scoresPath());
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
        EXPECT_EQ(after.st_uid, before.st_uid) << c.what;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
    }
}

// Regression: a file the player could read but not write gave one message and a table of "No One".
TEST_F(RootsFolder, ReadOnlyFileIsLoadedAsStoredAndEachSaveComplains)
{
    const std::string denied = "Permission denied\r\nError Number: 13\n";
    std::string tenDenied;
    for (int i = 0; i < 10; ++i)
        tenDenied += denied;
    const struct {
        const char* what;
        std::string stored;
        std::string report; // row 0 after loading and after a new high score of 2000, then the messages
    } cases[] = {
        {"a valid table", StoredTable(), "1.Bo 1000|1.Ann 2000|" + denied},
        {"a changed letter", StoredTable("Co"),
         "1.No One 0|1.Ann 2000|" + tenDenied + "Invalid Scores file! Scores reset. [critical]\n" + denied},
    };
    for (const auto& c : cases) {
        place(c.stored, 0, 0, 0644);
        const std::string report = asPlayer([](frmHiScores& table) {
            const auto firstRow = [&] {
                table.displayScores();
                return table.window()->lblName[0]->text().toStdString() + " " +
                       table.window()->lblScore[0]->text().toStdString();
            };
            table.LoadScores();
            const std::string loaded = firstRow();
            InputRecorder input({"Ann"});
            table.NewHighScore(2000);
            return loaded + "|" + firstRow() + "|";
        });
        EXPECT_EQ(report, c.report) << c.what;
        EXPECT_EQ(f.bytes(), c.stored) << c.what;
    }
}

// Regression: the save replaced the file by a new one: a second name kept the old bytes, another user's file became
// root's, and the file's group was lost.
TEST(ScoresFileIdentity, FileKeepsItsNamesOwnerAndModeAndGetsTheNewBytes)
{
    const std::optional<UnprivilegedUser> other = Nobody();
    if (!other)
        GTEST_SKIP() << "needs root, to give files to another user";
    const std::string old = ResetFile() + "an old tail that stays";
    const struct {
        const char* what;
        std::function<void(ScoresFolder&)> make;
        bool sameInode; // written in place
    } cases[] = {
        {"a second hard link", [](ScoresFolder& f) { ::link(f.scoresPath().c_str(), f.folder.file("other").c_str()); },
         true},
        {"another user's", [&](ScoresFolder& f) { ::chown(f.scoresPath().c_str(), other->uid, other->gid); }, true},
        {"a symbolic link", [](ScoresFolder& f) {
             ::rename(f.scoresPath().c_str(), f.folder.file("other").c_str());
             ::symlink("other", f.scoresPath().c_str());
         }, true},
        {"one's own, of another group", [&](ScoresFolder& f) { ::chown(f.scoresPath().c_str(), 0, other->gid); },
         false},
    };
    for (const auto& c : cases) {
        ScoresFolder f;
        f.write(old);
        ::chmod(f.scoresPath().c_str(), 0640);
        c.make(f);
        const struct stat before = StatOf(f.scoresPath());
        frmHiScores table;
        table.LoadScores();
        InputRecorder input({"Ann"});
        table.NewHighScore(100);
        EXPECT_EQ(f.messages.texts(), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(f.bytes(), AnnFirstContent() + old.substr(127)) << c.what;
        const struct stat after = StatOf(f.scoresPath());
        EXPECT_EQ(after.st_uid, before.st_uid) << c.what;
        EXPECT_EQ(after.st_gid, before.st_gid) << c.what;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
        EXPECT_EQ(after.st_nlink, before.st_nlink) << c.what;
        if (c.sameInode) {
            EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
        }
        if (Exists(f.folder.file("other"))) {
            EXPECT_EQ(ReadFile(f.folder.file("other")), f.bytes()) << c.what << ": its other name";
        }
        struct stat link {};
        ::lstat(f.scoresPath().c_str(), &link);
        EXPECT_EQ(S_ISLNK(link.st_mode), std::string(c.what) == "a symbolic link") << c.what;
    }
}
