#pragma once
#include <cstdint>
#include <string>

#include "Gdi.h"

// One bitmap file loaded into a memory drawing context, ready to be copied from.
class MemoryDC {
public:
    MemoryDC() = default;
    ~MemoryDC();
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    void load(const std::string& fileName, int16_t Xsize, int16_t Ysize);
    uint32_t HDC() const { return hdcMem; }
    int32_t Xsize() const { return sizeX; }
    int32_t Ysize() const { return sizeY; }
    uint32_t GenerateDC(const std::string& fileName);

private:
    int32_t freeDC(uint32_t dcHandle);

    uint32_t hdcMem = 0;
    int16_t sizeX = 0;
    int16_t sizeY = 0;
};
