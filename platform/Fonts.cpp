#include "Fonts.h"

#include "Rounding.h"

int LayoutPixels(double points) { return RoundToInt16(points * 120.0 / 72.0); }

void MapLayoutFonts()
{
    // DejaVu Sans is the sans-serif face every install of the game has.
    QFont::insertSubstitution(QString::fromLatin1(LayoutFace), QStringLiteral("DejaVu Sans"));
}

QFont LayoutFont(double points, bool bold, bool underline)
{
    MapLayoutFonts();
    QFont font(QString::fromLatin1(LayoutFace));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(LayoutPixels(points));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
