/*
 * Keeps contexts and bitmaps in one process-wide table and carries out block copies between their
 * pixels. A bitmap enters through LoadImageA, is tied to a context by SelectObject, and is then
 * read or written by BitBlt, which resolves both handles, clips, combines the pixels and finally
 * records what the copy did to the destination. The tie between context and bitmap is stored on
 * both sides, so SelectObject and DeleteDC have to update both. Nothing here locks the table, so
 * calls must not run concurrently.
 */
#include "Gdi.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <variant>

#include "BitmapFile.h"
#include "GdiSurface.h"
#include "PixelOps.h"

namespace {
struct Bitmap {
    PixelBuffer pixels;
    // Mirrors Context::bitmap; 0 while the bitmap is free. DeleteObject refuses the bitmap as long
    // as this is set.
    HDC selectedInto = 0;
};

struct Context {
    HBITMAP bitmap = 0;
    // When set, the pixels come from surfacePixels and bitmap stays 0, because SelectObject
    // refuses such a context.
    bool surface = false;
    PixelView surfacePixels;
    SurfaceWritten written;
};

// The handle table: contexts and bitmaps share one numbering, as on the real system.
struct HandleTable {
    // Pointers into this map survive later insertions and end only when their own entry is erased;
    // find and pixelsOf rely on that.
    std::unordered_map<uint32_t, std::variant<Context, Bitmap>> objects;
    uint32_t lastHandle = 0x100;
    GdiCounts counts{};
    int failContexts = 0;

    uint32_t add(std::variant<Context, Bitmap> object)
    {
        // Skips 0 when the counter wraps round, and any handle still in use.
        do
            ++lastHandle;
        while (lastHandle == 0 || objects.count(lastHandle) != 0);
        objects.emplace(lastHandle, std::move(object));
        return lastHandle;
    }
    template <class T>
    T* find(uint32_t handle)
    {
        if (handle == 0)
            return nullptr;
        const auto it = objects.find(handle);
        // A handle of the other kind gives nullptr as well, so a bitmap passed as a context is
        // treated like an unknown handle.
        return it == objects.end() ? nullptr : std::get_if<T>(&it->second);
    }
};

HandleTable table;

// The pixels a copy may read or write through a context; nothing when it has none.
std::optional<PixelView> pixelsOf(HDC dc)
{
    const Context* context = table.find<Context>(dc);
    if (!context)
        return std::nullopt;
    if (context->surface)
        return context->surfacePixels;
    Bitmap* bitmap = table.find<Bitmap>(context->bitmap);
    if (!bitmap)
        return std::nullopt;
    PixelBuffer& buffer = bitmap->pixels;
    // Bitmap rows have no padding, so the stride equals the width. The view borrows the bitmap's
    // pixels and runs and must not outlive its entry.
    return PixelView{buffer.pixels.data(), buffer.width, buffer.height, buffer.width, buffer.opaque,
                     buffer.runs.known() ? &buffer.runs : nullptr};
}

// A bitmap's runs no longer describe pixels a copy has changed, and a source with
// other top bytes than 0xFF can leave them in the destination.
void written(HDC dc, RasterOp op, bool sourceOpaque)
{
    // Neither lookup is checked for null: call this only after pixelsOf has succeeded for the same
    // context.
    Context* context = table.find<Context>(dc);
    // An OR cannot clear a top byte that is already 0xFF, whereas an AND or a copy can bring in a
    // lower one from the source.
    const bool staysOpaque = sourceOpaque || op == RasterOp::Paint;
    if (context->surface) {
        context->surfacePixels.opaque = context->surfacePixels.opaque && staysOpaque;
        return;
    }
    Bitmap* bitmap = table.find<Bitmap>(context->bitmap);
    bitmap->pixels.opaque = bitmap->pixels.opaque && staysOpaque;
    if (bitmap->pixels.runs.known())
        bitmap->pixels.runs = PixelRuns{};
}

std::optional<RasterOp> rasterOp(uint32_t rop)
{
    switch (rop) {
    case SRCAND:
        return RasterOp::And;
    case SRCPAINT:
        return RasterOp::Paint;
    case SRCCOPY:
        return RasterOp::Copy;
    default:
        return std::nullopt;
    }
}

// Narrows one axis of a copy to what both the source and the destination cover.
void clipAxis(int64_t& dest, int64_t& source, int64_t& length, int64_t sourceLimit, int64_t destLimit)
{
    // With dest -3, source 2, length 10, sourceLimit 8 and destLimit 20, skip is 3: dest becomes
    // 0, source 5, and length the least of 7, 3 and 20, so 3. A length of zero or less means that
    // nothing is left to copy.
    const int64_t fromSource = std::max<int64_t>(0, -source);
    const int64_t fromDest = std::max<int64_t>(0, -dest);
    const int64_t skip = std::max(fromSource, fromDest);
    dest += skip;
    source += skip;
    length -= skip;
    length = std::min({length, sourceLimit - source, destLimit - dest});
}
} // namespace

HDC CreateCompatibleDC(HDC)
{
    if (table.failContexts > 0) {
        --table.failContexts;
        return 0;
    }
    ++table.counts.contextsMade;
    ++table.counts.contextsAlive;
    return table.add(Context{});
}

HBITMAP LoadImageA(HINSTANCE, const std::string& fileName, uint32_t type, int32_t, int32_t, uint32_t flags)
{
    // The requested size and the other flags have no effect.
    if (type != IMAGE_BITMAP || (flags & LR_LOADFROMFILE) == 0)
        return 0;
    auto pixels = ReadBitmapFile(fileName);
    if (!pixels)
        return 0;
    ++table.counts.bitmapsMade;
    ++table.counts.bitmapsAlive;
    return table.add(Bitmap{std::move(*pixels), 0});
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    Context* context = table.find<Context>(dc);
    Bitmap* bitmap = table.find<Bitmap>(object);
    if (!context || context->surface || !bitmap)
        return 0;
    if (bitmap->selectedInto != 0 && bitmap->selectedInto != dc)
        return 0;
    const HBITMAP previous = context->bitmap;
    // The old bitmap is freed before the new one is claimed. Selecting the same bitmap again would
    // otherwise leave it marked free while the context still holds it, and DeleteObject would
    // accept it.
    if (Bitmap* old = table.find<Bitmap>(previous))
        old->selectedInto = 0;
    context->bitmap = object;
    bitmap->selectedInto = dc;
    return previous;
}

HGDIOBJ GetCurrentObject(HDC dc, uint32_t type)
{
    const Context* context = table.find<Context>(dc);
    if (!context || type != OBJ_BITMAP)
        return 0;
    return context->bitmap;
}

int32_t DeleteDC(HDC dc)
{
    const Context* context = table.find<Context>(dc);
    if (!context || context->surface)
        return 0;
    // Without this the bitmap would stay tied to a dead handle and could never be deleted. It has
    // to happen before the erase, which ends context.
    if (Bitmap* bitmap = table.find<Bitmap>(context->bitmap))
        bitmap->selectedInto = 0;
    table.objects.erase(dc);
    ++table.counts.contextsReleased;
    --table.counts.contextsAlive;
    return 1;
}

int32_t DeleteObject(HGDIOBJ object)
{
    const Bitmap* bitmap = table.find<Bitmap>(object);
    if (!bitmap || bitmap->selectedInto != 0)
        return 0;
    table.objects.erase(object);
    ++table.counts.bitmapsReleased;
    --table.counts.bitmapsAlive;
    return 1;
}

int32_t BitBlt(HDC dest, int32_t x, int32_t y, int32_t width, int32_t height, HDC source, int32_t sx, int32_t sy,
               uint32_t rop)
{
    const auto op = rasterOp(rop);
    const auto to = pixelsOf(dest);
    const auto from = pixelsOf(source);
    if (!op || !to || !from)
        return 0;
    // 64 bits keep negating and adding extreme 32-bit coordinates from overflowing while clipping.
    int64_t dx = x, dy = y, fx = sx, fy = sy, w = width, h = height;
    clipAxis(dx, fx, w, from->width, to->width);
    clipAxis(dy, fy, h, from->height, to->height);
    // A copy clipped away entirely, or given a negative size, counts as success, but the surface's
    // owner is not told.
    if (w <= 0 || h <= 0)
        return 1;
    uint32_t* const destBlock = to->bits + dy * to->stride + dx;
    const uint32_t* const sourceBlock = from->bits + fy * from->stride + fx;
    if (from->runs)
        CombinePixels(*op, destBlock, to->stride, to->opaque, sourceBlock, from->stride, int32_t(w), int32_t(h),
                      *from->runs, int32_t(fx), int32_t(fy));
    else
        CombinePixels(*op, destBlock, to->stride, sourceBlock, from->stride, int32_t(w), int32_t(h));
    // Has to follow the combining: when a bitmap is copied onto itself, from->runs points at the
    // very runs this call drops.
    written(dest, *op, from->opaque);
    const Context* target = table.find<Context>(dest);
    // Told last, with the clipped rectangle, because the owner may repaint at once and read the
    // new pixels.
    if (target->written)
        target->written(int32_t(dx), int32_t(dy), int32_t(w), int32_t(h));
    return 1;
}

GdiCounts GetGdiCounts() { return table.counts; }

void FailNextContextCreations(int n) { table.failContexts = std::max(0, n); }

// The caller keeps the pixels alive and in place until DeleteSurfaceDC, since the context stores
// only a view of them.
HDC CreateSurfaceDC(PixelView pixels, SurfaceWritten written)
{
    Context context;
    context.surface = true;
    context.surfacePixels = pixels;
    // Runs describe a bitmap's own pixels, which a surface's owner may change at any time.
    context.surfacePixels.runs = nullptr;
    context.written = std::move(written);
    return table.add(std::move(context));
}

void DeleteSurfaceDC(HDC dc)
{
    const Context* context = table.find<Context>(dc);
    if (context && context->surface)
        table.objects.erase(dc);
}
