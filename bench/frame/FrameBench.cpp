// Times the heaviest frame three ways in alternating rounds and prints how ours compares.
#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "FrameScene.h"

namespace {
constexpr int kRounds = 3000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double microseconds(const std::function<void()>& draw)
{
    const auto start = std::chrono::steady_clock::now();
    draw();
    benchmark::ClobberMemory();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

bool samePicture(const QImage& a, const QImage& b)
{
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            if ((a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu)) {
                std::fprintf(stderr, "pictures differ at %d,%d: %08x %08x\n", x, y, a.pixel(x, y), b.pixel(x, y));
                return false;
            }
    return true;
}

bool wantsGoogleBenchmarks(int argc, char** argv)
{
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
    FrameScene scene;

    const std::function<void()> versions[] = {
        [&] { scene.drawOurs(); },
        [&] { scene.drawQPainter(); },
        [&] { scene.drawFloor(); },
    };
    std::vector<double> times[3];
    for (int round = 0; round < kRounds; ++round)
        for (int i = 0; i < 3; ++i) {
            const int v = (round + i) % 3;
            times[v].push_back(microseconds(versions[v]));
        }

    if (!samePicture(scene.oursShown(), scene.qpainterShown()) || !samePicture(scene.oursShown(), scene.floorShown())) {
        std::fprintf(stderr, "the three versions drew different pictures\n");
        return 1;
    }
    const double ours = median(times[0]), painter = median(times[1]), floor = median(times[2]);
    std::printf("rounds %d\nours     %.1f us\nqpainter %.1f us\nfloor    %.1f us\n", kRounds, ours, painter, floor);
    std::printf("ratio ours/qpainter %.2f ours/floor %.2f\n", ours / painter, ours / floor);

    if (wantsGoogleBenchmarks(argc, argv)) {
        benchmark::RegisterBenchmark("frame/ours", [&](benchmark::State& s) { for (auto _ : s) scene.drawOurs(); });
        benchmark::RegisterBenchmark("frame/qpainter", [&](benchmark::State& s) { for (auto _ : s) scene.drawQPainter(); });
        benchmark::RegisterBenchmark("frame/floor", [&](benchmark::State& s) { for (auto _ : s) scene.drawFloor(); });
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return 0;
}
