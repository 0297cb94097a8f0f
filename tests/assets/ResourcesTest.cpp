// The window pictures are compiled into the program and load from ":/pictures/".
#include <QImage>
#include <gtest/gtest.h>

#include "AssetCatalogue.h"
#include "YorbsResources.h"

TEST(Resources, EveryWindowPictureLoadsFromTheProgram)
{
    InitYorbsResources();
    int count = 0;
    for (const ExpectedFile& f : ExpectedFiles()) {
        if (!f.path.startsWith("resources/"))
            continue;
        ++count;
        // Only the file name is kept: "resources/Hand.png" is looked up as ":/pictures/Hand.png".
        const QString name = f.path.mid(QStringLiteral("resources/").size());
        const QImage picture(":/pictures/" + name);
        EXPECT_EQ(picture.size(), QSize(f.width, f.height)) << name.toStdString();
        // Comparing bytes also catches an embedded picture of the right size but with other
        // contents.
        EXPECT_TRUE(ReadAll(":/pictures/" + name) == ReadAll(BuildPath(f.path))) << name.toStdString();
    }
    // Without the count, a prefix that matched nothing would pass unnoticed.
    EXPECT_EQ(count, 20);
}
