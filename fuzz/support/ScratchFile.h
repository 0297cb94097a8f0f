#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// A file of this process's own, rewritten with each input, for loaders that take only a path.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& extension)
        : path_((std::filesystem::temp_directory_path() /
                 ("yorbs-fuzz-" + std::to_string(::getpid()) + extension))
                    .string())
    {
    }
    ~ScratchFile() { std::remove(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& write(const void* data, size_t size)
    {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        if (!file || (size != 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0)
            std::abort();
        return path_;
    }

private:
    std::string path_;
};
