#pragma once
#include <QImage>
#include <vector>

#include "FramePictures.h"

// The least any way of drawing the frame must do: copy the background, then copy
// every visible sprite row from a finished picture of the same frame.
class FloorFrame {
public:
    explicit FloorFrame(const FramePictures& pictures);
    void compose(const std::vector<Placement>& placed, const QImage& finished);
    const QImage& frame() const { return frame_; }

private:
    QImage background_;
    std::vector<QSize> sizes_;
    QImage frame_;
};
