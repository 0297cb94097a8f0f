// Every generated file is there under its exact name, with its size and format.
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <gtest/gtest.h>

#include "AssetCatalogue.h"

// Walks the catalogue and skips the sounds, which WaveFilesTest checks. An ASSERT ends the whole
// test at the first file it fails on, while an EXPECT notes the failure and goes on.
TEST(AssetFiles, EveryPictureHasItsNameSizeAndFormat)
{
    for (const ExpectedFile& f : ExpectedFiles()) {
        if (f.format == "wav")
            continue;
        SCOPED_TRACE(f.path.toStdString());
        QImageReader reader(BuildPath(f.path));
        // The format comes from the bytes and not from the extension, so a PNG saved under a .bmp
        // name is reported as png and fails the comparison below.
        reader.setDecideFormatFromContent(true);
        ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
        EXPECT_EQ(reader.format(), f.format);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(f.width, f.height));
        if (f.bitsPerPixel != 0) {
            // The depth is read from the raw file because QImage may decode into another one: a
            // 24-bit BMP, for example, loads with 32 bits per pixel.
            const QByteArray bytes = ReadAll(BuildPath(f.path));
            // A BMP starts with a 14-byte file header and a 40-byte info header, so 54 bytes make
            // the reads at offsets 28 and 30 valid.
            ASSERT_GE(bytes.size(), 54);
            EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), f.bitsPerPixel);
            EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 30), 0u) << "not compressed";
        }
    }
}

TEST(AssetFiles, LandscapeIsEightBitWithTheGreyLevelsInOrder)
{
    const QImage landscape(BuildPath("resources/Landscape.bmp"));
    ASSERT_EQ(landscape.format(), QImage::Format_Indexed8);
    const QList<QRgb> palette = landscape.colorTable();
    // Must hold before the loop, which indexes all 256 entries.
    ASSERT_EQ(palette.size(), 256);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(palette[i], qRgb(i, i, i)) << "entry " << i;
}

TEST(AssetFiles, ToolbarGlyphsAreBlackOnTheMaskGrey)
{
    for (int n = 1; n <= 12; ++n) {
        // The number is padded to two digits: 3 gives Toolbar03.bmp and 12 gives Toolbar12.bmp.
        const QImage glyph(BuildPath(QStringLiteral("resources/Toolbar%1.bmp").arg(n, 2, 10, QLatin1Char('0'))));
        ASSERT_EQ(glyph.size(), QSize(16, 16)) << n;
        int black = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // pixel() returns opaque black as 0xFF000000, so the alpha byte is cut off before
                // comparing with 0.
                const QRgb c = glyph.pixel(x, y) & 0xFFFFFF;
                ASSERT_TRUE(c == 0 || c == 0xC0C0C0) << "glyph " << n << " at " << x << "," << y;
                black += c == 0;
            }
        EXPECT_GT(black, 12) << "glyph " << n << " is nearly empty";
        EXPECT_LT(black, 200) << "glyph " << n << " is nearly solid";
    }
}

TEST(AssetFiles, WindowPicturesHaveATransparentGround)
{
    for (const char* name : {"GameOver", "Exit", "Logo", "Hand", "HiScores", "Icon16", "Icon32"}) {
        const QImage picture(BuildPath(QStringLiteral("resources/%1.png").arg(name)));
        // A picture that failed to load has no alpha channel either, so the test stops here before
        // it asks for pixels.
        ASSERT_TRUE(picture.hasAlphaChannel()) << name;
        EXPECT_EQ(qAlpha(picture.pixel(0, picture.height() - 1)), 0) << name;
        EXPECT_EQ(qAlpha(picture.pixel(picture.width() - 1, 0)), 0) << name;
    }
}

TEST(AssetFiles, HandPointsUpWithItsTipAtTheHotspot)
{
    const QImage hand(BuildPath("resources/Hand.png"));
    // The top row of the hand is the fingertip at 11, 1, where the cursor's hotspot lies.
    EXPECT_EQ(hand.pixel(11, 1), qRgba(0, 0, 0, 255));
    for (int x = 0; x < 32; ++x)
        EXPECT_EQ(qAlpha(hand.pixel(x, 0)), 0) << x;
    // Two rows below the black tip the finger is already white, so the hand is an outline with a
    // filled inside.
    EXPECT_EQ(hand.pixel(11, 3), qRgba(255, 255, 255, 255));
}

TEST(AssetFiles, IconsAreABlackFigureWithAWhiteEye)
{
    for (const char* name : {"Icon16", "Icon32"}) {
        const QImage icon = QImage(BuildPath(QStringLiteral("resources/%1.png").arg(name))).convertToFormat(QImage::Format_ARGB32);
        int black = 0, white = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb c = icon.pixel(x, y);
                if (qAlpha(c) == 0)
                    continue;
                // A pixel is either fully clear or fully opaque; half-transparent edges fail.
                ASSERT_EQ(qAlpha(c), 255) << name;
                ASSERT_TRUE((c & 0xFFFFFF) == 0 || (c & 0xFFFFFF) == 0xFFFFFF) << name;
                ((c & 0xFFFFFF) == 0 ? black : white) += 1;
            }
        // Integer division: a 16 by 16 icon needs more than 256 / 5 = 51 black pixels, a 32 by 32
        // one more than 204.
        EXPECT_GT(black, icon.width() * icon.height() / 5) << name;
        EXPECT_GE(white, 1) << name;
        // With 52 black pixels the limit is 52 / 10 = 5, so at most 4 may be white.
        EXPECT_LT(white, black / 10) << name;
    }
}
