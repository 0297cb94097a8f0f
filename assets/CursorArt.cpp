/*
 * Strokes a ring and four cross arms in a wide dark pass, then in a narrow red one, and ends with
 * a red dot.
 */
#include "CursorArt.h"

#include <QPainter>

QImage CursorArt::sight()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Pixel 16 spans 16 to 17, so a centre of 16.5 puts the lines on the middle of that pixel.
    const QPointF c(16.5, 16.5);
    // A dark rim under the red lines keeps the sight visible over sky and ground alike.
    for (const auto& [colour, width] : {std::pair{QColor(10, 10, 10), 3.4}, std::pair{QColor(240, 40, 30), 1.6}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 9.5, 9.5);
        p.drawLine(QPointF(c.x(), 1), QPointF(c.x(), 12));
        p.drawLine(QPointF(c.x(), 21), QPointF(c.x(), 32));
        p.drawLine(QPointF(1, c.y()), QPointF(12, c.y()));
        p.drawLine(QPointF(21, c.y()), QPointF(32, c.y()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 40, 30));
    p.drawEllipse(c, 1.3, 1.3);
    return image;
}
