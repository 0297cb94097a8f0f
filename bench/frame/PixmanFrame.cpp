/*
 * Lets pixman draw straight into and out of QImage memory. The constructor wraps each image once,
 * and compose then copies the background and blends the sprites in list order, later ones on top.
 * The wrappers do not own the pixels, so the images must stay alive and unmoved behind them.
 */
#include "PixmanFrame.h"

namespace {
// The image must be its own copy, so that its bits stay where pixman was told they are.
pixman_image_t* wrap(QImage& image, pixman_format_code_t format)
{
    return pixman_image_create_bits(format, image.width(), image.height(), reinterpret_cast<uint32_t*>(image.bits()),
                                    int(image.bytesPerLine()));
}
} // namespace

PixmanFrame::PixmanFrame(const FramePictures& pictures)
    : backgroundBits_(pictures.background.copy()), frame_(pictures.background.size(), QImage::Format_RGB32)
{
    background_ = wrap(backgroundBits_, PIXMAN_x8r8g8b8);
    target_ = wrap(frame_, PIXMAN_x8r8g8b8);
    spriteBits_.reserve(pictures.sprites.size());
    for (const FramePictures::Sprite& sprite : pictures.sprites) {
        spriteBits_.push_back(sprite.premultiplied.copy());
        // Sprites need the format with alpha, or their empty pixels would be drawn as black.
        sprites_.push_back(wrap(spriteBits_.back(), PIXMAN_a8r8g8b8));
    }
}

// The images are destroyed after this body, so each wrapper goes while its pixels still exist.
PixmanFrame::~PixmanFrame()
{
    for (pixman_image_t* sprite : sprites_)
        pixman_image_unref(sprite);
    pixman_image_unref(target_);
    pixman_image_unref(background_);
}

void PixmanFrame::compose(const std::vector<Placement>& placed)
{
    pixman_image_composite32(PIXMAN_OP_SRC, background_, nullptr, target_, 0, 0, 0, 0, 0, 0, frame_.width(),
                             frame_.height());
    for (const Placement& p : placed) {
        const QImage& bits = spriteBits_[size_t(p.picture)];
        // Positions may be negative or run past the edge, as pixman clips to the target.
        pixman_image_composite32(PIXMAN_OP_OVER, sprites_[size_t(p.picture)], nullptr, target_, 0, 0, 0, 0, p.x, p.y,
                                 bits.width(), bits.height());
    }
}
