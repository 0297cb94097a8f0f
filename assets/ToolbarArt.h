#pragma once
#include <QImage>

// The twelve 16 by 16 toolbar glyphs: black on the light grey that the image list treats as clear.
class ToolbarArt {
public:
    static constexpr int Count = 12;
    static QImage glyph(int n); // 1 to 12
};
