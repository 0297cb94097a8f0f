// Writes bitmap files of every variant, from small pictures and from the game's own, as the fuzzer's starting corpus.
#include <QDir>
#include <QImage>
#include <cstdio>

#include "BmpFiles.h"

namespace {
void le16(QByteArray& b, uint32_t v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8 & 0xFF));
}

void le32(QByteArray& b, uint32_t v)
{
    le16(b, v & 0xFFFF);
    le16(b, v >> 16);
}

// A 4-bit or 8-bit run-length file with a two-colour palette; the runs use every escape.
QByteArray runLength(uint32_t bits, const QByteArray& runs)
{
    QByteArray b("BM");
    const uint32_t pixelsAt = 14 + 40 + 8;
    le32(b, pixelsAt + uint32_t(runs.size()));
    le32(b, 0);
    le32(b, pixelsAt);
    le32(b, 40);
    le32(b, 6);
    le32(b, 4);
    le16(b, 1);
    le16(b, bits);
    le32(b, bits == 8 ? 1 : 2);
    le32(b, uint32_t(runs.size()));
    le32(b, 2835);
    le32(b, 2835);
    le32(b, 2);
    le32(b, 0);
    le32(b, 0x00FF0000);
    le32(b, 0x0000FF00);
    return b + runs;
}

// Eight bytes of escapes: a run, end of line, a jump, an absolute stretch, end of picture.
const char kRuns[] = {3, 1, 0, 0, 0, 2, 1, 1, 0, 3, 1, 0, 1, 0, 0, 1};

void put(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    WriteBytes(folder.filePath(name).toStdString(), bytes);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bitmap_seeds <folder> [folder of the game's pictures]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QImage small = SmallColourPicture();
    put(out, "24.bmp", Bmp24(small, false));
    put(out, "24-top-down.bmp", Bmp24(small, true));
    put(out, "24-core.bmp", BmpCore24(small));
    put(out, "16.bmp", Bmp16(small));
    put(out, "rle8.bmp", BmpRle8(small));
    put(out, "mono-9x2.bmp", BmpMonoOfSize(9, 2));
    put(out, "rle8-escapes.bmp", runLength(8, QByteArray(kRuns, sizeof kRuns)));
    put(out, "rle4-escapes.bmp", runLength(4, QByteArray(kRuns, sizeof kRuns)));

    QImage alpha = small.convertToFormat(QImage::Format_ARGB32);
    alpha.setPixel(0, 0, qRgba(255, 0, 0, 128));
    const struct {
        const char* name;
        QImage image;
    } saved[] = {
        {"saved-32.bmp", small.convertToFormat(QImage::Format_RGB32)},
        {"saved-alpha.bmp", alpha},
        {"saved-8.bmp", small.convertToFormat(QImage::Format_Indexed8)},
        {"saved-1.bmp", small.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)},
    };
    for (const auto& s : saved)
        s.image.save(out.filePath(s.name), "BMP");

    // The game's own pictures, and smaller copies of them at every depth Qt writes.
    if (argc > 2) {
        const QDir game(QString::fromLocal8Bit(argv[2]));
        for (const QString& name : game.entryList({"*.bmp"}, QDir::Files)) {
            QFile::copy(game.filePath(name), out.filePath(name));
            const QImage picture(game.filePath(name));
            const QImage reduced = picture.scaled(24, 16);
            reduced.save(out.filePath("small-" + name), "BMP");
            reduced.convertToFormat(QImage::Format_Indexed8).save(out.filePath("small-8-" + name), "BMP");
        }
    }
    return 0;
}
