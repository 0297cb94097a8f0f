/*
 * Makes the layout's fonts at pixel sizes and shrinks them where texts need it.
 */
#include "Fonts.h"

#include "Rounding.h"

#include <QFontMetrics>

namespace {
// The narrower cut of the same family, from fonts-dejavu-extra.
constexpr const char* CondensedFace = "DejaVu Sans Condensed";

bool allFit(const QFont& font, const std::vector<TextRoom>& texts)
{
    const QFontMetrics metrics(font);
    // A text exactly as wide as its room still fits, and an empty list fits at once.
    for (const auto& [text, room] : texts)
        if (metrics.horizontalAdvance(text) > room)
            return false;
    return true;
}
} // namespace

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

// Tries sizes downwards, the regular face before the condensed one at each, so the first hit is
// the largest: if both fail at 20 pixels, regular at 19 comes next. When even 2 pixels is too
// wide, the regular face at that size is returned although it does not fit.
QFont LayoutFontFitting(double points, bool bold, const std::vector<TextRoom>& texts)
{
    QFont font = LayoutFont(points, bold);
    for (int pixels = font.pixelSize(); pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        QFont condensed = font;
        condensed.setFamily(QString::fromLatin1(CondensedFace));
        for (const QFont& face : {font, condensed})
            if (allFit(face, texts))
                return face;
    }
    return font;
}
