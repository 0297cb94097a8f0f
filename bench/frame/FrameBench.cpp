// Times the game's frame four ways in rotating rounds, in a scene with clipped sprites and one with all inside.
#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "FrameScene.h"

namespace {
constexpr int kRounds = 3000;
constexpr int kVersions = 4;
const char* const kVersionNames[kVersions] = {"ours", "pixman", "qpainter", "floor"};
// The highest ratio of our median time to each version's that still meets the goal, in the order
// of kVersionNames. Entry 0 only fills our own place: the ratios start at version 1.
constexpr double kGoals[kVersions] = {0, 0.8, 1.0, 1.3};
// Must stay the place of "title" in the list of names that main gives to FramePictures.
constexpr int kTitle = 5;

struct Scene {
    const char* name;
    FrameScene frame;
    std::vector<double> times[kVersions];
};

// Sorts its own copy, so the caller's times keep their order. The values must not be empty. For an
// even count the upper of the two middle values is the answer: of 3000 times, the one at index
// 1500.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double microseconds(const std::function<void()>& draw)
{
    const auto start = std::chrono::steady_clock::now();
    draw();
    // Makes the compiler treat memory as used here, so that the pixels written by the draw are not
    // optimised away.
    benchmark::ClobberMemory();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void draw(FrameScene& scene, int version)
{
    switch (version) {
    case 0:
        scene.drawOurs();
        break;
    case 1:
        scene.drawPixman();
        break;
    case 2:
        scene.drawQPainter();
        break;
    default:
        scene.drawFloor();
        break;
    }
}

// Compares what each version's latest draw left behind, so all of them must have drawn this scene
// first. It goes on after a difference, so that each differing version is named.
bool samePictures(const char* name, FrameScene& scene)
{
    const QImage ours = scene.oursShown();
    const QImage* others[] = {&scene.pixmanShown(), &scene.qpainterShown(), &scene.floorShown()};
    bool same = true;
    // The list of others leaves ours out, so version v stands at index v - 1.
    for (int v = 1; v < kVersions; ++v) {
        const std::string difference = FirstDifference(ours, *others[v - 1]);
        if (!difference.empty()) {
            std::fprintf(stderr, "%s: %s drew another picture than ours, %s\n", name, kVersionNames[v],
                         difference.c_str());
            same = false;
        }
    }
    return same;
}

bool wantsGoogleBenchmarks(int argc, char** argv)
{
    // The length 11 covers just "--benchmark", so a longer option such as "--benchmark_filter=x"
    // matches too.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark", 11) == 0)
            return true;
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    // Nothing is shown: the boxes' images are drawn into, never put on a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The order of the names gives the picture numbers used in the placements below: 0 is YorbL1
    // and 5 is the title. The scenes keep a reference to this object, so it must outlive them.
    const FramePictures pictures(YORBS_BUILD_DIR "/Graphics",
                                 {"YorbL1", "YorbL2", "YorbL3", "YorbL4", "YorbL5", "title"});

    // Six inside, three partly clipped and one wholly outside; then all ten inside. The title on top of both.
    Scene scenes[] = {
        {"clipped",
         FrameScene(pictures, {{0, 20, 20}, {1, 180, 30}, {2, 340, 40}, {3, 440, 200}, {4, 100, 220},
                               {0, 260, 180}, {1, -70, 100}, {2, 530, 300}, {3, 200, -74}, {4, -150, 150},
                               {kTitle, 76, 13}}),
         {}},
        {"inside",
         FrameScene(pictures, {{0, 10, 10}, {1, 120, 40}, {2, 230, 20}, {3, 340, 50}, {4, 450, 10},
                               {0, 20, 230}, {1, 130, 200}, {2, 240, 250}, {3, 350, 210}, {4, 455, 245},
                               {kTitle, 76, 13}}),
         {}},
    };

    // One scene at a time, so that the pictures one frame touches stay in the cache as they do in the game.
    for (Scene& scene : scenes)
        for (int round = 0; round < kRounds; ++round)
            for (int i = 0; i < kVersions; ++i) {
                // The first version moves on by one each round: round 0 runs 0, 1, 2, 3 and round
                // 1 runs 1, 2, 3, 0. As 3000 is a multiple of 4, each version takes each place 750
                // times.
                const int v = (round + i) % kVersions;
                // Each version's own pictures come back into the cache first, as in a game that draws only them.
                draw(scene.frame, v);
                scene.times[v].push_back(microseconds([&] { draw(scene.frame, v); }));
            }

    bool same = true, met = true;
    std::printf("rounds %d, versions in rotating order, each timed after an untimed draw\n", kRounds);
    for (Scene& scene : scenes) {
        // The call stands before the && so that the second scene is still compared when the first
        // has failed.
        same = samePictures(scene.name, scene.frame) && same;
        double medians[kVersions];
        std::printf("scene %s\n", scene.name);
        for (int v = 0; v < kVersions; ++v) {
            medians[v] = median(scene.times[v]);
            std::printf("  %-8s %.1f us\n", kVersionNames[v], medians[v]);
        }
        std::printf("ratio");
        for (int v = 1; v < kVersions; ++v) {
            // Below 1 means ours was faster. One ratio over its goal, in either scene, misses the
            // goals for the whole run.
            const double ratio = medians[0] / medians[v];
            std::printf(" ours/%s %.2f", kVersionNames[v], ratio);
            met = met && ratio <= kGoals[v];
        }
        std::printf("\n");
    }
    // Times of versions that drew different pictures cannot be compared, so this ends the run with
    // its own exit status before the goals are judged.
    if (!same) {
        std::fprintf(stderr, "the versions drew different pictures\n");
        return 1;
    }
    std::printf("goals (ours/pixman <= 0.8, ours/qpainter <= 1.0, ours/floor <= 1.3) %s\n", met ? "met" : "missed");

    if (wantsGoogleBenchmarks(argc, argv)) {
        for (Scene& scene : scenes)
            for (int v = 0; v < kVersions; ++v)
                benchmark::RegisterBenchmark((std::string("frame/") + scene.name + "/" + kVersionNames[v]).c_str(),
                                             [&scene, v](benchmark::State& s) {
                                                 // The lambda holds the scene by reference, which
                                                 // works because the scenes live until main returns,
                                                 // after the benchmarks have run. The version is
                                                 // copied, since the loop variable is gone by then.
                                                 for (auto _ : s)
                                                     draw(scene.frame, v);
                                             });
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return met ? 0 : 2;
}
