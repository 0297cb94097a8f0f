/*
 * Draws with QPainter into an image of its own. Each call first covers the whole frame with the
 * background, so nothing of the last frame remains.
 */
#include "PainterFrame.h"

#include <QPainter>

PainterFrame::PainterFrame(const FramePictures& pictures)
    : background_(pictures.background.copy()), frame_(pictures.background.size(), QImage::Format_RGB32)
{
    for (const FramePictures::Sprite& sprite : pictures.sprites)
        sprites_.push_back(sprite.premultiplied.copy());
}

void PainterFrame::compose(const std::vector<Placement>& placed)
{
    QPainter painter(&frame_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, background_);
    // From here on, sprite pixels with alpha 0 leave the background showing.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const Placement& p : placed)
        painter.drawImage(p.x, p.y, sprites_[size_t(p.picture)]);
}
