/*
 * Plays wave images from memory through one shared output device. Playing or stopping opens the
 * device on demand, while the status functions leave it closed and answer zero, null or false. The
 * overload without a size works out the length and passes the call on.
 */
#include "WinMM.h"

#include "AudioDevice.h"
#include "EndProgram.h"

#include <QCoreApplication>
#include <cstring>
#include <memory>

namespace {
// The platform's one output; a device that failed to open stays, silent, until closed.
std::unique_ptr<AudioDevice> device;
int endHook = 0;

uint32_t littleEndian32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
} // namespace

void OpenAudio()
{
    if (device)
        return;
    device = std::make_unique<AudioDevice>();
    // Released before main returns, and also when the program ends from inside a modal window.
    endHook = AtProgramEnd(&CloseAudio);
    qAddPostRoutine(&CloseAudio);
}

void CloseAudio()
{
    if (!device)
        return;
    // Whichever hook runs first closes the device; removing both here keeps a later OpenAudio from
    // being registered twice.
    RemoveAtProgramEnd(endHook);
    qRemovePostRoutine(&CloseAudio);
    device.reset();
}

bool AudioIsOpen() { return device && device->isOpen(); }

int64_t ClipsStarted() { return device ? device->clipsStarted() : 0; }

const void* LastClipStarted() { return device ? device->lastStarted() : nullptr; }

bool ClipSounding() { return device && device->sounding(); }

int32_t sndPlaySoundA(const void* data, uint32_t flags, size_t size)
{
    // Tested before OpenAudio, so a refused call opens no device.
    if ((flags & SND_MEMORY) == 0)
        return 0;
    OpenAudio();
    if (data == nullptr) {
        device->stop();
        return 1;
    }
    return device->play(data, size) ? 1 : 0;
}

int32_t sndPlaySoundA(const void* data, uint32_t flags)
{
    if (data == nullptr)
        return sndPlaySoundA(data, flags, 0);
    const auto* header = static_cast<const unsigned char*>(data);
    if (std::memcmp(header, "RIFF", 4) != 0)
        return 0;
    // The RIFF length leaves out the tag and the length field itself: a stored 36 means 44 bytes.
    return sndPlaySoundA(data, flags, size_t(littleEndian32(header + 4)) + 8);
}
