/*
 * Paints the scene from back to front on one image: sky, clouds, hills, ground, track, grit and
 * grass, then the tree and the skull; a second method makes a grey copy. Later layers cover the
 * lower edges of earlier ones, so the calls must stay in that order. One generator with a fixed
 * seed runs through clouds, hills, texture and tree, so an added or dropped draw changes the
 * random shapes that follow.
 */
#include "LandscapeArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "LandscapeProps.h"
#include "Rng.h"

namespace {
constexpr int Width = 600;
constexpr int Height = 400;

void sky(QPainter& p)
{
    QLinearGradient g(0, 0, 0, 270);
    g.setColorAt(0, QColor(52, 70, 112));
    g.setColorAt(0.55, QColor(128, 128, 150));
    g.setColorAt(1, QColor(232, 190, 146));
    // The image is not cleared first, so sky and ground together must cover it: the sky ends at
    // 280, and the land's upper edge never lies lower than 268.
    p.fillRect(0, 0, Width, 280, g);
}

void cloudBank(QPainter& p, Rng& rng, QPointF at, double width, double height, QColor light, QColor dark)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Heaped on top, flat underneath, as clouds are.
    const double base = at.y() + height * 0.3;
    p.setClipRect(QRectF(0, 0, Width, base));
    const int lumps = int(width / 7);
    for (int i = 0; i < lumps; ++i) {
        const double x = at.x() + rng.range(-0.5, 0.5) * width;
        // The value is 1 at the centre of the bank and 0 at either end, so lumps in the middle
        // tend to be larger and sit higher.
        const double edge = 1.0 - std::abs(x - at.x()) / (0.5 * width);
        const double r = height * rng.range(0.25, 0.5) * (0.35 + 0.65 * edge);
        const QPointF c(x, base - r * rng.range(0.2, 0.9) - edge * height * 0.35);
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.6), r * 1.6);
        g.setColorAt(0, light);
        g.setColorAt(1, dark);
        p.setBrush(g);
        p.drawEllipse(c, r * 1.7, r);
    }
    p.restore();
}

void clouds(QPainter& target, Rng& rng)
{
    // Drawn on their own layer and softened, so the heaps blur into each other.
    QImage layer(Width, 280, QImage::Format_ARGB32_Premultiplied);
    // The layer must be cleared, since a fresh image holds undefined pixels.
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    cloudBank(p, rng, QPointF(120, 96), 250, 46, QColor(222, 220, 230), QColor(112, 110, 138));
    cloudBank(p, rng, QPointF(420, 66), 320, 54, QColor(212, 210, 226), QColor(96, 96, 128));
    cloudBank(p, rng, QPointF(560, 156), 170, 30, QColor(244, 214, 194), QColor(150, 128, 136));
    cloudBank(p, rng, QPointF(260, 176), 280, 26, QColor(248, 212, 180), QColor(160, 132, 132));
    cloudBank(p, rng, QPointF(50, 200), 150, 18, QColor(250, 216, 184), QColor(176, 146, 136));
    // Painting has to end before the layer is scaled.
    p.end();
    // Shrinking to 200 by 93 and enlarging again averages neighbouring pixels, which acts as a
    // cheap blur; 280 / 3 is a whole-number division.
    const QImage soft = layer.scaled(Width / 3, 280 / 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .scaled(Width, 280, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    target.drawImage(0, 0, soft);
}

// A smooth random skyline from a few sine waves.
double ridge(double x, const double* phase)
{
    // The amplitudes add up to 18.5, so with the base line at 252 in hills the skyline stays
    // between 233.5 and 270.5.
    return 10 * std::sin(x / 61.0 + phase[0]) + 6 * std::sin(x / 23.0 + phase[1]) + 2.5 * std::sin(x / 9.0 + phase[2]);
}

void hills(QPainter& p, Rng& rng)
{
    const double phase[3] = {rng.range(0, 6.28), rng.range(0, 6.28), rng.range(0, 6.28)};
    QPainterPath far(QPointF(0, 280));
    for (int x = 0; x <= Width; x += 4)
        far.lineTo(x, 252 + ridge(x, phase));
    far.lineTo(Width, 280);
    far.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(118, 112, 132));
    p.drawPath(far);
}

// The plain, and at the right the rise on which the tree stands.
void ground(QPainter& p)
{
    QPainterPath land(QPointF(0, 268));
    land.cubicTo(QPointF(200, 262), QPointF(330, 268), QPointF(400, 250));
    land.cubicTo(QPointF(450, 222), QPointF(500, 194), QPointF(540, 192));
    land.cubicTo(QPointF(570, 190), QPointF(590, 196), QPointF(600, 200));
    land.lineTo(Width, Height);
    land.lineTo(0, Height);
    land.closeSubpath();
    QLinearGradient g(0, 190, 0, Height);
    g.setColorAt(0, QColor(150, 128, 80));
    g.setColorAt(0.35, QColor(118, 100, 58));
    g.setColorAt(1, QColor(70, 58, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(land);
    // Shade on the far side of the rise, away from the low sun at the left.
    QLinearGradient shade(470, 0, 600, 0);
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(20, 14, 20, 90));
    p.setBrush(shade);
    // Intersecting with the rectangle confines the shade to the land right of x 400; the gradient
    // is clear up to 470, so the cut itself does not show.
    p.drawPath(land.intersected([] {
        QPainterPath r;
        r.addRect(400, 180, 200, 220);
        return r;
    }()));
}

// A dusty track from the lower left that narrows towards the horizon.
void track(QPainter& p)
{
    QPainterPath t(QPointF(-10, 400));
    // The near end is 160 wide at the bottom edge and the far end 14 wide at y 270, which gives
    // the perspective.
    t.cubicTo(QPointF(90, 360), QPointF(170, 300), QPointF(286, 270));
    t.lineTo(QPointF(300, 270));
    t.cubicTo(QPointF(220, 310), QPointF(180, 360), QPointF(150, 400));
    t.closeSubpath();
    QLinearGradient g(0, 400, 0, 268);
    g.setColorAt(0, QColor(168, 146, 106));
    g.setColorAt(1, QColor(196, 176, 136));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(t);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 100, 66), 2.2));
    QPainterPath ruts(QPointF(30, 400));
    ruts.cubicTo(QPointF(110, 360), QPointF(180, 310), QPointF(290, 271));
    ruts.moveTo(QPointF(100, 400));
    ruts.cubicTo(QPointF(170, 350), QPointF(210, 310), QPointF(294, 271));
    p.drawPath(ruts);
}

// Grit, stones and tufts of dry grass, smaller with distance.
void texture(QPainter& p, Rng& rng)
{
    for (int i = 0; i < 900; ++i) {
        const double y = rng.range(272, 400);
        const double x = rng.range(0, Width);
        // Depth goes from about 0.09 at y 272 to 1 at the bottom edge, so a grain's horizontal
        // radius grows from 0.92 to 2.2.
        const double depth = (y - 260) / 140.0;
        p.setPen(Qt::NoPen);
        p.setBrush(rng.uniform() < 0.5 ? QColor(90, 74, 44, 110) : QColor(176, 152, 104, 110));
        p.drawEllipse(QPointF(x, y), 0.8 + 1.4 * depth, 0.5 + 0.8 * depth);
    }
    for (int i = 0; i < 70; ++i) {
        const double y = rng.range(280, 396);
        const double x = rng.range(0, Width);
        const double depth = (y - 260) / 140.0;
        p.setPen(QPen(QColor(96, 86, 40), 1.0 + 0.4 * depth));
        // Five blades fan out from one foot; at depth 1 the outer ones lean 4.4 to either side,
        // give or take 1.
        for (int blade = -2; blade <= 2; ++blade)
            p.drawLine(QPointF(x, y), QPointF(x + blade * 2.2 * depth + rng.bipolar(), y - (5 + 9 * depth) * rng.range(0.6, 1.0)));
    }
}
} // namespace

QImage LandscapeArt::colour()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(0x5CE7E);
    sky(p);
    clouds(p, rng);
    hills(p, rng);
    ground(p);
    track(p);
    texture(p, rng);
    LandscapeProps::tree(p, QPointF(528, 196), rng);
    LandscapeProps::skull(p, QPointF(430, 352));
    return image;
}

QImage LandscapeArt::grey(const QImage& colour)
{
    // Indexed pixels hold palette positions, and because entry i is grey i, the grey value itself
    // can be written as the index.
    QImage grey(colour.size(), QImage::Format_Indexed8);
    grey.setColorCount(256);
    for (int i = 0; i < 256; ++i)
        grey.setColor(i, qRgb(i, i, i));
    for (int y = 0; y < colour.height(); ++y) {
        // Rows may be padded, so the start of each one is fetched with scanLine.
        uchar* line = grey.scanLine(y);
        for (int x = 0; x < colour.width(); ++x)
            line[x] = uchar(qGray(colour.pixel(x, y)));
    }
    return grey;
}
