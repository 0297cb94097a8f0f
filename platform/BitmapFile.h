#pragma once
#include <optional>
#include <string>

#include "PixelBuffer.h"

// Reads a bitmap file (any BMP variant) at its own size and converts it once
// to 32-bit pixels. Nothing when the file is missing, unreadable, no bitmap,
// shorter than its headers declare or absurdly large. The path is the program's (NativePath).
std::optional<PixelBuffer> ReadBitmapFile(const std::string& path);
