// The generator makes the same bytes on every run, so builds are reproducible.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "AssetCatalogue.h"

TEST(Generator, SecondRunWritesByteIdenticalFiles)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    // The generator takes its output folder as the only argument, so this run leaves the build's
    // own files alone for the comparison.
    generator.start(BuildPath("yorbs_assetgen"), {out.path()});
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    for (const ExpectedFile& f : ExpectedFiles()) {
        const QByteArray fresh = ReadAll(out.path() + "/" + f.path);
        // Two empty results would compare equal, so an empty read has to stop the test first.
        ASSERT_FALSE(fresh.isEmpty()) << f.path.toStdString();
        EXPECT_TRUE(fresh == ReadAll(BuildPath(f.path))) << f.path.toStdString() << " differs";
    }
}

TEST(Generator, UnwritableFolderFailsTheBuild)
{
    QTemporaryDir out;
    // A plain file holds the name Graphics, so no folder of that name can be made and the first
    // picture below it cannot be written.
    QFile blocker(out.path() + "/Graphics");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should go
    blocker.close();
    QProcess generator;
    generator.start(BuildPath("yorbs_assetgen"), {out.path()});
    ASSERT_TRUE(generator.waitForFinished(120000));
    EXPECT_NE(generator.exitCode(), 0);
    // The exit code alone is not enough: the error text must name the file.
    EXPECT_TRUE(generator.readAllStandardError().contains("Graphics/BackGround.bmp"));
}
