/*
 * Builds a frame by plain copying: the whole background, then each sprite's visible rows out of a
 * finished frame, with no masks or blending.
 */
#include "FloorFrame.h"

#include <cstring>

FloorFrame::FloorFrame(const FramePictures& pictures)
    : background_(pictures.background.copy()), frame_(pictures.background.size(), QImage::Format_RGB32)
{
    for (const FramePictures::Sprite& sprite : pictures.sprites)
        sizes_.push_back(sprite.premultiplied.size());
}

void FloorFrame::compose(const std::vector<Placement>& placed, const QImage& finished)
{
    std::memcpy(frame_.bits(), background_.constBits(), size_t(frame_.sizeInBytes()));
    for (const Placement& p : placed) {
        const QSize size = sizes_[size_t(p.picture)];
        // A sprite wholly outside gives an empty rectangle, whose bottom lies above its top, so
        // the loop copies no rows.
        const QRect visible = QRect(QPoint(p.x, p.y), size) & frame_.rect();
        for (int y = visible.top(); y <= visible.bottom(); ++y)
            std::memcpy(frame_.scanLine(y) + visible.left() * 4, finished.constScanLine(y) + visible.left() * 4,
                        size_t(visible.width()) * 4);
    }
}
