/*
 * Draws one list of placements in four ways, each ending in a shown picture of its own that can be
 * compared with the others. The constructor loads a context for each sprite and mask, then draws
 * once through the game's screen and keeps the result, from which the floor version later copies
 * its sprite rows.
 */
#include "FrameScene.h"

#include <cstring>

namespace {
QImage greyPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(128, 128, 128));
    return image;
}

// Both images must have the same size and format, as the byte count comes from the source alone.
// Assigning the QImage would only share its pixels and leave out the copy that is to be timed.
void copyImage(QImage& to, const QImage& from)
{
    std::memcpy(to.bits(), from.constBits(), size_t(from.sizeInBytes()));
}
} // namespace

FrameScene::FrameScene(const FramePictures& pictures, std::vector<Placement> placed)
    : pictures_(pictures), placed_(std::move(placed)), front_(nullptr, greyPicture(pictures.background.size()), false),
      buffer_(nullptr, greyPicture(pictures.background.size()), true), pixman_(pictures), painter_(pictures),
      floor_(pictures), pixmanShown_(greyPicture(pictures.background.size())),
      painterShown_(greyPicture(pictures.background.size())), floorShown_(greyPicture(pictures.background.size()))
{
    screen_.load(front_, buffer_, pictures.backgroundFile);
    // Sprites and masks are added in step, so that a placement's picture number finds both.
    for (const FramePictures::Sprite& sprite : pictures.sprites) {
        const QSize size = sprite.premultiplied.size();
        sprites_.push_back(std::make_unique<MemoryDC>());
        sprites_.back()->load(sprite.file, int16_t(size.width()), int16_t(size.height()));
        masks_.push_back(std::make_unique<MemoryDC>());
        masks_.back()->load(sprite.maskFile, int16_t(size.width()), int16_t(size.height()));
    }
    drawOurs();
    // The floor copies its sprite rows from a finished picture of its own.
    reference_ = oursShown();
}

void FrameScene::drawOurs()
{
    screen_.clearBuffer();
    for (const Placement& p : placed_)
        screen_.draw(*sprites_[size_t(p.picture)], *masks_[size_t(p.picture)], p.x, p.y);
    screen_.drawBuffer();
}

void FrameScene::drawPixman()
{
    pixman_.compose(placed_);
    copyImage(pixmanShown_, pixman_.frame());
}

void FrameScene::drawQPainter()
{
    painter_.compose(placed_);
    copyImage(painterShown_, painter_.frame());
}

void FrameScene::drawFloor()
{
    floor_.compose(placed_, reference_);
    copyImage(floorShown_, floor_.frame());
}
