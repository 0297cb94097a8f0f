/*
 * Gives graphics tests pixels they can inspect. A Canvas wraps its own buffer in a drawing
 * context, and a LoadedBitmap pairs a file's bitmap with a context and reads it back by copying
 * onto a Canvas.
 */
#include "GraphicsFixtures.h"

#include <QDir>
#include <QFileInfo>

#include "GdiSurface.h"

// The context points into pixels_, which must therefore be initialised first and never be resized.
Canvas::Canvas(int32_t width, int32_t height, uint32_t fill)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height), fill),
      dc_(CreateSurfaceDC(PixelView{pixels_.data(), width, height, width}))
{
}

Canvas::~Canvas() { DeleteSurfaceDC(dc_); }

LoadedBitmap::LoadedBitmap(const std::string& path)
    : bitmap_(LoadImageA(0, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE | LR_CREATEDIBSECTION))
{
    // After a failed load both handles stay 0, and the destructor skips them.
    if (bitmap_ == 0)
        return;
    dc_ = CreateCompatibleDC(0);
    SelectObject(dc_, bitmap_);
}

LoadedBitmap::~LoadedBitmap()
{
    // The context goes first, because a bitmap still selected is not released.
    if (dc_ != 0)
        DeleteDC(dc_);
    if (bitmap_ != 0)
        DeleteObject(bitmap_);
}

QImage LoadedBitmap::read(int32_t width, int32_t height) const
{
    // Grey remains wherever the copy writes nothing.
    Canvas canvas(width, height, 0xFF808080u);
    BitBlt(canvas.dc(), 0, 0, width, height, dc_, 0, 0, SRCCOPY);
    QImage image(width, height, QImage::Format_RGB32);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            image.setPixel(x, y, canvas.at(x, y));
    return image;
}

std::string SaveBitmap(const QImage& image, const std::string& path)
{
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    image.save(QString::fromStdString(path), "BMP");
    return path;
}
