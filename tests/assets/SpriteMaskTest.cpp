// Each sprite and its mask agree pixel for pixel, so AND-then-OR drawing leaves no fringe.
#include <QImage>
#include <gtest/gtest.h>

#include "AssetCatalogue.h"

namespace {
// One common pixel format lets whole images be compared with ==. A file that does not load stays a
// null image.
QImage load(const QString& name) { return QImage(BuildPath("Graphics/" + name)).convertToFormat(QImage::Format_RGB32); }

struct Pair {
    QImage sprite, mask;
    // The stem "YorbL1" stands for the two files YorbL1.bmp and YorbL1mask.bmp.
    explicit Pair(const QString& stem) : sprite(load(stem + ".bmp")), mask(load(stem + "mask.bmp")) {}
    // Black in the mask clears the background under AND so that the sprite can be put there; white
    // leaves the background as it is.
    bool shows(int x, int y) const { return (mask.pixel(x, y) & 0xFFFFFF) == 0; }
};

QRect shownBounds(const Pair& p)
{
    // A null rectangle adds nothing to a union, so the first shown pixel sets the box. If no pixel
    // shows, the result has width and height 0.
    QRect box;
    for (int y = 0; y < p.mask.height(); ++y)
        for (int x = 0; x < p.mask.width(); ++x)
            if (p.shows(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

double meanBrightness(const Pair& p)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < p.mask.height(); ++y)
        for (int x = 0; x < p.mask.width(); ++x)
            if (p.shows(x, y)) {
                sum += qGray(p.sprite.pixel(x, y));
                ++count;
            }
    // A mask that shows nothing gives 0 instead of a division by zero.
    return count ? sum / count : 0;
}
} // namespace

TEST(SpriteMask, SpriteIsBlackExactlyWhereItsMaskIsWhite)
{
    for (const QString& stem : SpriteStems()) {
        SCOPED_TRACE(stem.toStdString());
        const Pair p(stem);
        // Two null images have equal sizes, so the size check alone would let a pair that did not
        // load through.
        ASSERT_FALSE(p.sprite.isNull());
        ASSERT_EQ(p.sprite.size(), p.mask.size());
        int shown = 0;
        for (int y = 0; y < p.mask.height(); ++y)
            for (int x = 0; x < p.mask.width(); ++x) {
                const QRgb m = p.mask.pixel(x, y) & 0xFFFFFF;
                const QRgb s = p.sprite.pixel(x, y) & 0xFFFFFF;
                ASSERT_TRUE(m == 0 || m == 0xFFFFFF) << "mask grey at " << x << "," << y;
                // Under white the background survives the AND, and the OR that follows must add
                // nothing to it, so the sprite has to be 0 there.
                if (m == 0xFFFFFF)
                    ASSERT_EQ(s, 0u) << "colour under a clear mask at " << x << "," << y;
                else
                    ASSERT_NE(s, 0u) << "pure black under a solid mask at " << x << "," << y;
                shown += m == 0;
            }
        EXPECT_GT(shown, 200);
    }
}

TEST(SpriteMask, RightFacingFramesMirrorTheLeftOnes)
{
    for (int n = 1; n <= 5; ++n) {
        const Pair left(QStringLiteral("YorbL%1").arg(n)), right(QStringLiteral("YorbR%1").arg(n));
        // Only left and right are swapped; the rows keep their order.
        EXPECT_EQ(right.sprite, left.sprite.mirrored(true, false)) << n;
        EXPECT_EQ(right.mask, left.mask.mirrored(true, false)) << n;
    }
}

TEST(SpriteMask, YorbBodyCoversTheHitBox)
{
    // Shots hit inside x 45..98, y 50..100 of the frame; the body should fill most of it.
    for (const char* side : {"L", "R"})
        for (int n = 1; n <= 5; ++n) {
            const Pair p(QStringLiteral("Yorb%1%2").arg(side).arg(n));
            int covered = 0, total = 0;
            for (int y = 50; y <= 100; ++y)
                for (int x = 45; x <= 98; ++x) {
                    // The frame is 140 pixels wide, so column x of a left frame is column 139 - x
                    // of a right one: 45..98 becomes 94..41.
                    const int fx = side[0] == 'L' ? x : 139 - x;
                    covered += p.shows(fx, y);
                    ++total;
                }
            // Both ranges include their ends, which makes 54 columns by 51 rows, 2754 pixels; at
            // least 1928 of them must show.
            EXPECT_GT(double(covered) / total, 0.7) << side << n;
            EXPECT_TRUE(p.shows(side[0] == 'L' ? 72 : 67, 76)) << "centre of the body " << side << n;
        }
}

TEST(SpriteMask, WingsMoveInEveryFrame)
{
    for (int n = 1; n <= 5; ++n) {
        // The successor wraps round, so frame 5 is compared with frame 1 and the repeating cycle
        // has no standstill either.
        const Pair a(QStringLiteral("YorbL%1").arg(n)), b(QStringLiteral("YorbL%1").arg(n % 5 + 1));
        EXPECT_NE(a.mask, b.mask) << "frames " << n << " and " << n % 5 + 1 << " are the same";
    }
}

TEST(SpriteMask, ExplosionGrowsAndFades)
{
    // An empty rectangle has area 0, so the first frame only has to show something.
    QRect last;
    double lastBrightness = 1e9;
    for (int n = 1; n <= 5; ++n) {
        const Pair p(QStringLiteral("explosion%1").arg(n));
        const QRect box = shownBounds(p);
        EXPECT_GT(box.width() * box.height(), last.width() * last.height()) << "frame " << n;
        const double brightness = meanBrightness(p);
        if (n >= 2) {
            EXPECT_LT(brightness, lastBrightness) << "frame " << n;
        }
        last = box;
        lastBrightness = brightness;
    }
}
