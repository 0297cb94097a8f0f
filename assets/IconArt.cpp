/*
 * Makes a black and white icon, from a hand-set grid at 16 pixels or less and from the drawn yorb
 * above that. The drawing goes to a smoothed canvas first, and each pixel is then forced to black,
 * white or clear, so no half-tones reach the icon.
 */
#include "IconArt.h"

#include <QPainter>
#include <algorithm>
#include <array>

#include "YorbArt.h"

namespace {
// At 16 pixels a drawn yorb turns to mush, so the small icon is set by hand.
const std::array<const char*, 16> Small{{
    "......#....##...",
    ".....#....###...",
    "...#.#...####...",
    "...####..####...",
    "..######.###....",
    "..#o####.###....",
    "#########.#.....",
    "...######.##....",
    "....###########.",
    ".....#########.#",
    ".....##########.",
    "......#######...",
    ".......#...#....",
    ".......#...#....",
    "......##..##....",
    ".....#.#.#.#....",
}};

QImage small()
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const char c = Small[size_t(y)][x];
            icon.setPixel(x, y, c == '#' ? qRgba(0, 0, 0, 255) : c == 'o' ? qRgba(255, 255, 255, 255) : qRgba(0, 0, 0, 0));
        }
    return icon;
}
} // namespace

QImage IconArt::icon(int size)
{
    // A size below 16 still yields a 16 by 16 image.
    if (size <= 16)
        return small();
    QImage coverage(size, size, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    QPainter p(&coverage);
    p.setRenderHint(QPainter::Antialiasing);
    // A drawing of 140 by 148 is fitted by height; at size 32 the scale is about 0.216, and the
    // resulting width of 30.3 pixels is centred.
    const double scale = size / 148.0;
    p.translate((size - 140 * scale) / 2, 0);
    p.scale(scale, scale);
    YorbShape shape = YorbShape::make(YorbPose{1.0, 1.0, false});
    // The eye must still be a whole pixel or two.
    shape.eyeRadius = std::max(shape.eyeRadius, 1.2 / scale);
    YorbArt::paintSilhouette(p, shape, true);
    // The painter must finish before the pixels are read.
    p.end();
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb c = coverage.pixel(x, y);
            const bool shows = qAlpha(c) >= 128;
            icon.setPixel(x, y, !shows ? qRgba(0, 0, 0, 0) : qGray(c) >= 128 ? qRgba(255, 255, 255, 255) : qRgba(0, 0, 0, 255));
        }
    return icon;
}
