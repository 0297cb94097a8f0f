/*
 * Loads the bold faces and turns text into an outline scaled and centred in a box. The faces
 * should be loaded before an outline is made, or the font lookup may settle on another family.
 */
#include "Lettering.h"

#include <QFontDatabase>
#include <QTransform>
#include <algorithm>

void Lettering::loadFace()
{
    for (const char* file : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

QFont Lettering::face(double pixelSize, bool condensed)
{
    QFont font(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(pixelSize));
    font.setStyleStrategy(QFont::PreferOutline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath Lettering::fitted(const QString& text, const QFont& font, const QRectF& box, double maxStretch)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Empty text has no area, and returning here avoids a division by zero.
    if (bounds.isEmpty())
        return path;
    double sx = box.width() / bounds.width();
    double sy = box.height() / bounds.height();
    // Letters may be stretched a little to fill, never distorted past recognition.
    sx = std::min(sx, sy * maxStretch);
    sy = std::min(sy, sx * maxStretch);
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(sx, sy);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}
