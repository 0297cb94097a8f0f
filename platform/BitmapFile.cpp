#include "BitmapFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cstdlib>
#include <cstring>

#include "BmpCheck.h"
#include "FileAccess.h"
#include "FileError.h"

namespace {
// The file's first bytes, or nothing when it cannot be read.
std::optional<std::string> readStart(const std::string& path, size_t limit)
{
    try {
        return ReadFileStart(path, limit);
    } catch (const FileError&) {
        return std::nullopt;
    }
}
} // namespace

std::optional<PixelBuffer> ReadBitmapFile(const std::string& path)
{
    const std::optional<std::string> header = readStart(path, kBmpHeaderBytes);
    if (!header)
        return std::nullopt;
    const auto declared =
        BmpDeclaredLength(reinterpret_cast<const unsigned char*>(header->data()), header->size());
    if (!declared)
        return std::nullopt;
    // Only the declared bytes go to the decoder, so it cannot find more than was checked.
    const std::optional<std::string> file = readStart(path, size_t(*declared));
    if (!file || file->size() != size_t(*declared))
        return std::nullopt;
    QByteArray bytes = QByteArray::fromStdString(*file);

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    // Run-length data may skip pixels, which the decoder leaves as the memory was: they start as zeros.
    // The reader tells a top-down file's height as negative.
    const QSize size = reader.size();
    QImage decoded(size.width(), std::abs(size.height()), reader.imageFormat());
    decoded.fill(0);
    if (!reader.read(&decoded))
        return std::nullopt;
    // The file's colour bits are kept as they are; an alpha channel means nothing to the raster operations.
    const QImage image = decoded.convertToFormat(decoded.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                           : QImage::Format_RGB32);

    PixelBuffer pixels;
    pixels.width = image.width();
    pixels.height = image.height();
    pixels.pixels.resize(size_t(pixels.width) * size_t(pixels.height));
    for (int32_t y = 0; y < pixels.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        uint32_t* out = pixels.pixels.data() + size_t(y) * size_t(pixels.width);
        for (int32_t x = 0; x < pixels.width; ++x)
            out[x] = row[x] | 0xFF000000u;
    }
    pixels.runs = FindPixelRuns(pixels.pixels.data(), pixels.width, pixels.height);
    return pixels;
}
