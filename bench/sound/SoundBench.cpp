// The cost of starting a clip on the dummy driver, against converting it on every play.
#define SDL_MAIN_HANDLED
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>

#include "AudioDevice.h"
#include "AudioTestSupport.h"
#include "WaveClip.h"
#include "WinMM.h"
#include "sound.h"

#include <SDL.h>

namespace {
// Like the game's own: half a second of 16-bit mono at 22050 Hz.
std::vector<char> TypicalClip(double pitch)
{
    // The fade runs from 1 at the first sample down to 1/11025 at the last, so the clip ends
    // almost silent.
    std::vector<char> samples;
    for (int i = 0; i < 11025; ++i) {
        const double fade = 1.0 - i / 11025.0;
        // The product stays within 12000 either side of zero, so it fits int16_t. The second cast
        // keeps the bits of negative samples, -1 becoming 0xFFFF.
        AppendLE(samples, static_cast<uint16_t>(static_cast<int16_t>(12000 * fade * std::sin(i * pitch))), 2);
    }
    return WaveImage({1, 1, 22050, 16}, samples);
}

// The folder is declared before the clips, so it is destroyed after them and the files outlast the
// sounds loaded from them.
struct Clips {
    QTemporaryDir folder;
    std::vector<sound> clips = std::vector<sound>(14);
    Clips()
    {
        for (size_t i = 0; i < clips.size(); ++i) {
            const std::string path = folder.filePath(QString("clip%1.wav").arg(i)).toStdString();
            // Each clip gets its own pitch, from 0.05 for the first to 0.18 for the fourteenth, so
            // no two files hold the same samples.
            WriteBytes(path, TypicalClip(0.05 + 0.01 * double(i)));
            clips[i].load(path);
            // One play here keeps whatever a first play costs out of the timed loops.
            clips[i].play();
        }
    }
};

void PlayOneClip(benchmark::State& state, Clips& clips)
{
    for (auto _ : state)
        clips.clips[0].play();
}

void PlayFourteenClipsInTurn(benchmark::State& state, Clips& clips)
{
    size_t next = 0;
    for (auto _ : state) {
        clips.clips[next].play();
        // Steps through 0 to 13 and wraps to 0, so a clip comes round again only after the other
        // thirteen.
        next = (next + 1) % clips.clips.size();
    }
}

void ConvertOnEveryPlay(benchmark::State& state, Clips& clips)
{
    const std::vector<char>& image = clips.clips[0].data();
    const AudioFormat device{AudioDevice::Frequency, AUDIO_S16SYS, AudioDevice::Channels};
    for (auto _ : state)
        benchmark::DoNotOptimize(WaveClip::fromImage(image.data(), image.size(), device));
}
} // namespace

int main(int argc, char** argv)
{
    // Set before any clip is loaded or played, and with overwrite on, so a driver chosen by the
    // caller is replaced too.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    int status = 0;
    {
        Clips clips;
        if (!AudioIsOpen()) {
            std::fprintf(stderr, "bench_sound: the dummy audio driver did not open\n");
            status = 1;
        } else {
            // The benchmarks hold a reference to clips, so they have to run inside this block,
            // before clips is destroyed.
            for (auto [name, run] : {std::pair{"play/one clip", &PlayOneClip},
                                     std::pair{"play/fourteen clips in turn", &PlayFourteenClipsInTurn},
                                     std::pair{"convert on every play", &ConvertOnEveryPlay}})
                benchmark::RegisterBenchmark(name, run, std::ref(clips))
                    ->Unit(benchmark::kMicrosecond)
                    ->Repetitions(9)
                    ->ReportAggregatesOnly(true);
            benchmark::RunSpecifiedBenchmarks();
        }
        CloseAudio();
    }
    benchmark::Shutdown();
    return status;
}
