/*
 * Paints the paths of a YorbShape, either shaded with ink outlines or as one black figure. Colour
 * painting goes from back to front, so the order of the calls decides what covers what: far wing,
 * tail, legs and crest lie behind the body, and the near wing goes over everything. Both painters
 * use frame coordinates and leave their last pen and brush set on the painter.
 */
#include "YorbArt.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace {
const QColor Ink(30, 14, 40);
const QColor Plum(120, 60, 160);
const QColor PlumDark(62, 26, 92);
const QColor Lilac(214, 180, 236);
const QColor Flame(240, 110, 40);
const QColor Ember(186, 34, 30);
const QColor Horn(246, 196, 64);
const QColor HornDark(190, 118, 30);

// Pen and brush stay set after the call, so later drawing must choose its own or inherit these.
void fill(QPainter& painter, const QPainterPath& path, const QBrush& brush, double outline = 1.6)
{
    painter.setPen(QPen(Ink, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(brush);
    painter.drawPath(path);
}

QLinearGradient ramp(QPointF from, QPointF to, QColor a, QColor b)
{
    QLinearGradient g(from, to);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}
} // namespace

QImage YorbArt::frame(const YorbPose& pose)
{
    QImage image(140, 148, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintColour(painter, YorbShape::make(pose));
    return image;
}

void YorbArt::paintColour(QPainter& painter, const YorbShape& s)
{
    const QRectF wingBox = s.nearWing.boundingRect();
    // The far wing's shading ends at the centre of the near wing's box, so it turns with the wing
    // beat.
    fill(painter, s.farWing, ramp(QPointF(88, 62), wingBox.center(), PlumDark, QColor(96, 48, 120)));
    fill(painter, s.tail, ramp(QPointF(98, 80), QPointF(138, 80), Ember, Flame));
    // Both ends share one x, so the colour changes with height alone and both legs match.
    fill(painter, s.legs, ramp(QPointF(0, 96), QPointF(0, 134), Horn, HornDark), 1.2);
    fill(painter, s.claws, QColor(40, 30, 36), 0.8);
    fill(painter, s.crest, ramp(QPointF(46, 46), QPointF(66, 16), Ember, Flame));

    QRadialGradient plumage(QPointF(62, 62), 46);
    plumage.setColorAt(0, QColor(170, 110, 210));
    plumage.setColorAt(0.6, Plum);
    plumage.setColorAt(1, PlumDark);
    // Body and head are joined first; painted apart, an ink line would cross the neck.
    fill(painter, s.body.united(s.head), plumage);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ramp(QPointF(0, 72), QPointF(0, 98), Lilac, QColor(170, 120, 200)));
    painter.drawPath(s.belly);

    fill(painter, s.beak, ramp(QPointF(34, 56), QPointF(2, 70), Horn, HornDark));
    painter.setPen(QPen(Ink, 1.0));
    painter.drawLine(QPointF(31, 62.5), QPointF(6, 74));
    // The nostril is filled with the beak's gradient, which is still the current brush.
    painter.drawEllipse(QPointF(27, 57), 1.0, 0.8);

    // A bright eye under a heavy brow gives the creature its mischief.
    painter.setPen(QPen(Ink, 1.4));
    painter.setBrush(Qt::white);
    painter.drawEllipse(s.eye, s.eyeRadius, s.eyeRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 10, 20));
    // The pupil sits left of the eye's centre, so the yorb looks the way it faces.
    painter.drawEllipse(s.eye + QPointF(-1.6, 0.6), 2.6, 2.8);
    painter.setBrush(Qt::white);
    painter.drawEllipse(s.eye + QPointF(-2.4, -0.6), 0.9, 0.9);
    painter.setPen(QPen(Ink, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(s.eye + QPointF(-7, -5), s.eye + QPointF(6, -8));

    const QRectF near = s.nearWing.boundingRect();
    // The gradient ends at the shoulder's mirror image through the box centre, so it spans the
    // wing at any angle. With the centre at (110, 40) it ends at (140, 14).
    QLinearGradient membrane(QPointF(80, 66), near.center() * 2 - QPointF(80, 66));
    membrane.setColorAt(0, Plum);
    membrane.setColorAt(0.7, QColor(188, 120, 214));
    membrane.setColorAt(1, QColor(230, 170, 230));
    fill(painter, s.nearWing, membrane);
    painter.setPen(QPen(QColor(70, 30, 96), 1.1, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(s.wingFeathers);
}

void YorbArt::paintSilhouette(QPainter& painter, const YorbShape& s, bool whiteEye)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // One merged path leaves no seams between parts, which separately antialiased edges could
    // show.
    painter.drawPath(s.outline());
    if (whiteEye) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(s.eye, s.eyeRadius + 0.5, s.eyeRadius + 0.5);
    }
}
