#pragma once
#include <QImage>

// The program's icon: a black yorb with a white eye on a transparent ground, in two colours.
class IconArt {
public:
    static QImage icon(int size); // 16 or 32
};
