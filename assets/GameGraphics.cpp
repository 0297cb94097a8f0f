/*
 * Renders the game's pictures and passes them to the writer, which lists failures, so the run goes
 * on after one fails. Pictures with coverage are split into a sprite and a mask and saved as two
 * 24-bit bitmaps whose names share a stem.
 */
#include "GameGraphics.h"

#include <algorithm>
#include <cmath>

#include "AssetWriter.h"
#include "CursorArt.h"
#include "ExplosionArt.h"
#include "LandscapeArt.h"
#include "SpritePair.h"
#include "TitleArt.h"
#include "YorbArt.h"

namespace {
constexpr double Pi = 3.14159265358979323846;

void pair(AssetWriter& writer, const QString& stem, const SpritePair& p)
{
    writer.image(QStringLiteral("Graphics/%1.bmp").arg(stem), p.sprite.convertToFormat(QImage::Format_RGB888), "BMP");
    writer.image(QStringLiteral("Graphics/%1mask.bmp").arg(stem), p.mask.convertToFormat(QImage::Format_RGB888), "BMP");
}
} // namespace

void GameGraphics::write(AssetWriter& writer)
{
    for (int n = 1; n <= 5; ++n) {
        // One full wing beat over the five frames, so the cycle loops smoothly.
        const double phase = 2 * Pi * (n - 1) / 5.0;
        // Negative only in the second half of the beat, so the factor below is 1 for frames 1 to
        // 3, about 0.82 for frame 4 and 0.71 for frame 5.
        const double rising = std::min(0.0, std::sin(phase));
        const YorbPose pose{std::cos(phase), 1.0 + 0.3 * rising, false};
        const SpritePair left = SpritePair::fromCoverage(YorbArt::frame(pose));
        pair(writer, QStringLiteral("YorbL%1").arg(n), left);
        // The R frames are the mirrored L pair, so no pose is rendered twice.
        pair(writer, QStringLiteral("YorbR%1").arg(n), left.mirrored());
    }
    for (int n = 1; n <= ExplosionArt::Frames; ++n)
        pair(writer, QStringLiteral("explosion%1").arg(n), SpritePair::fromCoverage(ExplosionArt::frame(n)));

    writer.image(QStringLiteral("Graphics/BackGround.bmp"),
                 LandscapeArt::colour().convertToFormat(QImage::Format_RGB888), "BMP");
    const SpritePair title = SpritePair::fromCoverage(TitleArt::title());
    writer.image(QStringLiteral("Graphics/title.bmp"), title.sprite.convertToFormat(QImage::Format_RGB888), "BMP");
    writer.image(QStringLiteral("Graphics/titlemask.bmp"), title.mask.convertToFormat(QImage::Format_RGB888), "BMP");
    writer.image(QStringLiteral("Graphics/cursor.ico"), CursorArt::sight(), "ICO");
}
