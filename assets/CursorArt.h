#pragma once
#include <QImage>

// The gun sight shown over the game while playing: 32 by 32, its centre at 16, 16.
class CursorArt {
public:
    static QImage sight();
};
