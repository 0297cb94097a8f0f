#pragma once
#include <QImage>

// The about box's pointer: a white hand with a black outline, index finger up, its tip at 11, 1.
class HandArt {
public:
    static QImage hand(); // 32 by 32
};
