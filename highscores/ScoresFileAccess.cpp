#include "ScoresFileAccess.h"

#include "FileError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace ScoresFileAccess {
namespace {
constexpr qint64 kChunk = 64 * 1024;

// Qt reports only words of its own, so the number comes from errno, read
// straight after the call that failed; a failure that set none is an I/O error.
[[noreturn]] void fail(int number)
{
    throw FileError::fromErrno(number != 0 ? number : EIO);
}

void refuseFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        fail(EISDIR);
}

void write(QSaveFile& out, const char* data, qint64 size)
{
    errno = 0;
    if (out.write(data, size) != size)
        fail(errno);
}

void copyTail(const QString& path, qint64 from, QSaveFile& out)
{
    QFile old(path);
    if (!old.exists() || old.size() <= from)
        return;
    errno = 0;
    if (!old.open(QIODevice::ReadOnly) || !old.seek(from))
        fail(errno);
    QByteArray chunk;
    while (!old.atEnd()) {
        errno = 0;
        chunk = old.read(kChunk);
        if (chunk.isEmpty())
            fail(errno);
        write(out, chunk.constData(), chunk.size());
    }
}
} // namespace

std::string ReadOrCreate(const std::string& path, size_t limit)
{
    const QString file = QString::fromStdString(path);
    refuseFolder(file);
    QFile f(file);
    errno = 0;
    if (!f.open(QIODevice::ReadWrite))
        fail(errno);
    errno = 0;
    const QByteArray bytes = f.read(static_cast<qint64>(limit));
    if (f.error() != QFileDevice::NoError)
        fail(errno);
    return bytes.toStdString();
}

void Save(const std::string& path, const std::string& content)
{
    const QString file = QString::fromStdString(path);
    refuseFolder(file);
    QSaveFile out(file);
    errno = 0;
    if (!out.open(QIODevice::WriteOnly))
        fail(errno);
    write(out, content.data(), static_cast<qint64>(content.size()));
    copyTail(file, static_cast<qint64>(content.size()), out);
    // commit() renames even when its own flush of the buffered bytes fails, so the flush is checked here.
    errno = 0;
    if (!out.flush() || out.error() != QFileDevice::NoError)
        fail(errno);
    errno = 0;
    if (!out.commit())
        fail(errno);
}

} // namespace ScoresFileAccess
