/*
 * Reads the game's pictures and joins each sprite with its mask into one premultiplied image, so
 * that drawing code can blend it without a mask. A picture that cannot be read ends the program,
 * so the constructor never leaves an empty image behind. FirstDifference checks finished frames
 * against each other.
 */
#include "FramePictures.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace {
QImage readPicture(const QString& path)
{
    QImage image(path);
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    // One 32-bit word per pixel, as the loops in premultiplied expect.
    return image.convertToFormat(QImage::Format_RGB32);
}

// Black in the mask shows the sprite; white leaves what lies below, as OVER does with alpha 0.
QImage premultiplied(const QImage& sprite, const QImage& mask)
{
    // The mask must be at least as large as the sprite, whose size bounds the loops. Alpha is only
    // 0 or 255, so colours need no scaling: under a black mask 0x00123456 becomes 0xFF123456,
    // under any other colour 0.
    QImage image(sprite.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < sprite.height(); ++y) {
        const auto* s = reinterpret_cast<const uint32_t*>(sprite.constScanLine(y));
        const auto* m = reinterpret_cast<const uint32_t*>(mask.constScanLine(y));
        auto* out = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < sprite.width(); ++x)
            out[x] = (m[x] & 0xFFFFFFu) == 0 ? (s[x] | 0xFF000000u) : 0u;
    }
    return image;
}
} // namespace

// The background is read through backgroundFile, which works because the class declares that
// member first.
FramePictures::FramePictures(const QString& graphicsFolder, const QStringList& spriteNames)
    : backgroundFile((graphicsFolder + "/BackGround.bmp").toStdString()),
      background(readPicture(QString::fromStdString(backgroundFile)))
{
    for (const QString& name : spriteNames) {
        const QString file = graphicsFolder + "/" + name + ".bmp";
        const QString maskFile = graphicsFolder + "/" + name + "mask.bmp";
        sprites.push_back({file.toStdString(), maskFile.toStdString(),
                           premultiplied(readPicture(file), readPicture(maskFile))});
    }
}

std::string FirstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    // Goes row by row, so the topmost difference is named, and the leftmost within its row. The
    // top byte holds no colour and is left out.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu)) {
                char text[80];
                std::snprintf(text, sizeof text, "at %d,%d: %06x against %06x", x, y, a.pixel(x, y) & 0xFFFFFFu,
                              b.pixel(x, y) & 0xFFFFFFu);
                return text;
            }
    return {};
}
