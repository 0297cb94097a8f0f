#include "HandArt.h"

#include <array>

namespace {
struct Span {
    int y, from, to;
};

// The white of the hand, row by row; the outline is every clear pixel beside it,
// so the gaps left between the fingers become their dividing lines.
const std::array<Span, 4> Fingers{{{2, 10, 12}, {9, 14, 16}, {10, 18, 20}, {12, 22, 24}}};
} // namespace

QImage HandArt::hand()
{
    std::array<std::array<bool, 32>, 32> white{};
    auto fill = [&white](int y, int from, int to) {
        for (int x = from; x <= to; ++x)
            white[size_t(y)][size_t(x)] = true;
    };
    for (const Span& finger : Fingers)
        for (int y = finger.y; y <= 16; ++y)
            fill(y, finger.from, finger.to);
    // The thumb, bending in from the left to the palm.
    const std::array<Span, 7> thumb{{{12, 4, 5}, {13, 4, 6}, {14, 5, 7}, {15, 5, 8}, {16, 6, 9}, {17, 6, 9}, {18, 7, 9}}};
    for (const Span& s : thumb)
        fill(s.y, s.from, s.to);
    for (int y = 16; y <= 25; ++y)
        fill(y, y == 25 ? 9 : 8, y >= 24 ? 23 : 24);
    for (int y = 27; y <= 29; ++y)
        fill(y, 10, 22);

    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            auto at = [&white](int px, int py) {
                return px >= 0 && py >= 0 && px < 32 && py < 32 && white[size_t(py)][size_t(px)];
            };
            if (at(x, y))
                image.setPixel(x, y, qRgba(255, 255, 255, 255));
            else if (at(x - 1, y) || at(x + 1, y) || at(x, y - 1) || at(x, y + 1))
                image.setPixel(x, y, qRgba(0, 0, 0, 255));
        }
    return image;
}
