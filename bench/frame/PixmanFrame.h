#pragma once
#include <QImage>
#include <pixman.h>
#include <vector>

#include "FramePictures.h"

// The frame drawn with pixman: the background as SRC, each sprite as premultiplied
// a8r8g8b8 OVER an x8r8g8b8 frame.
class PixmanFrame {
public:
    explicit PixmanFrame(const FramePictures& pictures);
    ~PixmanFrame();
    PixmanFrame(const PixmanFrame&) = delete;
    PixmanFrame& operator=(const PixmanFrame&) = delete;

    void compose(const std::vector<Placement>& placed);
    const QImage& frame() const { return frame_; }

private:
    QImage backgroundBits_;
    QImage frame_;
    std::vector<QImage> spriteBits_;
    pixman_image_t* background_ = nullptr;
    pixman_image_t* target_ = nullptr;
    std::vector<pixman_image_t*> sprites_;
};
