/*
 * Draws the title in two passes over one lettering path: a dark, shifted copy as a shadow, then
 * the gold letters on top.
 */
#include "TitleArt.h"

#include <QLinearGradient>
#include <QPainter>

#include "Lettering.h"

QImage TitleArt::title()
{
    QImage image(432, 31, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath letters =
        Lettering::fitted(QStringLiteral("The Vulmic Yorb Game"), Lettering::face(40), QRectF(3, 2.5, 424, 24.5), 1.3);

    // The shadow's pen is wider than the 2.6 one below, so a dark rim shows even where the shift
    // hides it.
    p.setPen(QPen(QColor(40, 12, 18), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(40, 12, 18));
    p.drawPath(letters.translated(1.2, 1.4));
    p.setPen(QPen(QColor(60, 18, 30), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient gold(0, 3, 0, 27);
    gold.setColorAt(0, QColor(255, 248, 190));
    // The stops at 0.45 and 0.55 are close together, which puts a sharp metallic break near y 15.
    gold.setColorAt(0.45, QColor(255, 206, 70));
    gold.setColorAt(0.55, QColor(236, 150, 30));
    gold.setColorAt(1, QColor(200, 70, 20));
    p.setBrush(gold);
    p.drawPath(letters);
    return image;
}
