// Arbitrary bytes as a bitmap file: a load fails or gives a picture every pixel of which the decoder wrote.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "BmpCheck.h"
#include "Gdi.h"
#include "GdiSurface.h"
#include "ScratchFile.h"

// Fresh heap blocks come filled with a marker byte, so a pixel the loader never wrote shows as one.
extern "C" const char* __asan_default_options() { return "malloc_fill_byte=190:max_malloc_fill_size=268435456"; }

namespace {
void require(bool holds)
{
    if (!holds)
        std::abort();
}

std::unique_ptr<ScratchFile> file;

constexpr uint32_t Sentinel = 0xFF123456u;
// Bigger pictures are still loaded, but not decoded three more times to check them.
constexpr int64_t CheckedPixels = int64_t{1} << 20;

// Qt's own decode of the bytes into a picture filled beforehand with the given value.
QImage decodeOver(QByteArray bytes, uint fill)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    QImage image(size.width(), std::abs(size.height()), reader.imageFormat());
    require(!image.isNull());
    image.fill(fill);
    const uchar* before = image.constBits();
    if (!reader.read(&image))
        return {};
    // Decoding into a picture of its own would leave the fill untested.
    require(image.constBits() == before);
    return image;
}

bool sameBits(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format() || a.colorTable() != b.colorTable())
        return false;
    const qsizetype rowBytes = (qsizetype(a.width()) * a.depth() + 7) / 8;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(rowBytes)) != 0)
            return false;
    return true;
}

// The loaded bitmap's pixels, copied through a context onto a canvas one pixel larger each way.
std::vector<uint32_t> readBack(HBITMAP bitmap, int width, int height)
{
    std::vector<uint32_t> canvas(size_t(width + 1) * size_t(height + 1), Sentinel);
    const HDC surface = CreateSurfaceDC(PixelView{canvas.data(), width + 1, height + 1, width + 1});
    const HDC dc = CreateCompatibleDC(0);
    require(SelectObject(dc, bitmap) == 0);
    require(BitBlt(surface, 0, 0, width + 1, height + 1, dc, 0, 0, SRCCOPY) == 1);
    DeleteDC(dc);
    DeleteSurfaceDC(surface);
    return canvas;
}

void checkPixels(const QByteArray& declared, HBITMAP bitmap, bool compressed)
{
    const QImage zeroFilled = decodeOver(declared, 0);
    require(!zeroFilled.isNull());
    const int w = zeroFilled.width(), h = zeroFilled.height();
    if (int64_t(w) * h > CheckedPixels)
        return;
    if (!compressed) {
        // Uncompressed rows lie wholly within the checked length: bytes after it, and the fill, change nothing.
        const QImage padded = decodeOver(declared + QByteArray(4096, '\xFF'), 0xA5A5A5A5u);
        require(sameBits(zeroFilled, padded));
    }
    // The loader answers for a pixel its decoder skipped as if that pixel were zero.
    const QImage want = zeroFilled.convertToFormat(QImage::Format_ARGB32);
    const std::vector<uint32_t> got = readBack(bitmap, w, h);
    for (int y = 0; y <= h; ++y)
        for (int x = 0; x <= w; ++x) {
            const uint32_t pixel = got[size_t(y) * size_t(w + 1) + size_t(x)];
            if (x == w || y == h)
                require(pixel == Sentinel);
            else
                require(pixel == (want.pixel(x, y) | 0xFF000000u));
        }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    file = std::make_unique<ScratchFile>(".bmp");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = file->write(data, size);
    const HBITMAP bitmap = LoadImageA(0, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    const auto declared = BmpDeclaredLength(data, size);
    if (bitmap == 0)
        return 0;
    // A file shorter than its headers declare never loads.
    require(declared && int64_t(size) >= *declared);
    const uint32_t compression = size >= 50 ? uint32_t(data[30]) | uint32_t(data[31]) << 8 : 0;
    const bool core = size >= 18 && data[14] == 12 && data[15] == 0 && data[16] == 0 && data[17] == 0;
    checkPixels(QByteArray(reinterpret_cast<const char*>(data), qsizetype(*declared)), bitmap,
                !core && (compression == 1 || compression == 2));
    require(DeleteObject(bitmap) == 1);
    require(GetGdiCounts().bitmapsAlive == 0);
    return 0;
}
