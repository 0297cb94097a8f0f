#pragma once
#include <QImage>

// A sprite and its mask for AND-then-OR drawing, cut from one antialiased picture.
struct SpritePair {
    QImage sprite;
    QImage mask;

    // Pixels at least half covered show; the rest are transparent.
    static SpritePair fromCoverage(const QImage& picture);
    SpritePair mirrored() const;
};
