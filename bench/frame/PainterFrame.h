#pragma once
#include <QImage>
#include <vector>

#include "FramePictures.h"

// The frame drawn with QPainter: the background as a copy, each sprite premultiplied, SourceOver.
// Like every version, it reads pictures of its own, so that no version finds another's in the cache.
class PainterFrame {
public:
    explicit PainterFrame(const FramePictures& pictures);
    void compose(const std::vector<Placement>& placed);
    const QImage& frame() const { return frame_; }

private:
    QImage background_;
    std::vector<QImage> sprites_;
    QImage frame_;
};
