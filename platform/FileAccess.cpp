#include "FileAccess.h"

#include "FileError.h"
#include "ProgramInfo.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int16_t LastFileNumber = 255;

// File number -> descriptor, the runtime's table of open files.
std::map<int16_t, int> openFiles;

int descriptorOf(int16_t fileNumber)
{
    const auto it = openFiles.find(fileNumber);
    if (it == openFiles.end())
        throw FileError::fromErrno(EBADF);
    return it->second;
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

void GetBytes(int16_t fileNumber, char* buffer, size_t size)
{
    const int fd = descriptorOf(fileNumber);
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
}

void Close(int16_t fileNumber)
{
    const int fd = descriptorOf(fileNumber);
    openFiles.erase(fileNumber);
    // Linux releases the descriptor even when close fails, so the number is free either way.
    if (::close(fd) != 0 && errno != EINTR)
        throw FileError::fromErrno(errno);
}
