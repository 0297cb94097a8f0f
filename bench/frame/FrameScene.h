#pragma once
#include <QImage>
#include <memory>
#include <vector>

#include "FloorFrame.h"
#include "FramePictures.h"
#include "GameScreen.h"
#include "MemoryDC.h"
#include "PainterFrame.h"
#include "PictureBox.h"
#include "PixmanFrame.h"

// One frame of the game, drawn four ways on the same pictures: through GameScreen,
// with pixman, with QPainter, and as the floor of plain copies. Each ends, as the
// game does, by copying the finished frame to the picture that is shown.
class FrameScene {
public:
    FrameScene(const FramePictures& pictures, std::vector<Placement> placed);

    void drawOurs();
    void drawPixman();
    void drawQPainter();
    void drawFloor();

    QImage oursShown() const { return front_.contents(); }
    const QImage& pixmanShown() const { return pixmanShown_; }
    const QImage& qpainterShown() const { return painterShown_; }
    const QImage& floorShown() const { return floorShown_; }

private:
    const FramePictures& pictures_;
    std::vector<Placement> placed_;

    PictureBox front_;
    PictureBox buffer_;
    GameScreen screen_;
    std::vector<std::unique_ptr<MemoryDC>> sprites_;
    std::vector<std::unique_ptr<MemoryDC>> masks_;

    PixmanFrame pixman_;
    PainterFrame painter_;
    FloorFrame floor_;
    QImage reference_;
    QImage pixmanShown_;
    QImage painterShown_;
    QImage floorShown_;
};
