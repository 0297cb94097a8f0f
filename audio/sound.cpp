#include "sound.h"

#include "Dialogs.h"
#include "FileAccess.h"
#include "FileError.h"
#include "WinMM.h"

#include <cerrno>
#include <new>
#include <stdexcept>

void sound::load(const std::string& fileName) { waveData = readFile(fileName); }

void sound::play() const
{
    if (waveData.empty())
        return;
    // The clip's own bytes, bounded by their length: a damaged header must not lead the player past them.
    sndPlaySoundA(waveData.data(), SND_ASYNC | SND_MEMORY, waveData.size());
}

std::vector<char> sound::readFile(const std::string& path)
{
    int16_t fileNumber = 0;
    bool opened = false;
    try {
        fileNumber = FreeFile();
        const int32_t length = FileLen(path);
        std::vector<char> buffer;
        try {
            buffer.resize(static_cast<size_t>(length));
        } catch (const std::bad_alloc&) {
            throw FileError::fromErrno(ENOMEM);
        }
        OpenForBinaryRead(path, fileNumber);
        opened = true;
        GetBytes(fileNumber, buffer.data(), buffer.size());
        opened = false;
        Close(fileNumber);
        return buffer;
    } catch (const FileError& error) {
        if (opened) {
            try {
                Close(fileNumber);
            } catch (const FileError&) {
                // The read's failure is the one to report.
            }
        }
        MsgBox(ErrorMessageText(error));
        return {};
    }
}
