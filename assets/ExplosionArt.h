#pragma once
#include <QImage>

// The five frames of a yorb bursting: a flash that swells into fire and thins to smoke.
class ExplosionArt {
public:
    static constexpr int Frames = 5;
    // Frame 1 to 5, 140 by 148 on a transparent ground.
    static QImage frame(int n);
};
