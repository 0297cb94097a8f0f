/*
 * Renders the window pictures and hands them one by one to the writer under the names the
 * resources folder uses. The landscape is turned grey first, and the toolbar and landscape go out
 * as BMP while the rest are PNG.
 */
#include "WindowPictures.h"

#include "AssetWriter.h"
#include "HandArt.h"
#include "LandscapeArt.h"
#include "ToolbarArt.h"
#include "IconArt.h"
#include "WindowArt.h"

void WindowPictures::write(AssetWriter& writer)
{
    writer.image(QStringLiteral("resources/Landscape.bmp"), LandscapeArt::grey(LandscapeArt::colour()), "BMP");
    // Numbers are padded to two digits with a zero, giving Toolbar01 to Toolbar12.
    for (int n = 1; n <= ToolbarArt::Count; ++n)
        writer.image(QStringLiteral("resources/Toolbar%1.bmp").arg(n, 2, 10, QLatin1Char('0')), ToolbarArt::glyph(n), "BMP");
    writer.image(QStringLiteral("resources/GameOver.png"), WindowArt::gameOver(), "PNG");
    writer.image(QStringLiteral("resources/Exit.png"), WindowArt::exit(), "PNG");
    writer.image(QStringLiteral("resources/Logo.png"), WindowArt::logo(), "PNG");
    writer.image(QStringLiteral("resources/Hand.png"), HandArt::hand(), "PNG");
    writer.image(QStringLiteral("resources/HiScores.png"), WindowArt::hiScores(), "PNG");
    writer.image(QStringLiteral("resources/Icon16.png"), IconArt::icon(16), "PNG");
    writer.image(QStringLiteral("resources/Icon32.png"), IconArt::icon(32), "PNG");
}
