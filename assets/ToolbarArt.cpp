/*
 * Draws toolbar glyphs by number. A glyph starts as a vector path in a 16 by 16 square, is painted
 * antialiased to get its coverage, and is then cut to two flat colours. The helpers return filled
 * paths without pen strokes, because glyph paints with a brush alone.
 */
#include "ToolbarArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "Lettering.h"

namespace {
constexpr double Pi = 3.14159265358979323846;

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(points));
    p.closeSubpath();
    return p;
}

QPainterPath rects(std::initializer_list<QRectF> list)
{
    QPainterPath p;
    for (const QRectF& r : list)
        p.addRect(r);
    // The rectangles all run the same way round, so under winding fill their overlaps stay solid.
    // The default odd-even rule would leave a 2 by 2 hole where the bars of the plus cross.
    p.setFillRule(Qt::WindingFill);
    return p;
}

QPainterPath star()
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        // Starts at the top and steps 36 degrees, alternating outer and inner radius. The centre
        // at 8.6 balances the margins, since the top point reaches y 1.4 and the lower two about
        // 14.4.
        const double a = -Pi / 2 + i * Pi / 5;
        const double r = i % 2 == 0 ? 7.2 : 2.9;
        points << QPointF(8 + r * std::cos(a), 8.6 + r * std::sin(a));
    }
    QPainterPath p;
    p.addPolygon(points);
    p.closeSubpath();
    return p;
}

QPainterPath note()
{
    QPainterPath p;
    p.addEllipse(QPointF(5.6, 12.2), 3.4, 2.6);
    p.addRect(QRectF(7.4, 1.5, 1.8, 11));
    QPainterPath flag(QPointF(7.8, 1.5));
    flag.cubicTo(QPointF(10, 3.5), QPointF(14, 4.5), QPointF(12.4, 9.5));
    flag.cubicTo(QPointF(12.6, 6.5), QPointF(10.6, 5.8), QPointF(8.6, 5.5));
    flag.closeSubpath();
    p.addPath(flag);
    p.setFillRule(Qt::WindingFill);
    return p;
}

QPainterPath speaker()
{
    QPainterPath p = polygon({{1.5, 5.5}, {4.5, 5.5}, {8.5, 1.5}, {8.5, 14.5}, {4.5, 10.5}, {1.5, 10.5}});
    QPainterPathStroker waves;
    waves.setWidth(1.4);
    QPainterPath arcs;
    // Angles run anticlockwise from three o'clock, so 50 with a sweep of -100 opens the arc to the
    // right. Without arcMoveTo a line would join it to the previous arc.
    arcs.arcMoveTo(QRectF(6, 4.5, 6, 7), 50);
    arcs.arcTo(QRectF(6, 4.5, 6, 7), 50, -100);
    arcs.arcMoveTo(QRectF(5, 2, 10, 12), 50);
    arcs.arcTo(QRectF(5, 2, 10, 12), 50, -100);
    // The open arcs become outlines here, since glyph has no pen to draw them with.
    p.addPath(waves.createStroke(arcs));
    p.setFillRule(Qt::WindingFill);
    return p;
}

QPainterPath shape(int n)
{
    switch (n) {
    case 1: return rects({QRectF(3, 3, 10, 10)});
    case 2: return polygon({{7.5, 3}, {7.5, 13}, {1.5, 8}}).united(polygon({{14, 3}, {14, 13}, {8, 8}}));
    case 3: return rects({QRectF(2, 7, 8, 2)}).united(polygon({{8.5, 3}, {14, 8}, {8.5, 13}}));
    case 4: return Lettering::fitted(QStringLiteral("?"), Lettering::face(32), QRectF(4, 1.5, 8, 13), 1.3);
    case 5: return rects({QRectF(6.5, 1.5, 3, 3), QRectF(6.5, 6, 3, 7), QRectF(4.5, 6, 3, 2), QRectF(4.5, 12, 7, 2)});
    case 6: return rects({QRectF(3, 7, 10, 2)});
    case 7: return note();
    case 8: return rects({QRectF(4, 3, 3, 10), QRectF(9, 3, 3, 10)});
    case 9: return speaker();
    case 10: return polygon({{4.5, 2.5}, {12.5, 8}, {4.5, 13.5}});
    case 11: return rects({QRectF(3, 7, 10, 2), QRectF(7, 3, 2, 10)});
    // Takes 12 and also any number outside 1 to 11.
    default: return star();
    }
}
} // namespace

QImage ToolbarArt::glyph(int n)
{
    QImage coverage(16, 16, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    QPainter p(&coverage);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(shape(n));
    p.end();
    // Two colours only: the image list keys the grey out.
    QImage glyph(16, 16, QImage::Format_RGB888);
    // Half coverage decides: alpha 128 turns black, 127 turns grey, and no blended edge colour
    // remains.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            glyph.setPixel(x, y, qAlpha(coverage.pixel(x, y)) >= 128 ? qRgb(0, 0, 0) : qRgb(0xC0, 0xC0, 0xC0));
    return glyph;
}
