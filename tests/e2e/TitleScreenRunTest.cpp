// The real program, started offscreen beside a copy of its assets, runs its title screen and writes a fresh table.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {
void CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from + "/" + name, to + "/" + name)) << name.toStdString();
}

// What the program printed of its own: Qt's note that the offscreen platform sizes no hints is not the game's.
std::string OwnWarnings(const QByteArray& stderrText)
{
    std::string own;
    for (const QString& line : QString::fromLocal8Bit(stderrText).split('\n', Qt::SkipEmptyParts))
        if (!line.contains(QLatin1String("propagateSizeHints")))
            own += line.toStdString() + "\n";
    return own;
}
} // namespace

TEST(TitleScreenRun, RunsAndWritesTheResetTableBesideItself)
{
    const QString build = QString::fromStdString(BuildFolder());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QFile::copy(build + "/yorbs", folder.filePath("yorbs")));
    CopyFolder(build + "/Graphics", folder.filePath("Graphics"));
    CopyFolder(build + "/Sounds", folder.filePath("Sounds"));
    ASSERT_FALSE(QFileInfo::exists(folder.filePath("scores.dat")));

    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    // A runtime folder of its own, so that Qt has nothing to say about a missing one.
    const QString runtime = folder.filePath("runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert("XDG_RUNTIME_DIR", runtime);
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(QDir::tempPath());
    game.start(folder.filePath("yorbs"), {});
    ASSERT_TRUE(game.waitForStarted(10000));

    const QString scores = folder.filePath("scores.dat");
    EXPECT_TRUE(SpinUntil([&] { return QFileInfo(scores).size() == 130; }, std::chrono::seconds(20)));
    // Let the title screen run on for a while, as a player watching it would.
    SpinUntil([&] { return game.state() != QProcess::Running; }, std::chrono::seconds(3));
    EXPECT_EQ(game.state(), QProcess::Running) << "the game ended by itself";
    EXPECT_EQ(QFileInfo(scores).size(), 130);
    EXPECT_EQ(OwnWarnings(game.readAllStandardError()), "");
    EXPECT_TRUE(game.readAllStandardOutput().isEmpty());

    game.terminate();
    EXPECT_TRUE(game.waitForFinished(10000));
}
