/*
 * Assembles BMP files in memory, field by field, in several depths, header kinds and compressions.
 * Each builder prepares or measures its pixel data first, because the headers in front of it state
 * its size and offset, and then joins headers, palette if there is one, and data. The
 * little-endian helpers append to the same byte array, so the order of calls is the file layout. A
 * small test picture and a routine that puts bytes on disk complete the set.
 */
#include "BmpFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace {
// Only the low 16 bits of the value are written, low byte first: 0x1234 becomes 34 12.
void le16(QByteArray& b, uint32_t v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void le32(QByteArray& b, uint32_t v)
{
    le16(b, v & 0xFFFF);
    le16(b, v >> 16);
}

// Writes 14 bytes. Together with the 40-byte info header that gives the 54 used as pixel offset or
// palette start below.
void fileHeader(QByteArray& b, uint32_t fileSize, uint32_t pixelsAt)
{
    b.append("BM", 2);
    le32(b, fileSize);
    le32(b, 0);
    le32(b, pixelsAt);
}

// A negative height marks rows stored top down. The cast keeps its two's complement bits, so -3 is
// written as FD FF FF FF.
void infoHeader(QByteArray& b, int32_t width, int32_t height, uint32_t bits, uint32_t compression,
                uint32_t sizeImage, uint32_t colours)
{
    le32(b, 40);
    le32(b, uint32_t(width));
    le32(b, uint32_t(height));
    le16(b, 1);
    le16(b, bits);
    le32(b, compression);
    le32(b, sizeImage);
    le32(b, 2835);
    le32(b, 2835);
    le32(b, colours);
    le32(b, 0);
}

QByteArray rows24(const QImage& image, bool topDown)
{
    QByteArray rows;
    for (int i = 0; i < image.height(); ++i) {
        // BMP rows normally run from the bottom up, so the last image row comes first unless
        // topDown is set.
        const int y = topDown ? i : image.height() - 1 - i;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            rows.append(char(qBlue(c)));
            rows.append(char(qGreen(c)));
            rows.append(char(qRed(c)));
        }
        // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and get one zero.
        // Testing the total size works because all earlier rows are already padded.
        while (rows.size() % 4 != 0)
            rows.append('\0');
    }
    return rows;
}

// Collects the distinct colours in order of first appearance; a colour's position is its palette
// index. An 8-bit file can address no more than 256 of them.
std::vector<QRgb> paletteOf(const QImage& image)
{
    std::vector<QRgb> palette;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::find(palette.begin(), palette.end(), image.pixel(x, y)) == palette.end())
                palette.push_back(image.pixel(x, y));
    return palette;
}
} // namespace

QByteArray Bmp24(const QImage& image, bool topDown)
{
    const QByteArray rows = rows24(image, topDown);
    QByteArray b;
    fileHeader(b, uint32_t(54 + rows.size()), 54);
    infoHeader(b, image.width(), topDown ? -image.height() : image.height(), 24, 0, uint32_t(rows.size()), 0);
    return b + rows;
}

// The older 12-byte header has 16-bit dimensions and no compression or palette fields, so pixels
// start at 14 + 12 = 26 and the rows are bottom up.
QByteArray BmpCore24(const QImage& image)
{
    const QByteArray rows = rows24(image, false);
    QByteArray b;
    fileHeader(b, uint32_t(26 + rows.size()), 26);
    le32(b, 12);
    le16(b, uint32_t(image.width()));
    le16(b, uint32_t(image.height()));
    le16(b, 1);
    le16(b, 24);
    return b + rows;
}

QByteArray Bmp16(const QImage& image)
{
    QByteArray rows;
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Keeps the top 5 bits of each component, with red highest: magenta (255, 0, 255)
            // becomes 0x7C1F.
            le16(rows, uint32_t(qRed(c) >> 3) << 10 | uint32_t(qGreen(c) >> 3) << 5 | uint32_t(qBlue(c) >> 3));
        }
        while (rows.size() % 4 != 0)
            rows.append('\0');
    }
    QByteArray b;
    fileHeader(b, uint32_t(54 + rows.size()), 54);
    infoHeader(b, image.width(), image.height(), 16, 0, uint32_t(rows.size()), 0);
    return b + rows;
}

QByteArray BmpRle8(const QImage& image)
{
    const std::vector<QRgb> palette = paletteOf(image);
    QByteArray data;
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            // Every pixel is its own run of length 1, followed by its palette index, even where
            // neighbours are equal.
            data.append(char(1));
            data.append(char(std::find(palette.begin(), palette.end(), image.pixel(x, y)) - palette.begin()));
        }
        // The pair 0, 0 ends a row and, after the last one, 0, 1 ends the bitmap. A 5 by 3 image
        // thus takes 3 * 12 + 2 = 38 bytes.
        data.append(char(0));
        data.append(char(0));
    }
    data.append(char(0));
    data.append(char(1));
    const uint32_t pixelsAt = uint32_t(54 + 4 * palette.size());
    QByteArray b;
    fileHeader(b, pixelsAt + uint32_t(data.size()), pixelsAt);
    infoHeader(b, image.width(), image.height(), 8, 1, uint32_t(data.size()), uint32_t(palette.size()));
    for (QRgb c : palette)
        le32(b, c & 0xFFFFFFu);
    return b + data;
}

// The runs are not checked against width, height or palette, so a caller can pass damaged data;
// only the sizes in the headers follow from them.
QByteArray BmpRle8Runs(int width, int height, const std::vector<QRgb>& palette, const QByteArray& runs)
{
    const uint32_t pixelsAt = uint32_t(54 + 4 * palette.size());
    QByteArray b;
    fileHeader(b, pixelsAt + uint32_t(runs.size()), pixelsAt);
    infoHeader(b, width, height, 8, 1, uint32_t(runs.size()), uint32_t(palette.size()));
    for (QRgb c : palette)
        le32(b, c & 0xFFFFFFu);
    return b + runs;
}

QByteArray BmpMonoOfSize(int width, int height)
{
    // Rounds each row up to whole 32-bit units: width 5 gives 4 bytes, width 33 gives 8. The
    // stride times the height must fit an int.
    const int stride = (width + 31) / 32 * 4;
    QByteArray b;
    fileHeader(b, uint32_t(62 + stride * height), 62);
    infoHeader(b, width, height, 1, 0, uint32_t(stride * height), 2);
    le32(b, 0x000000);
    le32(b, 0xFFFFFF);
    // 0x55 is 01010101 in binary, so black and white pixels alternate along a row.
    return b + QByteArray(stride * height, '\x55');
}

QImage SmallColourPicture()
{
    const QRgb colours[] = {qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(0, 0, 255),     qRgb(255, 255, 255),
                            qRgb(0, 0, 0),     qRgb(255, 255, 0), qRgb(0, 255, 255),   qRgb(255, 0, 255)};
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, colours[(y * 5 + x * 3) % 8]);
    return image;
}

void WriteBytes(const std::string& path, const QByteArray& bytes)
{
    // QFile does not create missing folders, so the path is made first.
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}
