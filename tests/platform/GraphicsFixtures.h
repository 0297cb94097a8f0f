#pragma once
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "Gdi.h"

// A real pixel buffer, filled with one colour, with a context that draws into it.
class Canvas {
public:
    Canvas(int32_t width, int32_t height, uint32_t fill);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }
    uint32_t at(int32_t x, int32_t y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    std::vector<uint32_t>& pixels() { return pixels_; }

private:
    int32_t width_;
    int32_t height_;
    std::vector<uint32_t> pixels_;
    HDC dc_;
};

// A bitmap file loaded the way the game loads one: a memory context with the bitmap selected.
class LoadedBitmap {
public:
    explicit LoadedBitmap(const std::string& path);
    ~LoadedBitmap();
    LoadedBitmap(const LoadedBitmap&) = delete;
    LoadedBitmap& operator=(const LoadedBitmap&) = delete;

    bool loaded() const { return bitmap_ != 0; }
    HDC dc() const { return dc_; }
    // The bitmap's pixels, read back through a copy onto a canvas of the given size.
    QImage read(int32_t width, int32_t height) const;

private:
    HDC dc_ = 0;
    HBITMAP bitmap_ = 0;
};

// Saves a picture as a bitmap file, making folders on the way; answers the path.
std::string SaveBitmap(const QImage& image, const std::string& path);

// The colour as the buffers hold it.
inline uint32_t Opaque(uint32_t rgb) { return rgb | 0xFF000000u; }
