#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <cerrno>

#include "FileAccess.h"
#include "FileError.h"
#include "PictureBox.h"

std::shared_ptr<StdPicture> LoadPicture(const std::string& fileName)
{
    // Qt is handed the bytes, never the path, which it would take for UTF-8 text.
    QByteArray bytes = QByteArray::fromStdString(ReadFileStart(fileName));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull())
        throw FileError::fromErrno(EINVAL);
    return std::make_shared<StdPicture>(std::move(image));
}
