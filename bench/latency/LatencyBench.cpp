// Sound latency: from play to the audio callback's first read of the new clip, against the length
// of the device buffer, over the game's own clips started at random moments of the callback's cycle.
// Argument: the number of plays (default 1000). SDL_AUDIODRIVER chooses dummy (default) or disk.
#define SDL_MAIN_HANDLED
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "AudioDevice.h"
#include "Monotonic.h"
#include "Samples.h"

namespace {
// The highest 99th percentile allowed, as a multiple of the device buffer's length.
constexpr double kGoal = 1.1;
const char* const kClips[] = {"Yorb1",      "Yorb2",      "Yorb3",      "Yorb4",      "Yorb5",
                              "Yorb6",      "Yorb7",      "Explosion1", "Explosion2", "Explosion3",
                              "Explosion4", "GUN_Fire",   "GUN_Cock",   "GUN_Empty"};

// A file that cannot be opened gives an empty vector.
std::vector<char> ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

int main(int argc, char** argv)
{
    const int plays = argc > 1 ? std::atoi(argv[1]) : 1000;
    // The final 0 keeps a driver already set in the environment. This must come before the device
    // is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<std::vector<char>> clips;
    for (const char* name : kClips)
        clips.push_back(ReadWhole(std::string(YORBS_BUILD_DIR "/Sounds/") + name + ".wav"));

    AudioDevice device;
    if (!device.isOpen()) {
        std::fprintf(stderr, "bench_latency: the %s audio driver did not open\n", std::getenv("SDL_AUDIODRIVER"));
        return 3;
    }
    // The time of the callback's first read, or 0 while it has not come. It is atomic because the
    // hook writes it while playAndWait polls it.
    std::atomic<int64_t> readAt{0};
    device.setFirstReadHook([&] { readAt.store(MonotonicNanoseconds()); });
    // Frames over frames per second, in milliseconds: 441 frames at 44100 Hz would be 10 ms.
    const double bufferMs = 1000.0 * AudioDevice::BufferFrames / AudioDevice::Frequency;

    auto playAndWait = [&](const std::vector<char>& clip) {
        // Reset before play: a time left from the last clip would end the wait at once.
        readAt.store(0);
        const int64_t start = MonotonicNanoseconds();
        if (!device.play(clip.data(), clip.size())) {
            std::fprintf(stderr, "bench_latency: a clip did not start\n");
            std::exit(3);
        }
        // The hook takes the time itself, so the 20 microsecond sleeps delay only the noticing and
        // add nothing to the latency. After one second without a read the run is given up.
        while (readAt.load() == 0) {
            if (MonotonicNanoseconds() - start > 1000000000) {
                std::fprintf(stderr, "bench_latency: the callback never read the clip\n");
                std::exit(3);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        return double(readAt.load() - start) / 1e6;
    };

    // A clip's first play also converts it to the device's format.
    std::vector<double> firstPlays;
    // Kept apart from the latencies below, so that the conversion does not count towards the goal.
    for (const auto& clip : clips)
        firstPlays.push_back(playAndWait(clip));

    // A fixed seed repeats the same pauses from run to run.
    std::mt19937 random(20240601);
    // In microseconds, up to twice the buffer's length: a 10 ms buffer gives 0 to 20000. Plays
    // thus start at points spread over the callback's cycle.
    std::uniform_int_distribution<int> pause(0, int(2000 * bufferMs));
    std::vector<double> latencies;
    for (int i = 0; i < plays; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        // Takes the clips in turn: with 14 of them, play 14 starts again at the first.
        latencies.push_back(playAndWait(clips[size_t(i) % clips.size()]));
    }
    const double p99 = Percentile(latencies, 0.99);
    std::printf("driver %s, device buffer %d frames at %d Hz = %.2f ms\n", std::getenv("SDL_AUDIODRIVER"),
                AudioDevice::BufferFrames, AudioDevice::Frequency, bufferMs);
    std::printf("plays %d: median %.2f ms (%.3f x buffer)  p99 %.2f ms (%.3f x)  max %.2f ms (%.3f x)\n", plays,
                Median(latencies), Median(latencies) / bufferMs, p99, p99 / bufferMs, Maximum(latencies),
                Maximum(latencies) / bufferMs);
    std::printf("first plays of the %zu clips (with conversion): median %.2f ms  max %.2f ms\n", clips.size(),
                Median(firstPlays), Maximum(firstPlays));
    // Only the 99th percentile decides between exit status 0 and 2; the median and maximum are
    // just printed. Status 3 is kept for a device or clip that did not work.
    const bool met = p99 / bufferMs <= kGoal;
    std::printf("p99 latency %s (goal <= %.1f x buffer)\n", met ? "met" : "MISSED", kGoal);
    return met ? 0 : 2;
}
