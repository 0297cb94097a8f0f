#pragma once
#include <QImage>

// "The Vulmic Yorb Game" in gold display letters, 432 by 31 on a transparent ground.
class TitleArt {
public:
    static QImage title();
};
