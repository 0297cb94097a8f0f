// The high-score window: its layout, the texts it shows, how it closes, and the reset from its menu.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ScoresFixture.h"
#include "frmHiScores.h"
#include "frmHiScoresWindow.h"

namespace {
// Starts from a valid reset file, which LoadScores takes without building a window. window() is
// therefore still null when a test begins, and displayScores or ShowModal has to run before the
// labels can be read.
struct HiScoresWindow : ::testing::Test {
    ScoresFolder f;
    frmHiScores table;
    HiScoresWindow()
    {
        f.write(ResetFile());
        table.LoadScores();
    }
    // Reads what the labels show, not what the table holds, so the two can be told apart. The
    // window must exist.
    std::vector<std::string> names() const
    {
        std::vector<std::string> texts;
        for (QLabel* l : table.window()->lblName)
            texts.push_back(l->text().toStdString());
        return texts;
    }
    std::vector<std::string> scores() const
    {
        std::vector<std::string> texts;
        for (QLabel* l : table.window()->lblScore)
            texts.push_back(l->text().toStdString());
        return texts;
    }
    // Runs `answer` on the window once it is shown modally; answers whether the showing ended.
    bool showAndAnswer(const std::function<void(frmHiScoresWindow&)>& answer)
    {
        bool answered = false;
        // ShowModal blocks in its own event loop, so the answer has to be queued before the call
        // and runs once that loop turns. The answer must end the showing, or ShowModal does not
        // return.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<frmHiScoresWindow*>(QApplication::activeModalWidget());
            // Leaves just the lambda when no window of this type is modal. answered then stays
            // false, and the caller's expectation fails too.
            ASSERT_NE(w, nullptr);
            answered = true;
            answer(*w);
        });
        table.ShowModal();
        return answered;
    }
};

std::vector<std::string> ResetNames()
{
    std::vector<std::string> texts;
    for (int i = 1; i <= 10; ++i)
        texts.push_back(std::to_string(i) + ".No One");
    return texts;
}
} // namespace

TEST_F(HiScoresWindow, IsLaidOutInTwipsAtTwelveToAPixel)
{
    table.displayScores();
    frmHiScoresWindow& w = *table.window();
    EXPECT_EQ(w.windowTitle(), "High Scores");
    // The menu bar gets its final height when the window is laid out for showing, so the sizes
    // that depend on it are read while the window is visible.
    w.show();
    // The client area lies below the menu bar and fills the rest of the window.
    EXPECT_EQ(w.lblName[0]->parentWidget()->geometry(), QRect(0, w.menuBar->height(), 359, 498));
    EXPECT_EQ(w.size(), QSize(359, 498 + w.menuBar->height()));
    w.hide();
    // The rows are 30 pixels apart: the first label is at 150 and the tenth at 150 + 9 * 30 = 420.
    EXPECT_EQ(w.lblName[0]->geometry(), QRect(30, 150, 191, 21));
    EXPECT_EQ(w.lblName[9]->geometry(), QRect(30, 420, 191, 21));
    EXPECT_EQ(w.lblScore[9]->geometry(), QRect(240, 420, 81, 21));
    EXPECT_EQ(w.lblScore[0]->frameShape(), QFrame::Box);
    EXPECT_EQ(w.cmdClose->geometry(), QRect(110, 460, 141, 31));
    EXPECT_EQ(w.cmdClose->text(), "Close");
    EXPECT_EQ(w.Yorb1->geometry().topLeft(), QPoint(30, 10));
    ASSERT_EQ(w.menuBar->actions().size(), 1);
    EXPECT_EQ(w.menuBar->actions()[0]->text(), "&Scores");
    const QList<QAction*> items = w.menuBar->actions()[0]->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "&Reset");
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), "&Exit");
}

TEST_F(HiScoresWindow, ShowsRankPointNameAndSignedScore)
{
    // The rank on a label is the row index plus one, so row 2 with an empty name shows as "3.".
    // Row 10 has no label, and its entry must not appear.
    table.Scores[0] = {"Bo", 1000};
    table.Scores[2] = {"", -7};
    table.Scores[3] = {"<b>&x</b>", 2147483647};
    table.Scores[10] = {"hidden", 5};
    table.displayScores();
    std::vector<std::string> expectedNames = ResetNames();
    expectedNames[0] = "1.Bo";
    expectedNames[2] = "3.";
    expectedNames[3] = "4.<b>&x</b>";
    EXPECT_EQ(names(), expectedNames);
    EXPECT_EQ(scores(), (std::vector<std::string>{"1000", "0", "-7", "2147483647", "0", "0", "0", "0", "0", "0"}));
    // text() returns the raw string in either format, so the comparison above would not notice a
    // label that draws the name as markup. That is why the format is checked by itself.
    EXPECT_EQ(table.window()->lblName[3]->textFormat(), Qt::PlainText);
}

TEST_F(HiScoresWindow, FreshStartShowsNoOneEverywhere)
{
    ScoresFolder fresh;
    frmHiScores t;
    // There is no file here, so loading ends in a reset. The reset refreshes the labels and so
    // builds the window before anything is shown.
    t.LoadScores();
    ASSERT_NE(t.window(), nullptr) << "the reset built the window";
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(t.window()->lblName[i]->text().toStdString(), ResetNames()[i]);
        EXPECT_EQ(t.window()->lblScore[i]->text(), "0");
    }
}

TEST_F(HiScoresWindow, FirstShowingOfAValidStartShowsTheStoredTable)
{
    std::string rows = Record("Bo", 40);
    for (int i = 1; i < 11; ++i)
        rows += Record("", 0);
    // The checksum adds the letter codes and the score: 66 for B, 111 for o and 40 make 217. Empty
    // rows add nothing.
    f.write(rows + Int32(66 + 111 + 40));
    frmHiScores stored;
    stored.LoadScores();
    ASSERT_EQ(stored.window(), nullptr);
    std::string shown;
    // The labels are read during the first showing itself, with no displayScores call before it,
    // so the window has to fill them as it is built.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmHiScoresWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        shown = w->lblName[0]->text().toStdString() + " " + w->lblScore[0]->text().toStdString();
        w->cmdClose->click();
    });
    stored.ShowModal();
    EXPECT_EQ(shown, "1.Bo 40");
}

TEST_F(HiScoresWindow, CloseExitEnterAndEscapeHideItAndEndTheShowing)
{
    const std::pair<const char*, std::function<void(frmHiScoresWindow&)>> ways[] = {
        {"Close", [](frmHiScoresWindow& w) { QTest::mouseClick(w.cmdClose, Qt::LeftButton); }},
        {"Exit", [](frmHiScoresWindow& w) { w.mnuExit->trigger(); }},
        {"Enter", [](frmHiScoresWindow& w) { QTest::keyClick(&w, Qt::Key_Return); }},
        {"Escape", [](frmHiScoresWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
    };
    // The same window serves all four ways in turn, so this also shows that a hidden window can be
    // shown again.
    for (const auto& [what, way] : ways) {
        EXPECT_TRUE(showAndAnswer(way)) << what;
        ASSERT_NE(table.window(), nullptr) << what << " only hides the window";
        EXPECT_FALSE(table.window()->isVisible()) << what;
    }
}

TEST_F(HiScoresWindow, TitleBarCloseDestroysTheWindowButKeepsTheTable)
{
    table.Scores[0] = {"Kept", 9};
    EXPECT_TRUE(showAndAnswer([](frmHiScoresWindow& w) { w.close(); }));
    EXPECT_EQ(table.window(), nullptr);
    // Changed while no window exists, so the name can reach a label only through the window built
    // by the next showing.
    table.Scores[1] = {"Later", 3};
    std::string shown;
    EXPECT_TRUE(showAndAnswer([&](frmHiScoresWindow& w) {
        shown = w.lblName[0]->text().toStdString() + "," + w.lblName[1]->text().toStdString();
        w.cmdClose->click();
    }));
    EXPECT_EQ(shown, "1.Kept,2.Later") << "the rebuilt window's Load filled its labels from the table";
}

TEST_F(HiScoresWindow, GainingTheFocusRefreshesTheLabels)
{
    table.displayScores();
    table.Scores[4] = {"Fresh", 77};
    // The event is sent straight to the window, so the test does not depend on the desktop giving
    // it the focus. No displayScores call follows the change to row 4, so the event alone must
    // bring the labels up to date.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(table.window(), &activate);
    EXPECT_EQ(table.window()->lblName[4]->text(), "5.Fresh");
    EXPECT_EQ(table.window()->lblScore[4]->text(), "77");
}

TEST_F(HiScoresWindow, ResetFromTheMenuGoesRowByRowWhileTheWindowStaysOpen)
{
    for (int i = 0; i < 11; ++i)
        table.Scores[i] = {"P" + std::to_string(i), 100 - i};
    table.SaveScores();
    std::vector<std::vector<std::string>> labelsAtSave;
    std::vector<std::string> filesAtSave;
    bool stillOpen = false;
    // Set after the save above, so the ten recorded calls all come from the reset. Each call notes
    // the labels and the file as they are at that moment.
    table.AfterSave = [&] {
        labelsAtSave.push_back(names());
        filesAtSave.push_back(f.bytes());
    };
    EXPECT_TRUE(showAndAnswer([&](frmHiScoresWindow& w) {
        w.mnuReset->trigger();
        stillOpen = w.isVisible();
        w.cmdClose->click();
    }));
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(labelsAtSave.size(), 10u);
    for (int save = 0; save < 10; ++save) {
        // Each save comes before the refresh of its own row.
        for (int row = 0; row < 10; ++row) {
            // At save 3 the labels of rows 0 to 2 already read "No One", while row 3, just written
            // to the file, still shows "4.P3".
            const std::string expected = row < save ? ResetNames()[row] : std::to_string(row + 1) + ".P" + std::to_string(row);
            EXPECT_EQ(labelsAtSave[save][row], expected) << "save " << save << " row " << row;
        }
        // A reset row takes 12 bytes: 2 for the length, 6 for the name and 4 for the score. The
        // rows before this one are reset too, so row 3 starts at byte 36. The length is passed to
        // the string because the text contains zero bytes.
        EXPECT_EQ(filesAtSave[save].substr(12 * save, 12), std::string("\x06\x00No One\0\0\0\0", 12)) << save;
    }
    EXPECT_EQ(names(), ResetNames());
    EXPECT_EQ(table.Scores[10], (ScoreEntry{"P10", 90})) << "the reset leaves row 10 alone";
}
