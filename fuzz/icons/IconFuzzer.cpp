// Arbitrary bytes as the cursor's icon file: a picture or a file error, never a crash.
#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FileError.h"
#include "PictureBox.h"
#include "ScratchFile.h"

namespace {
// Never destroyed: at exit Qt's own globals are gone before ours would be.
QCoreApplication* application = nullptr;
std::unique_ptr<ScratchFile> file;
int argc = 1;
char name[] = "icon_fuzzer";
char* argv[] = {name, nullptr};

void require(bool holds)
{
    if (!holds)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The icon reader is a plugin, found through the application's library paths.
    application = new QCoreApplication(argc, argv);
    file = std::make_unique<ScratchFile>(".ico");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = file->write(data, size);
    try {
        const std::shared_ptr<StdPicture> picture = LoadPicture(path);
        require(picture && !picture->image().isNull());
    } catch (const FileError& error) {
        require(error.number() != 0 && !error.description().empty());
    }
    return 0;
}
