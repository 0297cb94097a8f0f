// Times one playing tick with all ten yorbs in flight, beside the frame composition alone.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "Dialogs.h"
#include "ProgramInfo.h"
#include "YorbsResources.h"
#include "frmYorbs_Main.h"

namespace {
constexpr int kRounds = 5000;
constexpr double kGoalMicroseconds = 1000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double microseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + "/" + name, to + "/" + name);
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    InitYorbsResources();

    QTemporaryDir folder;
    copyFolder(YORBS_BUILD_DIR "/Graphics", folder.filePath("Graphics"));
    copyFolder(YORBS_BUILD_DIR "/Sounds", folder.filePath("Sounds"));
    SetAppPathForTesting(folder.path().toStdString());
    int failures = 0;
    SetMsgBoxHandler([&](const MsgBoxCall& call) {
        std::fprintf(stderr, "start-up failed: %s\n", call.text.c_str());
        ++failures;
    });

    frmYorbs_Main window;
    window.tmrGame->setEnabled(false);
    window.show();
    QApplication::processEvents();
    if (failures > 0)
        return 1;
    modGame& game = window.Game;
    game.GoGame();
    while (game.YorbCount < 10)
        game.SpawnYorb();
    // Nine counted keeps the tick from ending the game while all ten slots fly, so no launch finds room either.
    game.YorbCount = 9;

    auto playingTick = [&] {
        game.YorbCount = 9;
        window.tmrGame_Timer();
    };
    auto frameOnly = [&] {
        game.MainScreen->clearBuffer();
        for (auto& yorb : game.Yorbs)
            yorb->draw();
        game.MainScreen->drawBuffer();
    };
    std::vector<double> ticks, frames;
    for (int round = 0; round < kRounds; ++round) {
        ticks.push_back(microseconds(playingTick));
        frames.push_back(microseconds(frameOnly));
        if (round % 50 == 0)
            QApplication::processEvents();
    }
    if (game.GameState != 1) {
        std::fprintf(stderr, "the game left the playing state\n");
        return 1;
    }
    const double tick = median(ticks), frame = median(frames);
    std::printf("rounds %d\nplaying tick %.1f us (goal < %.0f us)\nframe alone  %.1f us\n", kRounds, tick,
                kGoalMicroseconds, frame);
    return tick < kGoalMicroseconds ? 0 : 2;
}
