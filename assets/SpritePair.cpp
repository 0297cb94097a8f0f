/*
 * Splits one antialiased picture into the two opaque images that AND-then-OR drawing needs. ANDing
 * the mask blackens the figure's place and keeps the ground; ORing the sprite then fills that
 * place. Both images are cut by the same coverage test, so they agree pixel for pixel.
 */
#include "SpritePair.h"

SpritePair SpritePair::fromCoverage(const QImage& picture)
{
    // ARGB32 is not premultiplied, so partly covered edge pixels keep their full colour.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    SpritePair pair{QImage(argb.size(), QImage::Format_RGB32), QImage(argb.size(), QImage::Format_RGB32)};
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QRgb* sprite = reinterpret_cast<QRgb*>(pair.sprite.scanLine(y));
        QRgb* mask = reinterpret_cast<QRgb*>(pair.mask.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const bool shows = qAlpha(in[x]) >= 128;
            QRgb colour = qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
            // Pure black would vanish under OR, leaving a hole in the figure.
            if (shows && (colour & 0xFFFFFF) == 0)
                colour = qRgb(1, 1, 1);
            sprite[x] = shows ? colour : qRgb(0, 0, 0);
            mask[x] = shows ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
    return pair;
}

SpritePair SpritePair::mirrored() const
{
    return {sprite.mirrored(true, false), mask.mirrored(true, false)};
}
