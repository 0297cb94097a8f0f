// The game-over window: its layout, its keys, Close handing the final score to the high-score table, and which
// of the main window's small windows stand alone on the taskbar.
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "ProgramInfo.h"
#include "TestSupport.h"
#include "frmGameOver.h"
#include "frmHiScores.h"
#include "frmHiScoresWindow.h"

namespace {
// Plays the end of a game: a score is set, the game-over window is shown, and Close passes the
// score to a high-score table whose own window then opens. These windows are modal and nest, so
// the tests queue the user's actions on a timer before ShowModal, and a WhenModal helper reads and
// closes the high-score window from inside the click on Close. The fixture owns the table and the
// score, so they outlast a game-over window that is destroyed and built again. The last test uses
// the main window's fixture to check owners, modality and window flags.
const char* const Announcement = "You were too slow, and the Vulmic Yorbs have conquered the world!\r\n";

bool isHiScoresWindow(QWidget* w) { return qobject_cast<frmHiScoresWindow*>(w) != nullptr; }

class GameOverWindow : public testing::Test {
protected:
    GameOverWindow()
    {
        // Rows 0 to 9 score 1000 down to 100.
        for (int row = 0; row < 10; ++row)
            hiScores.Scores[row] = {"P" + std::to_string(row + 1), 1000 - 100 * row};
    }

    // What the high-score window shows when it opens, row by row; it is then closed, at every showing.
    void closeHiScoresWhenShown()
    {
        hiScoresCloser = std::make_unique<WhenModal>(isHiScoresWindow, [this](QWidget* w) {
            // The predicate has already picked out this type, so the cast needs no check of its
            // own.
            auto* window = static_cast<frmHiScoresWindow*>(w);
            // Looked up as the high-score window opens, so a file written only after the table is
            // shown does not count.
            scoresFileWritten = QFileInfo::exists(QString::fromStdString(NativePath(frmHiScores::ScoresPath())));
            for (int row = 0; row < 10; ++row)
                shown.push_back(window->lblName[row]->text().toStdString() + " " +
                                window->lblScore[row]->text().toStdString());
            // Leaves the inner modal window; until then the click on the game-over window's Close
            // cannot return.
            window->cmdClose->click();
        }, true);
    }

    // Declared first, so the temporary folder is there before the table is built and goes away
    // after it.
    TempProgramFolder folder;
    frmHiScores hiScores;
    int32_t GameScore = 0;
    // The builder is kept because the window may be needed more than once: after a title bar close
    // it is destroyed and the next use calls this again.
    FormRef<frmGameOver> form{[this] { return new frmGameOver(hiScores, GameScore); }};
    std::unique_ptr<WhenModal> hiScoresCloser;
    std::vector<std::string> shown;
    bool scoresFileWritten = false;
};
} // namespace

TEST_F(GameOverWindow, ShowsTheLayoutsTextsAndSizes)
{
    frmGameOver& w = form.get();
    EXPECT_EQ(w.windowTitle().toStdString(), "Game Over!");
    EXPECT_EQ(w.size(), QSize(387, 352));
    EXPECT_EQ(w.Yorb1->geometry(), QRect(130, 10, 90, 94));
    EXPECT_EQ(w.Yorb1->pixmap().size(), QSize(90, 94));
    EXPECT_EQ(w.Label2->geometry(), QRect(10, 130, 361, 151));
    EXPECT_EQ(w.Label2->text().toStdString(), Announcement);
    EXPECT_EQ(w.Label2->font().pixelSize(), 23);
    EXPECT_TRUE(w.Label2->font().bold());
    EXPECT_TRUE(w.Label2->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(TextFitsLabel(*w.Label2));
    EXPECT_EQ(w.cmdClose->geometry(), QRect(110, 300, 171, 41));
    EXPECT_EQ(w.cmdClose->text().toStdString(), "Close");
    EXPECT_FALSE(w.cmdClose->isDefault());
}

TEST_F(GameOverWindow, CloseHandsAScoreCopyToTheTableThenShowsIt)
{
    const struct {
        int32_t score;
        bool asksName;
        int row; // where the high-score window shows `expected`
        // 550 falls between 600 and 500 and takes row 5, shown as place 6. 101 just beats the last
        // score of 100, while an equal 100 does not get in and no name is asked.
        const char* expected;
    } table[] = {{550, true, 5, "6.Newbie 550"},   {101, true, 9, "10.Newbie 101"},
                 {100, false, 9, "10.P10 100"},    {0, false, 9, "10.P10 100"},
                 {-5, false, 0, "1.P1 1000"}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.score);
        // A score that got in during the previous case pushed out the last row, so the table is
        // filled again.
        for (int r = 0; r < 10; ++r)
            hiScores.Scores[r] = {"P" + std::to_string(r + 1), 1000 - 100 * r};
        shown.clear();
        GameScore = row.score;
        InputRecorder names({"Newbie"});
        // Starts as true so that a prompt which never runs the callback fails the check below.
        bool gameOverVisibleAtPrompt = true;
        names.whileOpen = [&] { gameOverVisibleAtPrompt = form->isVisible(); };
        // A new closer for each case starts its count from nothing, so one showing must give
        // exactly 1.
        closeHiScoresWhenShown();
        bool closeHidIt = false;
        QTimer::singleShot(0, [&] {
            form->cmdClose->click();
            // The click returns only after the name prompt and the high-score window are both
            // finished, so this is the state after the whole hand-over.
            closeHidIt = !form->isVisible();
            form->hide();
        });
        form->ShowModal();

        EXPECT_TRUE(closeHidIt);
        EXPECT_EQ(names.prompts.size(), row.asksName ? 1u : 0u);
        if (row.asksName) {
            EXPECT_FALSE(gameOverVisibleAtPrompt);
            EXPECT_TRUE(scoresFileWritten);
        }
        // Ten rows mean one showing of the table, and the check must stop the test before the
        // index below could run past the end.
        ASSERT_EQ(shown.size(), 10u);
        EXPECT_EQ(shown[static_cast<size_t>(row.row)], row.expected);
        EXPECT_EQ(GameScore, row.score);
        EXPECT_EQ(hiScoresCloser->count(), 1);
    }
}

TEST_F(GameOverWindow, TitleBarCloseSkipsTheHandOverAndTheNextShowingLooksTheSame)
{
    // This score would top the table, so a hand-over by mistake would show up as a name prompt and
    // a changed first row.
    GameScore = 5000;
    InputRecorder names({"Never"});
    closeHiScoresWhenShown();
    QPointer<frmGameOver> first = &form.get();
    QTimer::singleShot(0, [&] { form->close(); });
    form->ShowModal();
    EXPECT_TRUE(names.prompts.empty());
    EXPECT_FALSE(hiScoresCloser->done());
    EXPECT_EQ(hiScores.Scores[0].Score, 1000);
    // The window may still exist when ShowModal returns; events have to be processed until it is
    // gone, or the next showing would reuse it.
    ASSERT_TRUE(SpinUntil([&] { return !form.isBuilt(); }));

    // The closer is still waiting; Close on the new window finds it.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(first.isNull()); // destroyed; this one was built anew
        EXPECT_EQ(form->Label2->text().toStdString(), Announcement);
        EXPECT_EQ(form->windowTitle().toStdString(), "Game Over!");
        form->cmdClose->click();
        form->hide();
    });
    form->ShowModal();
    EXPECT_EQ(names.prompts.size(), 1u);
    EXPECT_EQ(shown[0], "1.Never 5000");
}

TEST_F(GameOverWindow, EnterAndEscapeDoNothingUntilTabReachesClose)
{
    // Return and Space are the two keys tried on the focused Close button. GameScore stays 0,
    // below the lowest row, so no name prompt gets in the way.
    for (int key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        shown.clear();
        closeHiScoresWhenShown();
        bool pictureFocused = false, stayedOpen = false, closeFocused = false;
        QTimer::singleShot(0, [&] {
            pictureFocused = SpinUntil([&] { return form->focusWidget() == form->Yorb1; }, std::chrono::seconds(2));
            QTest::keyClick(form->Yorb1, Qt::Key_Return);
            // Qt gives the keypad's Enter a key code of its own, so it is tried apart from Return.
            QTest::keyClick(form->Yorb1, Qt::Key_Enter, Qt::KeypadModifier);
            QTest::keyClick(form->Yorb1, Qt::Key_Escape);
            // Both halves are needed: the window is still up, and no high-score window has come
            // and gone in between.
            stayedOpen = form->isVisible() && shown.empty();
            QTest::keyClick(form->Yorb1, Qt::Key_Tab);
            closeFocused = form->focusWidget() == form->cmdClose;
            QTest::keyClick(form->cmdClose, static_cast<Qt::Key>(key));
            form->hide();
        });
        form->ShowModal();
        EXPECT_TRUE(pictureFocused);
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(closeFocused);
        EXPECT_EQ(shown.size(), 10u); // the key pressed Close
    }
}

using MainWindowsSmallWindows = GameFixture;

// A plain window that no other window owns gets a taskbar entry of its own; Qt marks any dialog transient
// for the program on X11, owner or not, which keeps it off a taskbar.
TEST_F(MainWindowsSmallWindows, GameOverAndAboutHaveTheirOwnTaskbarEntryAndExitHasNone)
{
    // windowHandle() is null until a window has its native counterpart, so the main window is
    // shown first; otherwise the owner expected for the exit window would be null too.
    form->show();
    for (const auto& row : smallWindows()) {
        SCOPED_TRACE(row.name);
        bool shown = false, appModal = false;
        QWindow* owner = nullptr;
        QTimer::singleShot(0, [&] {
            shown = true;
            // Owner and modal state are read while the window is up, before hide() ends its modal
            // showing.
            owner = row.window->windowHandle()->transientParent();
            appModal = QApplication::activeModalWidget() == row.window &&
                       row.window->windowModality() == Qt::ApplicationModal;
            row.window->hide();
        });
        row.window->ShowModal();
        // Without this stop, a timer that never ran would leave owner null, which is just what the
        // windows with their own entry expect.
        ASSERT_TRUE(shown);
        EXPECT_TRUE(appModal);
        EXPECT_EQ(owner, row.ownEntry ? nullptr : form->windowHandle());
        EXPECT_EQ(row.window->parentWidget(), row.ownEntry ? nullptr : form.get());
        EXPECT_EQ(row.window->windowType(), row.ownEntry ? Qt::Window : Qt::Dialog);
        const Qt::WindowFlags flags = row.window->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(row.window->minimumSize(), row.window->maximumSize()) << "fixed size";
    }
}
