/*
 * Finds the program's folder and turns paths built on it with backslashes into ones this system
 * can open. A folder set for testing takes precedence over the executable's own, and NativePath
 * follows the same choice because it asks AppPath.
 */
#include "ProgramInfo.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <unistd.h>

#ifndef YORBS_VERSION_MAJOR
#define YORBS_VERSION_MAJOR 1
#define YORBS_VERSION_MINOR 0
#define YORBS_VERSION_PATCH 0
#endif

namespace {
std::string testFolder;

std::string executableFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return ".";
    // readlink writes no terminating zero, so the length comes from its count.
    std::string path(buffer, static_cast<size_t>(n));
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string() : path.substr(0, slash);
}
} // namespace

std::string AppPath()
{
    if (!testFolder.empty())
        return testFolder;
    return executableFolder();
}

void SetAppPathForTesting(const std::string& folder)
{
    testFolder = folder;
    while (testFolder.size() > 1 && testFolder.back() == '/')
        testFolder.pop_back();
}

ProgramVersion AppVersion()
{
    return {YORBS_VERSION_MAJOR, YORBS_VERSION_MINOR, YORBS_VERSION_PATCH};
}

std::string NativePath(const std::string& path)
{
    // The folder is the system's own name, whatever bytes it holds; only the pieces after it use backslashes.
    const std::string folder = AppPath();
    // The separator test keeps /game from matching /games\x. With the folder /a\b, the path
    // /a\b\Sounds\x.wav becomes /a\b/Sounds/x.wav; a path outside the folder has all its
    // backslashes replaced.
    const bool inFolder = path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                          path[folder.size()] == '\\';
    std::string native = path;
    const auto pieces = native.begin() + static_cast<std::ptrdiff_t>(inFolder ? folder.size() : 0);
    std::replace(pieces, native.end(), '\\', '/');
    return native;
}
