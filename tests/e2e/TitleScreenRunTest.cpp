// The real program, started offscreen beside a copy of its assets, runs its title screen and writes a fresh table,
// in a folder of any name.
#include <QDir>
#include <QProcess>
#include <filesystem>
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {
namespace fs = std::filesystem;

// What the program printed of its own: Qt's note that the offscreen platform sizes no hints is not the game's.
std::string OwnWarnings(const QByteArray& stderrText)
{
    std::string own;
    for (const QString& line : QString::fromLocal8Bit(stderrText).split('\n', Qt::SkipEmptyParts))
        if (!line.contains(QLatin1String("propagateSizeHints")))
            own += line.toStdString() + "\n";
    return own;
}

qint64 SizeOf(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? -1 : static_cast<qint64>(size);
}
} // namespace

TEST(TitleScreenRun, RunsAndWritesTheResetTableBesideItself)
{
    // The second name is no UTF-8 text, so Qt cannot name it: the program is started through a link to it.
    for (const std::string name : {"yorbs", "Caf\xE9 \\ Yorbs"}) {
        TempProgramFolder own(name);
        own.copyAssets();
        const fs::path folder = own.path();
        const fs::path temporary = folder.parent_path();
        fs::copy_file(fs::path(BuildFolder()) / "yorbs", folder / "yorbs");
        fs::create_symlink(folder / "yorbs", temporary / "start");
        const fs::path scores = folder / "scores.dat";
        ASSERT_FALSE(fs::exists(scores));

        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        // A runtime folder of its own, so that Qt has nothing to say about a missing one.
        const fs::path runtime = temporary / "runtime";
        fs::create_directory(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
        game.setProcessEnvironment(environment);
        game.setWorkingDirectory(QDir::tempPath());
        game.start(QString::fromStdString((temporary / "start").string()), {});
        ASSERT_TRUE(game.waitForStarted(10000)) << name;

        // A message box at start-up (a bitmap, a clip or the table that failed) would hold the table back.
        EXPECT_TRUE(SpinUntil([&] { return SizeOf(scores) == 130; }, std::chrono::seconds(20))) << name;
        // Let the title screen run on for a while, as a player watching it would.
        SpinUntil([&] { return game.state() != QProcess::Running; }, std::chrono::seconds(3));
        EXPECT_EQ(game.state(), QProcess::Running) << name << ": the game ended by itself";
        EXPECT_EQ(SizeOf(scores), 130) << name;
        EXPECT_EQ(OwnWarnings(game.readAllStandardError()), "") << name;
        EXPECT_TRUE(game.readAllStandardOutput().isEmpty()) << name;

        game.terminate();
        EXPECT_TRUE(game.waitForFinished(10000)) << name;
    }
}
