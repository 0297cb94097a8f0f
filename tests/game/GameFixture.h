#pragma once
#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "TestSupport.h"
#include "frmYorbs_Main.h"

// The whole game in its real window, offscreen, in a program folder of its own
// with the generated assets. Its timer is held still: tests tick by hand.
class GameFixture : public testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    modGame& game() { return form->Game; }
    clsYorb& yorb(int slot) { return *form->Game.Yorbs[static_cast<size_t>(slot)]; }
    // Timer events, as the timer delivers them.
    void tick(int count = 1);
    // A game in play, with an empty sky and a full magazine.
    void startGame();
    // Launches yorbs into free slots until `count` fly.
    void fill(int count);
    // Puts every flying yorb, motionless, at the same place.
    void parkAll(int16_t x, int16_t y);
    QImage screen() const { return form->picScreen->contents(); }
    QImage asset(const char* name) const;

    // The main window's small windows, and whether each has a taskbar entry of its own.
    struct SmallWindow {
        const char* name;
        Form* window;
        bool ownEntry;
    };
    std::vector<SmallWindow> smallWindows();

    // The row of bars from left to right: each caption and the bar it names.
    struct BarRowEntry {
        QLabel* caption;
        QWidget* bar;
    };
    std::vector<BarRowEntry> barRow() const;

    // Answers the modal window of type W once it is open, from inside its own event loop.
    template <class W>
    void answerWhenOpen(std::function<void(W&)> answer)
    {
        auto* poll = new QTimer(&pollers_);
        poll->setInterval(1);
        QObject::connect(poll, &QTimer::timeout, [poll, answer] {
            auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
            if (!window || !window->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            answer(*window);
        });
        poll->start();
    }

    TempProgramFolder folder;
    MessageRecorder messages;
    // Draws that call no yorb and turn none; a playing tick at a low score launches nothing.
    ScriptedRandom random;
    std::unique_ptr<frmYorbs_Main> form;

private:
    // Answers still waiting when a test ends are dropped with it.
    QObject pollers_;
};

// What ending the program looks like to a test.
struct ProgramEnded {};
