/*
 * Composes the small window pictures from a yorb and fitted lettering on a transparent canvas. The
 * yorb is drawn in its own 140 by 148 frame, which place maps into a box of the picture, while the
 * letters are laid out directly in picture pixels. Each picture ends in greyed, which drops colour
 * but keeps the soft edges.
 */
#include "WindowArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "Lettering.h"
#include "YorbArt.h"

namespace {
QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Scales the 140 by 148 yorb frame into the target box, keeping its proportions.
void place(QPainter& p, QRectF target)
{
    // The smaller ratio wins, so the whole frame fits: a 74 by 78 box gives min(0.529, 0.527), and
    // the yorb fills its height with a sliver free at the sides.
    const double scale = std::min(target.width() / 140.0, target.height() / 148.0);
    // The move comes before the scale, so it counts in target pixels; 70 and 74 are half the
    // frame's size. The caller must save and restore the painter around this.
    p.translate(target.center().x() - 70 * scale, target.center().y() - 74 * scale);
    p.scale(scale, scale);
}

void letters(QPainter& p, const QString& text, QRectF box, bool condensed = false)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(Lettering::fitted(text, Lettering::face(48, condensed), box, 1.2));
    p.restore();
}

void silhouette(QPainter& p, const YorbPose& pose, QRectF target)
{
    p.save();
    place(p, target);
    YorbArt::paintSilhouette(p, YorbShape::make(pose), false);
    p.restore();
}

// Grey levels from luminance, keeping each pixel's coverage.
QImage greyed(const QImage& colour)
{
    // Unpremultiplied ARGB32 keeps colour apart from alpha. Luminance taken from premultiplied
    // values would darken the half-covered edges.
    QImage out = colour.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return out;
}
} // namespace

QImage WindowArt::gameOver()
{
    QImage image = blank(90, 94);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    silhouette(p, YorbPose{-0.8, 1.0, false}, QRectF(0, 0, 74, 78));
    letters(p, QStringLiteral("FIN"), QRectF(44, 66, 44, 26));
    return greyed(image);
}

QImage WindowArt::exit()
{
    QImage image = blank(126, 78);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    silhouette(p, YorbPose{1.0, 1.0, false}, QRectF(0, 2, 70, 74));
    letters(p, QStringLiteral("QUIT"), QRectF(66, 40, 58, 26));
    return greyed(image);
}

QImage WindowArt::logo()
{
    QImage image = blank(280, 143);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Without this pair of save and restore the lettering would be scaled along with the yorb.
    p.save();
    place(p, QRectF(0, 1, 136, 141));
    YorbArt::paintColour(p, YorbShape::make(YorbPose{0.9, 1.0, false}));
    p.restore();
    // One gradient spans all three lines, so they darken down the picture: about 231 at the middle
    // of the first line and 140 at the middle of the last.
    QLinearGradient shine(0, 10, 0, 140);
    shine.setColorAt(0, QColor(250, 250, 250));
    shine.setColorAt(1, QColor(120, 120, 120));
    p.setPen(QPen(QColor(30, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shine);
    const struct {
        const char* text;
        QRectF box;
    } lines[] = {{"The Vulmic", QRectF(132, 14, 144, 30)}, {"YORB", QRectF(134, 52, 140, 46)}, {"Game", QRectF(150, 106, 110, 28)}};
    for (const auto& line : lines)
        p.drawPath(Lettering::fitted(QString::fromLatin1(line.text), Lettering::face(48), line.box, 1.2));
    return greyed(image);
}

QImage WindowArt::hiScores()
{
    QImage image = blank(242, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A standing pose ignores wingLift, so the 0 here has no effect.
    silhouette(p, YorbPose{0, 1.0, true}, QRectF(0, 1, 94, 98));
    letters(p, QStringLiteral("HIGH"), QRectF(100, 12, 136, 36));
    letters(p, QStringLiteral("SCORES"), QRectF(100, 56, 136, 34));
    return greyed(image);
}
