// Every sound is a short mono 16-bit wave that SDL accepts, loud but never clipped, with soft ends.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

#include "AssetCatalogue.h"

TEST(WaveFiles, SdlAcceptsEveryClipAndEachLastsUnderASecond)
{
    int count = 0;
    for (const ExpectedFile& f : ExpectedFiles()) {
        if (f.format != "wav")
            continue;
        ++count;
        SCOPED_TRACE(f.path.toStdString());
        const QByteArray bytes = ReadAll(BuildPath(f.path));
        ASSERT_FALSE(bytes.isEmpty());
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        // The 1 makes SDL close the memory stream itself. The stream reads straight from bytes,
        // which must stay alive during the call; the samples land in a buffer that SDL allocates.
        ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), bytes.size()), 1, &spec, &buffer, &length), nullptr)
            << SDL_GetError();
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        EXPECT_EQ(spec.channels, 1);
        EXPECT_TRUE(spec.freq == 22050 || spec.freq == 44100);
        // The length is in bytes, and a mono 16-bit sample takes two.
        const int samples = int(length / 2);
        // At 22050 Hz the clip needs more than 441 samples, which is 20 ms.
        EXPECT_GT(samples, spec.freq / 50) << "too short to hear";
        EXPECT_LT(samples, spec.freq) << "lasts a second or more";

        const Sint16* pcm = reinterpret_cast<const Sint16*>(buffer);
        int peak = 0;
        for (int i = 0; i < samples; ++i)
            peak = std::max(peak, std::abs(int(pcm[i])));
        // The samples are widened to int before abs, so -32768 counts as 32768 and is caught as
        // clipped too.
        EXPECT_LT(peak, 32767) << "clipped";
        EXPECT_GT(peak, 26000) << "not normalised";
        // Fades keep a cut-off clip from clicking.
        EXPECT_LT(std::abs(int(pcm[0])), 300);
        EXPECT_LT(std::abs(int(pcm[samples - 1])), 300);
        SDL_FreeWAV(buffer);
    }
    // Keeps the test from passing on a catalogue without sounds.
    EXPECT_EQ(count, 14);
}
