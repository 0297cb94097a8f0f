#pragma once
#include <cstdint>
#include <string>

// The graphics calls the sprites use, over our own 32-bit pixel buffers.
// Contexts and bitmaps are 32-bit handles in one handle table; 0 is no handle.

using HDC = uint32_t;
using HBITMAP = uint32_t;
using HGDIOBJ = uint32_t;
using HINSTANCE = uint32_t;

inline constexpr uint32_t IMAGE_BITMAP = 0;
inline constexpr uint32_t LR_LOADFROMFILE = 0x0010;
inline constexpr uint32_t LR_DEFAULTSIZE = 0x0040;
inline constexpr uint32_t LR_CREATEDIBSECTION = 0x2000;

inline constexpr uint32_t SRCCOPY = 0x00CC0020;
inline constexpr uint32_t SRCPAINT = 0x00EE0086;
inline constexpr uint32_t SRCAND = 0x008800C6;

inline constexpr uint32_t OBJ_BITMAP = 7;

// A memory context holds no bitmap until one is selected into it; copies to or from it fail until then.
HDC CreateCompatibleDC(HDC dc);
// Reads a bitmap file at its own size and converts it once to the 32-bit format; 0 on failure.
HBITMAP LoadImageA(HINSTANCE instance, const std::string& fileName, uint32_t type, int32_t cx, int32_t cy,
                   uint32_t flags);
// Answers the context's previous bitmap (0 when it had none) or 0 on failure. A bitmap
// lives in one context at a time.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// The bitmap selected into a memory context, or 0.
HGDIOBJ GetCurrentObject(HDC dc, uint32_t type);
// Releases a memory context; the bitmap selected into it stays alive.
int32_t DeleteDC(HDC dc);
// Releases a bitmap; fails (0) while the bitmap is still selected into a context.
int32_t DeleteObject(HGDIOBJ object);
// Clipped to the destination; reads only what the source bitmap holds. Fails (0), changing
// nothing, for a context that is unknown or holds no bitmap, or an unknown operation.
int32_t BitBlt(HDC dest, int32_t x, int32_t y, int32_t width, int32_t height, HDC source, int32_t sx, int32_t sy,
               uint32_t rop);

// Facts a real system also has, for tests. A picture box's own context is not
// counted here: it belongs to the box, not to CreateCompatibleDC.
struct GdiCounts {
    int64_t contextsMade, contextsReleased, contextsAlive;
    int64_t bitmapsMade, bitmapsReleased, bitmapsAlive;
};
GdiCounts GetGdiCounts();
// Test hook: the next n calls of CreateCompatibleDC fail.
void FailNextContextCreations(int n);
