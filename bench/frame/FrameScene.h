#pragma once
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <vector>

#include "GameScreen.h"
#include "MemoryDC.h"
#include "PictureBox.h"

// The game's heaviest frame, set up three ways on the same pictures: through
// GameScreen, through QPainter with premultiplied sprites, and as the floor of
// plain copies that any way of drawing it must at least make.
class FrameScene {
public:
    FrameScene();

    void drawOurs();
    void drawQPainter();
    void drawFloor();

    QImage oursShown() const { return front_.contents(); }
    const QImage& qpainterShown() const { return painterShown_; }
    const QImage& floorShown() const { return floorShown_; }

private:
    struct Placed {
        int sprite; // index into the pictures, or -1 for the title
        int16_t x, y;
    };

    QTemporaryDir dir_;
    std::vector<Placed> placed_;

    PictureBox front_;
    PictureBox buffer_;
    GameScreen screen_;
    std::array<std::unique_ptr<MemoryDC>, 5> sprites_;
    std::array<std::unique_ptr<MemoryDC>, 5> masks_;
    MemoryDC title_;
    MemoryDC titleMask_;

    QImage background_;
    std::array<QImage, 5> premultiplied_;
    QImage titlePremultiplied_;
    QImage painterFrame_;
    QImage painterShown_;

    QImage reference_;
    QImage floorFrame_;
    QImage floorShown_;
};
