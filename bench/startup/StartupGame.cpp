// The game started as its own main starts it. It reports monotonic times (entering main, the
// first paint of the game picture, the first tick's frame) and its peak resident set, and quits.
#define SDL_MAIN_HANDLED
#include <QApplication>
#include <cstdio>

#include "Monotonic.h"
#include "PictureBox.h"
#include "ProcStatus.h"
#include "Timer.h"
#include "YorbsResources.h"
#include "frmYorbs_Main.h"

namespace {
void Report(const char* name, int64_t value) { std::printf("%s %lld\n", name, static_cast<long long>(value)); }

// Notes when the visible picture box has first been painted, which shows the window's own landscape.
class StartupApplication : public QApplication {
public:
    using QApplication::QApplication;
    QWidget* watched = nullptr;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool handled = QApplication::notify(receiver, event);
        if (watched && receiver == watched && event->type() == QEvent::Paint) {
            Report("first-paint-ns", MonotonicNanoseconds());
            watched = nullptr;
        }
        return handled;
    }
};
} // namespace

int main(int argc, char** argv)
{
    Report("main-entered-ns", MonotonicNanoseconds());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    StartupApplication app(argc, argv);
    Report("application-made-ns", MonotonicNanoseconds());
    InitYorbsResources();
    frmYorbs_Main window;
    Report("window-built-ns", MonotonicNanoseconds());
    app.watched = window.picScreen;
    window.show();
    bool reported = false;
    // The first tick's frame reaches the visible picture box through drawBuffer, which repaints it at once.
    window.tmrGame->OnTimer = [&] {
        window.tmrGame_Timer();
        if (reported)
            return;
        reported = true;
        Report("first-frame-ns", MonotonicNanoseconds());
        Report("peak-rss-kib", PeakResidentKiB());
        std::fflush(stdout);
        app.exit(0);
    };
    return app.exec();
}
