// The layout's fonts: point sizes in pixels at 120 dots per inch, on an installed sans-serif face.
#include <QFontInfo>
#include <gtest/gtest.h>

#include "Fonts.h"

TEST(Fonts, PointSizesBecomePixelsAtTheLayoutsScale)
{
    const struct {
        double points;
        int pixels;
    } table[] = {{7.8, 13}, {8, 13}, {9.6, 16}, {12, 20}, {13.8, 23}};
    for (const auto& row : table)
        EXPECT_EQ(LayoutPixels(row.points), row.pixels) << row.points;
}

TEST(Fonts, LayoutFaceResolvesToTheInstalledSansSerif)
{
    const QFont font = LayoutFont(13.8, true, true);
    const QFontInfo info(font);
    EXPECT_EQ(info.family().toStdString(), "DejaVu Sans");
    EXPECT_EQ(info.pixelSize(), 23);
    EXPECT_TRUE(info.bold());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(QFontInfo(LayoutFont(9.6)).bold());
}
