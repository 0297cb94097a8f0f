#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "FileError.h"
#include "PictureBox.h"
#include "ProgramInfo.h"

namespace {
QByteArray readWholeFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw FileError::fromErrno(errno);
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int number = errno;
            ::close(fd);
            throw FileError::fromErrno(number);
        }
        if (n == 0)
            break;
        bytes.append(chunk, n);
    }
    ::close(fd);
    return bytes;
}
} // namespace

std::shared_ptr<StdPicture> LoadPicture(const std::string& fileName)
{
    QByteArray bytes = readWholeFile(NativePath(fileName));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull())
        throw FileError::fromErrno(EINVAL);
    return std::make_shared<StdPicture>(std::move(image));
}
