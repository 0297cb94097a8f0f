/*
 * Loads a bitmap file into a memory context and releases both when the object goes.
 */
#include "MemoryDC.h"

#include "Dialogs.h"

namespace {
constexpr int kLastAttempt = 100;
}

MemoryDC::~MemoryDC()
{
    // The bitmap is found through the context, which is what knows it.
    const HGDIOBJ bitmap = hdcMem != 0 ? GetCurrentObject(hdcMem, OBJ_BITMAP) : 0;
    // GDI does not delete a bitmap that is still selected into a context, so the context goes
    // first.
    freeDC(hdcMem);
    if (hdcMem != 0)
        DeleteObject(bitmap);
}

void MemoryDC::load(const std::string& fileName, int16_t Xsize, int16_t Ysize)
{
    sizeX = Xsize;
    sizeY = Ysize;
    // Up to 101 attempts, ending once a context exists. A second load therefore keeps the first
    // bitmap and changes only the sizes.
    for (int attempt = 0; attempt <= kLastAttempt; ++attempt) {
        if (hdcMem != 0)
            return;
        hdcMem = GenerateDC(fileName);
    }
    if (hdcMem == 0)
        MsgBox("Failure in creating dc");
}

uint32_t MemoryDC::GenerateDC(const std::string& fileName)
{
    const ::HDC dc = CreateCompatibleDC(0);
    if (dc == 0)
        return 0;
    const HBITMAP bitmap =
        LoadImageA(0, fileName, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE | LR_CREATEDIBSECTION);
    if (bitmap == 0) {
        // Released here so that repeated failures do not pile up contexts.
        DeleteDC(dc);
        return 0;
    }
    SelectObject(dc, bitmap);
    return dc;
}

int32_t MemoryDC::freeDC(uint32_t dcHandle)
{
    if (dcHandle == 0)
        return 0;
    return DeleteDC(dcHandle);
}
