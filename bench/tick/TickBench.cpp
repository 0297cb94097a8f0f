// Times one playing tick with all ten yorbs in flight, and the same tick with its frame drawn by pixman,
// QPainter and the copy floor instead: the tick less our frame, plus theirs, measured in the same round.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Dialogs.h"
#include "FloorFrame.h"
#include "FramePictures.h"
#include "GdiSurface.h"
#include "PainterFrame.h"
#include "PictureBox.h"
#include "PixmanFrame.h"
#include "ProgramInfo.h"
#include "YorbsResources.h"
#include "clsYorb.h"
#include "frmYorbs_Main.h"

namespace {
constexpr int kRounds = 3000;
// Rounds 0, 100 and so on up to 2900 also compare the pictures, 30 checks in all.
constexpr int kCheckEvery = 100;
constexpr double kGoalMicroseconds = 1000;
// The names, the goals and the drawing functions in main share one index order, with our own frame
// at 0.
constexpr int kFrames = 4;
const char* const kFrameNames[kFrames] = {"ours", "pixman", "qpainter", "floor"};
// Upper limits for our tick divided by the tick with that frame. Entry 0 is not read, since the
// ratios start at 1.
constexpr double kGoals[kFrames] = {0, 0.8, 1.0, 1.3};

// Sorts its own copy and takes the upper of the two middle values when the count is even: index
// 1500 of 3000. The set must not be empty.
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

// The pictures in the order of the yorbs' tables: ten for each facing, the five flights then the five explosions.
QStringList tablePictures()
{
    // A picture's place in this list is the index that placements() computes: 0 to 9 face left, 10
    // to 19 right, so 12 is YorbR3. The explosions are listed twice to keep both halves the same
    // length.
    QStringList names;
    for (const char* side : {"L", "R"}) {
        for (int n = 1; n <= 5; ++n)
            names << QString("Yorb%1%2").arg(side).arg(n);
        for (int n = 1; n <= 5; ++n)
            names << QString("explosion%1").arg(n);
    }
    return names;
}

// The view points at the image's own pixels, so the image has to outlive the surface. constBits()
// avoids the detaching copy that bits() could make. The stride is counted in pixels: 2400 bytes a
// line become 600.
HDC surfaceOf(const QImage& image)
{
    return CreateSurfaceDC(PixelView{const_cast<uint32_t*>(reinterpret_cast<const uint32_t*>(image.constBits())),
                                     image.width(), image.height(), int32_t(image.bytesPerLine() / 4), true});
}
} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is made, because Qt picks its platform plugin there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    InitYorbsResources();

    QTemporaryDir folder;
    copyFolder(YORBS_BUILD_DIR "/Graphics", folder.filePath("Graphics"));
    copyFolder(YORBS_BUILD_DIR "/Sounds", folder.filePath("Sounds"));
    // The path is set before the window is built, so start-up already works from the temporary
    // copy.
    SetAppPathForTesting(folder.path().toStdString());
    int failures = 0;
    SetMsgBoxHandler([&](const MsgBoxCall& call) {
        std::fprintf(stderr, "start-up failed: %s\n", call.text.c_str());
        ++failures;
    });

    frmYorbs_Main window;
    // With the game's own timer off, ticks run only when the bench calls for them.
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

    const FramePictures pictures(folder.filePath("Graphics"), tablePictures());
    PixmanFrame pixman(pictures);
    PainterFrame painter(pictures);
    FloorFrame floor(pictures);
    // Each surface is made once and presented after every compose, so the renderers have to go on
    // drawing into these same images.
    const HDC pixmanDC = surfaceOf(pixman.frame()), painterDC = surfaceOf(painter.frame()),
              floorDC = surfaceOf(floor.frame());
    QImage finished;

    auto placements = [&] {
        std::vector<Placement> placed;
        for (const auto& yorb : game.Yorbs)
            if (yorb->exist() != 0)
                placed.push_back({(yorb->Facing() == -1 ? 0 : 10) + yorb->Frame(), yorb->PosX(), yorb->PosY()});
        return placed;
    };
    // Every version ends as the game's frame does: a copy onto the visible box, which shows it.
    auto present = [&](HDC frame) { BitBlt(window.picScreen->hDC(), 0, 0, 600, 400, frame, 0, 0, SRCCOPY); };
    auto playingTick = [&] { window.tmrGame_Timer(); };
    // Same order as kFrameNames. Each entry does the whole job, from composing to the visible box,
    // so their times can be swapped for one another in a tick.
    const std::function<void(const std::vector<Placement>&)> frames[kFrames] = {
        [&](const std::vector<Placement>&) {
            game.MainScreen->clearBuffer();
            for (auto& yorb : game.Yorbs)
                yorb->draw();
            game.MainScreen->drawBuffer();
        },
        [&](const std::vector<Placement>& placed) {
            pixman.compose(placed);
            present(pixmanDC);
        },
        [&](const std::vector<Placement>& placed) {
            painter.compose(placed);
            present(painterDC);
        },
        [&](const std::vector<Placement>& placed) {
            floor.compose(placed, finished);
            present(floorDC);
        },
    };

    std::vector<double> ticks, frameTimes[kFrames];
    bool same = true;
    for (int round = 0; round < kRounds; ++round) {
        // Five items a round, the four frames and the full tick as item 4. The starting item moves
        // on by one each round, 0 1 2 3 4 and then 1 2 3 4 0, so none keeps a fixed neighbour in
        // time or a fixed place.
        for (int i = 0; i <= kFrames; ++i) {
            const int item = (round + i) % (kFrames + 1);
            game.YorbCount = 9;
            // Each item's own pictures come back into the cache first, as in a game that draws only them.
            if (item == kFrames) {
                playingTick();
                // The count is put back so that the timed tick starts from the same value as the
                // untimed one.
                game.YorbCount = 9;
                ticks.push_back(microseconds(playingTick));
                continue;
            }
            // Placements and the finished picture are gathered outside the timed call, so their
            // cost is not charged to a frame.
            const std::vector<Placement> placed = placements();
            finished = window.picScreen->contents();
            frames[item](placed);
            frameTimes[item].push_back(microseconds([&] { frames[item](placed); }));
        }
        if (round % kCheckEvery == 0) {
            // No tick runs during the check, so all four versions draw the same placements. Ours
            // goes first and its picture is the reference for the others, and also the one the
            // floor version is handed.
            const std::vector<Placement> placed = placements();
            frames[0](placed);
            finished = window.picScreen->contents();
            for (int v = 1; v < kFrames; ++v) {
                frames[v](placed);
                const std::string difference = FirstDifference(finished, window.picScreen->contents());
                if (!difference.empty()) {
                    std::fprintf(stderr, "round %d: %s drew another picture than ours, %s\n", round, kFrameNames[v],
                                 difference.c_str());
                    same = false;
                }
            }
            // Pending events are handled here, outside the timed calls.
            QApplication::processEvents();
        }
    }
    // Ticks timed after the game had left this state would not be playing ticks, so the run gives
    // no figures.
    if (game.GameState != 1) {
        std::fprintf(stderr, "the game left the playing state\n");
        return 1;
    }
    if (!same)
        return 1;

    // Paired in each round: the tick's game logic is the tick less our frame.
    std::vector<double> tickWith[kFrames];
    // Every round added one value to each list, so index r pairs readings of the same round. A
    // tick of 400 us with our frame at 300 and another at 420 becomes 520; for our own frame the
    // sum gives the tick back.
    for (size_t r = 0; r < ticks.size(); ++r)
        for (int v = 0; v < kFrames; ++v)
            tickWith[v].push_back(ticks[r] - frameTimes[0][r] + frameTimes[v][r]);
    const double tick = median(ticks);
    std::printf("rounds %d, items in rotating order, each timed after an untimed run\n", kRounds);
    std::printf("playing tick %.1f us (goal < %.0f us)\n", tick, kGoalMicroseconds);
    for (int v = 0; v < kFrames; ++v)
        std::printf("  frame %-8s %.1f us, tick with it %.1f us\n", kFrameNames[v], median(frameTimes[v]),
                    median(tickWith[v]));
    bool met = tick < kGoalMicroseconds;
    std::printf("ratio");
    for (int v = 1; v < kFrames; ++v) {
        // Below 1 our tick is the faster: 400 against 520 gives 0.77, which meets a goal of 0.8.
        const double ratio = tick / median(tickWith[v]);
        std::printf(" ours/%s %.2f", kFrameNames[v], ratio);
        met = met && ratio <= kGoals[v];
    }
    std::printf("\ngoals (tick < 1 ms, ours/pixman <= 0.8, ours/qpainter <= 1.0, ours/floor <= 1.3) %s\n",
                met ? "met" : "missed");
    // The surfaces go while the images they point into are still alive.
    DeleteSurfaceDC(pixmanDC);
    DeleteSurfaceDC(painterDC);
    DeleteSurfaceDC(floorDC);
    // 2 means that the run was valid but missed a goal; 1 is kept for a failed start, differing
    // pictures or a game that ended.
    return met ? 0 : 2;
}
