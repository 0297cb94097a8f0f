/*
 * Generates test pictures by formula, so tests can compute any pixel they expect. BlobSprite and
 * BlobMask share inBlob, which makes the sprite's black surround match the mask's white one
 * exactly, as drawing by AND and then OR needs.
 */
#include "SpriteFiles.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool inBlob(int x, int y, int width, int height)
{
    // Measures from the pixel's centre, scaled so the picture's edges lie at -1 and 1. In a 140 by
    // 148 picture, pixel 1, 1 gives about 0.96 + 0.96, well outside 0.8.
    const double dx = (x + 0.5 - width / 2.0) / (width / 2.0);
    const double dy = (y + 0.5 - height / 2.0) / (height / 2.0);
    return dx * dx + dy * dy < 0.8;
}
} // namespace

QImage PatternPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red repeats after 251 columns, but blue has then moved on by 221, so those pixels still
    // differ.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 251, y % 241, (x * 7 + y * 3) % 256));
    return image;
}

QImage BlobSprite(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, inBlob(x, y, width, height) ? qRgb(200, 40 + y % 200, 10 + x % 200) : qRgb(0, 0, 0));
    return image;
}

QImage BlobMask(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, inBlob(x, y, width, height) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return image;
}

std::string SaveBmp(const QImage& image, const std::string& path)
{
    // Creates missing folders first, because QImage::save does not.
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    image.save(QString::fromStdString(path), "BMP");
    return path;
}

GdiCounts CountsSince(const GdiCounts& before)
{
    const GdiCounts now = GetGdiCounts();
    return {now.contextsMade - before.contextsMade,       now.contextsReleased - before.contextsReleased,
            now.contextsAlive - before.contextsAlive,     now.bitmapsMade - before.bitmapsMade,
            now.bitmapsReleased - before.bitmapsReleased, now.bitmapsAlive - before.bitmapsAlive};
}
