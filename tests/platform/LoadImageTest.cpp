// Loading bitmap files: every variant at its own size, and failure for short, absurd or foreign files.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "BmpFiles.h"
#include "Gdi.h"
#include "GraphicsFixtures.h"

namespace {
struct Variant {
    const char* name;
    QByteArray bytes;
    bool fiveBits = false; // 5 bits a colour: full intensity is 0xF8
};

std::vector<Variant> variants()
{
    const QImage picture = SmallColourPicture();
    return {
        {"bottom-up 24-bit", Bmp24(picture, false)},
        {"top-down 24-bit", Bmp24(picture, true)},
        {"OS/2 24-bit", BmpCore24(picture)},
        {"16-bit", Bmp16(picture), true},
        {"RLE8", BmpRle8(picture)},
    };
}

HBITMAP load(const std::string& path) { return LoadImageA(0, path, IMAGE_BITMAP, 0, 0, 0x2050); }

class LoadImage : public testing::Test {
protected:
    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
    QTemporaryDir dir;
};
} // namespace

TEST_F(LoadImage, EveryVariantLoadsAtItsOwnSizeWithItsColours)
{
    const QImage expected = SmallColourPicture();
    for (const Variant& v : variants()) {
        WriteBytes(path("v.bmp"), v.bytes);
        LoadedBitmap bitmap(path("v.bmp"));
        ASSERT_TRUE(bitmap.loaded()) << v.name;
        // Read back on a larger canvas: what lies past the bitmap's own size stays the canvas's grey.
        const QImage got = bitmap.read(7, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 7; ++x) {
                QRgb want = x < 5 && y < 3 ? expected.pixel(x, y) : 0xFF808080u;
                if (v.fiveBits && x < 5 && y < 3)
                    want &= 0xFFF8F8F8u;
                ASSERT_EQ(got.pixel(x, y), want) << v.name << " at " << x << "," << y;
            }
    }
}

TEST_F(LoadImage, SavedPicturesOfEveryDepthLoad)
{
    const QImage picture = SmallColourPicture();
    const QImage depths[] = {
        picture,
        picture.convertToFormat(QImage::Format_Indexed8),
        picture.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither),
    };
    for (const QImage& image : depths) {
        SaveBitmap(image, path("saved.bmp"));
        LoadedBitmap bitmap(path("saved.bmp"));
        ASSERT_TRUE(bitmap.loaded()) << image.format();
        const QImage got = bitmap.read(5, 3);
        const QImage want = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                ASSERT_EQ(got.pixel(x, y), want.pixel(x, y)) << image.format() << " at " << x << "," << y;
    }
}

TEST_F(LoadImage, AFileShorterThanItsHeadersDeclareFails)
{
    const GdiCounts before = GetGdiCounts();
    for (const Variant& v : variants()) {
        WriteBytes(path("short.bmp"), v.bytes.chopped(1));
        EXPECT_EQ(load(path("short.bmp")), 0u) << v.name;
        WriteBytes(path("headers.bmp"), v.bytes.left(30));
        EXPECT_EQ(load(path("headers.bmp")), 0u) << v.name;
    }
    EXPECT_EQ(GetGdiCounts().bitmapsMade, before.bitmapsMade);
}

TEST_F(LoadImage, AbsurdDimensionsFail)
{
    WriteBytes(path("wide.bmp"), BmpMonoOfSize(20000, 1));
    EXPECT_EQ(load(path("wide.bmp")), 0u);
    WriteBytes(path("huge.bmp"), BmpMonoOfSize(8000, 8000));
    EXPECT_EQ(load(path("huge.bmp")), 0u);
    WriteBytes(path("sane.bmp"), BmpMonoOfSize(2000, 3));
    const HBITMAP sane = load(path("sane.bmp"));
    EXPECT_NE(sane, 0u);
    DeleteObject(sane);
}

TEST_F(LoadImage, MissingOrForeignFilesFail)
{
    QImage picture = SmallColourPicture();
    picture.save(QString::fromStdString(path("picture.png")), "PNG");
    WriteBytes(path("text.bmp"), "BM is not enough to make a bitmap of this text");
    WriteBytes(path("empty.bmp"), QByteArray());
    QDir().mkpath(dir.path() + "/folder.bmp");
    for (const char* name : {"missing.bmp", "picture.png", "text.bmp", "empty.bmp", "folder.bmp"})
        EXPECT_EQ(load(path(name)), 0u) << name;
    WriteBytes(path("ok.bmp"), Bmp24(picture, false));
    EXPECT_EQ(LoadImageA(0, path("ok.bmp"), IMAGE_BITMAP, 0, 0, 0), 0u) << "only files are read";
}

TEST_F(LoadImage, BackslashPathsNameFilesOnThisSystem)
{
    WriteBytes(path("Graphics/ok.bmp"), Bmp24(SmallColourPicture(), false));
    const HBITMAP bitmap = load(dir.path().toStdString() + "\\Graphics\\ok.bmp");
    EXPECT_NE(bitmap, 0u);
    DeleteObject(bitmap);
}

// Regression: pixels that run-length data skips were left as whatever memory the decoder was given.
TEST_F(LoadImage, PixelsARunLengthFileSkipsHaveItsFirstColour)
{
    const std::vector<QRgb> palette = {qRgb(255, 0, 0), qRgb(0, 0, 255)};
    // Pictures of the same size loaded and released first leave the heap dirty for the next decode.
    QImage blue(8, 4, QImage::Format_Indexed8);
    blue.setColorTable({palette[0], palette[1]});
    blue.fill(1);
    for (int i = 0; i < 3; ++i) {
        SaveBitmap(blue, path("blue.bmp"));
        DeleteObject(load(path("blue.bmp")));
    }
    // Two blue pixels at the bottom left, a jump of one right and one up, one more blue pixel, then the end.
    const char runs[] = {2, 1, 0, 2, 1, 1, 1, 1, 0, 1};
    WriteBytes(path("skips.bmp"), BmpRle8Runs(8, 4, palette, QByteArray(runs, sizeof runs)));
    LoadedBitmap bitmap(path("skips.bmp"));
    ASSERT_TRUE(bitmap.loaded());
    const QImage got = bitmap.read(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool written = (y == 3 && x < 2) || (y == 2 && x == 3);
            ASSERT_EQ(got.pixel(x, y), Opaque(written ? palette[1] : palette[0])) << x << "," << y;
        }
}

// Regression: a pixel offset inside the headers let a file through that lacked rows where the decoder reads them.
TEST_F(LoadImage, RowsAreCountedFromTheEndOfTheHeaders)
{
    QByteArray pointsIntoHeader = Bmp24(SmallColourPicture(), false);
    pointsIntoHeader[10] = char(53);
    WriteBytes(path("full.bmp"), pointsIntoHeader);
    LoadedBitmap full(path("full.bmp"));
    ASSERT_TRUE(full.loaded()) << "rows after the headers";
    EXPECT_EQ(full.read(5, 3).pixel(4, 0), Opaque(SmallColourPicture().pixel(4, 0)));
    WriteBytes(path("short.bmp"), pointsIntoHeader.chopped(1));
    EXPECT_EQ(load(path("short.bmp")), 0u) << "rows counted from the offset only";
}
