#pragma once
#include <QImage>
#include <string>

#include "Gdi.h"

// Pictures for the sprite tests, saved as bitmap files.

// A landscape whose every pixel differs from its neighbours, so a misplaced copy shows.
QImage PatternPicture(int width, int height);
// A sprite and its mask: an ellipse that shows in the sprite's colours, black and white around it.
QImage BlobSprite(int width, int height);
QImage BlobMask(int width, int height);
std::string SaveBmp(const QImage& image, const std::string& path);

GdiCounts CountsSince(const GdiCounts& before);
