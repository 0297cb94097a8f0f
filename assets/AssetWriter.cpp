/*
 * Creates missing folders, writes each file below the root and records failures by relative path
 * instead of stopping.
 */
#include "AssetWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString AssetWriter::prepare(const QString& relative)
{
    const QString path = root_ + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

void AssetWriter::image(const QString& relative, const QImage& image, const char* format)
{
    if (!image.save(prepare(relative), format))
        failures_ << relative;
}

void AssetWriter::bytes(const QString& relative, const QByteArray& data)
{
    QSaveFile file(prepare(relative));
    // The target is replaced only by commit, so a short write leaves any earlier file intact.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        failures_ << relative;
}
