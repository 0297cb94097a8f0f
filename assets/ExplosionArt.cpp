/*
 * Paints one frame of a burst by looking up its stage and laying fire puffs, then sparks, then
 * feathers over a transparent image. The three painters share one generator seeded from the frame
 * number, so a repeated call gives the same picture, and a change in the number or order of draws
 * in one of them shifts what is painted after it.
 */
#include "ExplosionArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "Rng.h"

namespace {
constexpr double Pi = 3.14159265358979323846;
const QPointF Centre(72, 76);

struct Stage {
    double radius;
    double hollow; // the part of the radius the fire has left
    int puffs;
    QColor hot, warm, cool;
    int sparks;
    int feathers;
};

// Heat falls and the cloud widens and breaks up from frame to frame.
const std::array<Stage, 5> Stages{{
    {22, 0.0, 8, QColor(255, 255, 244), QColor(255, 240, 150), QColor(255, 196, 60), 10, 0},
    {36, 0.0, 16, QColor(255, 246, 170), QColor(255, 190, 50), QColor(236, 96, 24), 12, 3},
    {50, 0.1, 22, QColor(255, 214, 90), QColor(244, 120, 30), QColor(170, 44, 24), 14, 6},
    {60, 0.35, 20, QColor(214, 104, 44), QColor(118, 56, 40), QColor(72, 48, 46), 6, 7},
    {67, 0.6, 13, QColor(104, 94, 92), QColor(80, 74, 76), QColor(54, 50, 56), 0, 6},
}};

QPointF polar(double radius, double angle) { return Centre + QPointF(std::cos(angle), std::sin(angle)) * radius; }

void puffs(QPainter& painter, const Stage& stage, Rng& rng)
{
    painter.setPen(Qt::NoPen);
    // Only a stage with no hollow gets the solid core; 0.0 stands in the table as such, so the
    // exact comparison holds.
    if (stage.hollow == 0.0) {
        QRadialGradient core(Centre, stage.radius * 0.6);
        core.setColorAt(0, stage.hot);
        core.setColorAt(1, stage.warm);
        painter.setBrush(core);
        painter.drawEllipse(Centre, stage.radius * 0.6, stage.radius * 0.6);
    }
    for (int i = 0; i < stage.puffs; ++i) {
        // Outer, cooler puffs first so that the hot core lies on top.
        const double t = 1.0 - double(i) / stage.puffs;
        // With no hollow, reach runs from 0.85 for the first puff down towards 0.25; a hollow of
        // 0.6 lifts these to 0.94 and 0.7, which leaves the middle open.
        const double reach = stage.hollow + (1.0 - stage.hollow) * (0.25 + 0.6 * t);
        const double distance = stage.radius * reach * rng.range(0.8, 1.0);
        // The golden angle spreads the puffs evenly all round.
        const QPointF at = polar(distance, i * 2.39996 + rng.range(-0.3, 0.3));
        // Inner puffs tend to be larger, since the factor rises from 0.7 at t 1 towards 1.1 at t
        // 0, and a hollow stage shrinks them all.
        const double r = stage.radius * rng.range(0.26, 0.42) * (1.1 - 0.4 * t) * (1.0 - 0.45 * stage.hollow);
        QRadialGradient g(at, r);
        g.setColorAt(0, t < 0.4 ? stage.hot : stage.warm);
        g.setColorAt(0.7, t < 0.4 ? stage.warm : stage.cool);
        g.setColorAt(1, stage.cool);
        painter.setBrush(g);
        painter.drawEllipse(at, r, r);
    }
}

void sparks(QPainter& painter, const Stage& stage, Rng& rng)
{
    for (int i = 0; i < stage.sparks; ++i) {
        const double a = rng.range(0, 2 * Pi);
        const double from = stage.radius * rng.range(0.8, 1.0);
        // The limit of 68 holds the end points inside the image: the centre is at x 72, so 72 + 68
        // just meets the right edge at 140.
        const double to = std::min(from + rng.range(8, 18), 68.0);
        painter.setPen(QPen(stage.warm, rng.range(1.5, 3.0), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(polar(from, a), polar(to, a));
    }
}

// Loose plumes of the yorb, tumbling out of the blast.
void feathers(QPainter& painter, const Stage& stage, Rng& rng)
{
    painter.setPen(QPen(QColor(30, 14, 40), 1.0));
    for (int i = 0; i < stage.feathers; ++i) {
        const QPointF at = polar(stage.radius * rng.range(0.75, 1.05), rng.range(0, 2 * Pi));
        // Each plume is drawn around its own origin; save and restore keep the shift and turn from
        // adding up over the loop.
        painter.save();
        painter.translate(at);
        painter.rotate(rng.range(0, 360));
        painter.setBrush(i % 3 == 0 ? QColor(240, 110, 40) : QColor(150, 90, 190));
        QPainterPath plume(QPointF(-7, 0));
        plume.quadTo(QPointF(0, -4), QPointF(7, 0));
        plume.quadTo(QPointF(0, 4), QPointF(-7, 0));
        painter.drawPath(plume);
        painter.restore();
    }
}
} // namespace

QImage ExplosionArt::frame(int n)
{
    QImage image(140, 148, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // n must be 1 to 5, since it indexes the stages unchecked.
    const Stage& stage = Stages[size_t(n - 1)];
    Rng rng(0xB00Full * 31 + uint64_t(n));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    puffs(painter, stage, rng);
    sparks(painter, stage, rng);
    feathers(painter, stage, rng);
    return image;
}
