#pragma once
#include <QImage>

// The scene the yorbs fly over: clouded sky, a rise with a bare tree, a track and a skull.
class LandscapeArt {
public:
    static QImage colour();                     // 600 by 400
    static QImage grey(const QImage& colour);   // 8 bits a pixel, palette of the 256 grey levels
};
