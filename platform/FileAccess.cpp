#include "FileAccess.h"

#include "FileError.h"
#include "ProgramInfo.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int16_t LastFileNumber = 255;
constexpr size_t kChunk = 64 * 1024;

// File number -> descriptor, the runtime's table of open files.
std::map<int16_t, int> openFiles;

int descriptorOf(int16_t fileNumber)
{
    const auto it = openFiles.find(fileNumber);
    if (it == openFiles.end())
        throw FileError::fromErrno(EBADF);
    return it->second;
}

// A descriptor closed when it goes out of scope, unless closed and checked before.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Linux releases the descriptor even when close fails.
    void close()
    {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR)
            throw FileError::fromErrno(errno);
    }

private:
    int fd_;
};

Descriptor openOrFail(const std::string& native, int flags)
{
    const int fd = ::open(native.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
        throw FileError::fromErrno(errno);
    return Descriptor(fd);
}

// Reads from the file's position until `size` bytes are in or the file ends; answers how many came.
size_t readInto(int fd, char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw FileError::fromErrno(errno);
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return done;
}

// Up to `limit` bytes from the file's position on; fewer at its end.
std::string readUpTo(int fd, size_t limit)
{
    std::string bytes;
    char chunk[kChunk];
    while (bytes.size() < limit) {
        const size_t wanted = std::min(sizeof chunk, limit - bytes.size());
        const size_t n = readInto(fd, chunk, wanted);
        bytes.append(chunk, n);
        if (n < wanted)
            break;
    }
    return bytes;
}

void writeAt(int fd, const char* data, size_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw FileError::fromErrno(errno);
        data += n;
        size -= static_cast<size_t>(n);
        offset += n;
    }
}

// Beyond the file-size limit a write must fail with EFBIG, not end the program.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, &old_);
    }
    ~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &old_, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction old_ {};
};

// Only the user's own file with one name, reached directly, stays what it was after a rename over it.
bool replaceableByRename(const std::string& native, int fd, struct stat& held)
{
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(native.c_str(), &named) == 0 && S_ISREG(held.st_mode) &&
           held.st_uid == ::geteuid() && held.st_nlink == 1 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
}

// The new file, `content` and then the old file's tail, completed beside the old one and renamed over it.
// False, with nothing left behind, where that cannot be done.
bool replaceWhole(const std::string& native, int fd, const std::string& content)
{
    struct stat held {};
    if (!replaceableByRename(native, fd, held))
        return false;
    std::string temporary = native + ".XXXXXX";
    const int made = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (made < 0)
        return false;
    Descriptor copy(made);
    try {
        if (::fchown(copy.get(), static_cast<uid_t>(-1), held.st_gid) != 0 ||
            ::fchmod(copy.get(), held.st_mode & 07777) != 0)
            throw FileError::fromErrno(errno);
        writeAt(copy.get(), content.data(), content.size(), 0);
        off_t at = static_cast<off_t>(content.size());
        if (at < held.st_size && ::lseek(fd, at, SEEK_SET) != at)
            throw FileError::fromErrno(errno);
        while (at < held.st_size) {
            const std::string chunk = readUpTo(fd, kChunk);
            if (chunk.empty())
                break;
            writeAt(copy.get(), chunk.data(), chunk.size(), at);
            at += static_cast<off_t>(chunk.size());
        }
        if (::fsync(copy.get()) != 0)
            throw FileError::fromErrno(errno);
        copy.close();
        if (::rename(temporary.c_str(), native.c_str()) != 0)
            throw FileError::fromErrno(errno);
        return true;
    } catch (const FileError&) {
        ::unlink(temporary.c_str());
        return false;
    }
}
} // namespace

int16_t FreeFile()
{
    for (int16_t number = 1; number <= LastFileNumber; ++number)
        if (!openFiles.contains(number))
            return number;
    throw FileError::fromErrno(EMFILE);
}

int32_t FileLen(const std::string& path)
{
    struct stat info {};
    if (::stat(NativePath(path).c_str(), &info) != 0)
        throw FileError::fromErrno(errno);
    // The runtime's lengths are 32-bit; a longer file is what a 32-bit stat reports it as.
    if (info.st_size > INT32_MAX)
        throw FileError::fromErrno(EOVERFLOW);
    return static_cast<int32_t>(info.st_size);
}

void OpenForBinaryRead(const std::string& path, int16_t fileNumber)
{
    if (fileNumber < 1 || fileNumber > LastFileNumber)
        throw FileError::fromErrno(EBADF);
    if (openFiles.contains(fileNumber))
        throw FileError::fromErrno(EBUSY);
    const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw FileError::fromErrno(errno);
    openFiles.emplace(fileNumber, fd);
}

void GetBytes(int16_t fileNumber, char* buffer, size_t size) { readInto(descriptorOf(fileNumber), buffer, size); }

void Close(int16_t fileNumber)
{
    const int fd = descriptorOf(fileNumber);
    openFiles.erase(fileNumber);
    // Linux releases the descriptor even when close fails, so the number is free either way.
    if (::close(fd) != 0 && errno != EINTR)
        throw FileError::fromErrno(errno);
}

std::string ReadFileStart(const std::string& path, size_t limit)
{
    const Descriptor file = openOrFail(NativePath(path), O_RDONLY);
    return readUpTo(file.get(), limit);
}

std::string ReadOrCreate(const std::string& path, size_t limit)
{
    const std::string native = NativePath(path);
    int fd = ::open(native.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int refused = errno;
        if (refused == EACCES || refused == EPERM || refused == EROFS)
            fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
        // A file that is missing as well cannot be read: the failure to create it is the one to tell.
        if (fd < 0)
            throw FileError::fromErrno(refused);
    }
    const Descriptor file(fd);
    return readUpTo(file.get(), limit);
}

void WriteFromStart(const std::string& path, const std::string& content)
{
    const std::string native = NativePath(path);
    const FileSizeSignalIgnored quiet;
    Descriptor file = openOrFail(native, O_RDWR | O_CREAT);
    if (replaceWhole(native, file.get(), content))
        return;
    writeAt(file.get(), content.data(), content.size(), 0);
    file.close();
}
