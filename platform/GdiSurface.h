#pragma once
#include <functional>

#include "Gdi.h"
#include "PixelBuffer.h"

// Contexts that draw into pixels another object owns, such as a picture box's
// image. They are not memory contexts: nothing can be selected into them,
// DeleteDC refuses them, and GetGdiCounts leaves them out.

// Told which rectangle a copy has just changed.
using SurfaceWritten = std::function<void(int32_t x, int32_t y, int32_t width, int32_t height)>;

HDC CreateSurfaceDC(PixelView pixels, SurfaceWritten written = {});
void DeleteSurfaceDC(HDC dc);
