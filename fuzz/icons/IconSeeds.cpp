// Writes icon files of several sizes and depths, and the game's own cursor, as the fuzzer's starting corpus.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {
QImage picture(int side, QImage::Format format)
{
    // The shapes are drawn in 32-bit colour with alpha and converted only at the end, so every
    // format starts from the same pixels.
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::red);
    painter.drawEllipse(1, 1, side - 3, side - 3);
    painter.drawLine(side / 2, 0, side / 2, side - 1);
    // The painter must let go of the image before it is converted and returned.
    painter.end();
    return image.convertToFormat(format);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: icon_seeds <folder> [folder of the game's pictures]\n");
        return 2;
    }
    // Qt finds its icon plugin through the application's library paths, so this object must exist
    // before the first save.
    QGuiApplication application(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    picture(32, QImage::Format_ARGB32).save(out.filePath("32-alpha.ico"), "ICO");
    picture(16, QImage::Format_RGB32).save(out.filePath("16.ico"), "ICO");
    picture(16, QImage::Format_Indexed8).save(out.filePath("16-8.ico"), "ICO");
    picture(1, QImage::Format_ARGB32).save(out.filePath("1.ico"), "ICO");
    // Other pictures Qt reads, which a renamed file could be.
    picture(16, QImage::Format_ARGB32).save(out.filePath("png.ico"), "PNG");
    // The third argument picks the encoding, whatever the file name ends in.
    picture(16, QImage::Format_RGB32).save(out.filePath("bmp.ico"), "BMP");
    if (argc > 2) {
        const QDir game(QString::fromLocal8Bit(argv[2]));
        // QFile::copy does not overwrite: a seed already written under the same name, such as
        // 16.ico, stays.
        for (const QString& name : game.entryList({"*.ico"}, QDir::Files))
            QFile::copy(game.filePath(name), out.filePath(name));
    }
    return 0;
}
