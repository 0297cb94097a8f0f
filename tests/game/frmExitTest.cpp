// The exit window: "Yes!" and Enter end the program at once, "No!", Escape and the title bar only leave it.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "EndProgram.h"
#include "TestSupport.h"
#include "frmExit.h"

namespace {
// Answers an exit window by mouse and keyboard and checks whether the program ends. In the fixture
// a handler turns an end into a test failure, and throwing ProgramEnded keeps the code after it
// from running. The death tests want a real end, so they run in a child process and judge it by
// its exit code and its output. In both, the answer is queued on a timer before ShowModal, which
// blocks until the window is left.
struct ProgramEnded {};

// Here the program must not end: an end is a failure that leaves the click at once.
class ExitWindow : public testing::Test {
protected:
    ExitWindow()
    {
        SetEndProgramHandler([] {
            ADD_FAILURE() << "the program ended";
            throw ProgramEnded{};
        });
    }
    // The handler is set through a free function and not tied to this object, so it has to be
    // taken out here before another test runs.
    ~ExitWindow() override { SetEndProgramHandler(nullptr); }

    FormRef<frmExit> form;
};

// Runs in a child process: shows the window and does `act` once it is up; exit code 3
// says that the program went on after it.
void showAndThen(const std::function<void(frmExit&)>& act)
{
    // The death tests look for this text on stderr, which shows that the end ran its registered
    // work and did not merely exit with 0.
    AtProgramEnd([] { std::fputs("audio released\n", stderr); });
    frmExit window;
    QTimer::singleShot(0, [&] {
        SpinUntil([&] { return window.focusWidget() != nullptr; });
        act(window);
        // _Exit skips destructors and exit handlers, so reaching this line gives exactly code 3.
        // The same call after ShowModal covers a window that was left without ending the program.
        std::_Exit(3);
    });
    window.ShowModal();
    std::_Exit(3);
}
} // namespace

TEST_F(ExitWindow, ShowsTheLayoutsTextsAndSizes)
{
    frmExit& w = form.get();
    EXPECT_EQ(w.windowTitle().toStdString(), "Exit Game?!");
    EXPECT_EQ(w.size(), QSize(361, 232));
    EXPECT_EQ(w.Yorb1->geometry(), QRect(80, 10, 126, 78));
    EXPECT_EQ(w.Yorb1->pixmap().size(), QSize(126, 78));
    EXPECT_EQ(w.lblSure->geometry(), QRect(10, 120, 341, 51));
    EXPECT_EQ(w.lblSure->text().toStdString(), "Are you quite sure?");
    EXPECT_EQ(w.lblSure->font().pixelSize(), 23);
    EXPECT_TRUE(w.lblSure->font().bold());
    EXPECT_TRUE(TextFitsLabel(*w.lblSure));
    EXPECT_EQ(w.cmdExit->geometry(), QRect(20, 190, 151, 31));
    EXPECT_EQ(w.cmdExit->text().toStdString(), "Yes!");
    EXPECT_EQ(w.cmdStay->geometry(), QRect(190, 190, 151, 31));
    EXPECT_EQ(w.cmdStay->text().toStdString(), "No!");
}

TEST_F(ExitWindow, NoEscapeAndEnterOnNoOnlyHideIt)
{
    const std::function<void()> answers[] = {
        [&] { QTest::mouseClick(form->cmdStay, Qt::LeftButton); },
        [&] { QTest::keyClick(form->focusWidget(), Qt::Key_Escape); },
        [&] {
            // Enter ends the program while the picture has the focus, so the focus has to be on
            // "No!" first.
            form->cmdStay->setFocus();
            QTest::keyClick(form->cmdStay, Qt::Key_Return);
        },
    };
    QPointer<frmExit> first = &form.get();
    for (const auto& answer : answers) {
        bool hidden = false;
        QTimer::singleShot(0, [&] {
            SpinUntil([&] { return form->focusWidget() != nullptr; });
            answer();
            // Read before the hide() below, which closes the window in any case so that a failed
            // answer cannot leave ShowModal blocked.
            hidden = !form->isVisible();
            form->hide();
        });
        form->ShowModal();
        EXPECT_TRUE(hidden);
        EXPECT_EQ(&form.get(), first.data());
    }
}

TEST_F(ExitWindow, TitleBarCloseLeavesItAndTheNextShowingLooksTheSame)
{
    ASSERT_TRUE(ShownAgainAfterTitleBarClose(form)) << "destroyed, and built anew";
    EXPECT_EQ(form->lblSure->text().toStdString(), "Are you quite sure?");
    EXPECT_EQ(form->windowTitle().toStdString(), "Exit Game?!");
}

TEST(frmExitDeathTest, YesEndsTheProgramAtOnceWithExitCodeZero)
{
    // In this style the child starts the test program afresh instead of going on from a fork,
    // which a process with running threads may not survive.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(showAndThen([](frmExit& w) {
                    ExpectProgramEnd();
                    QTest::mouseClick(w.cmdExit, Qt::LeftButton);
                }),
                testing::ExitedWithCode(0), "audio released");
}

TEST(frmExitDeathTest, EnterWhileThePictureHasTheFocusEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(showAndThen([](frmExit& w) {
                    // Exit code 4 tells a wrong starting focus apart from an Enter that did
                    // nothing, which gives 3.
                    if (w.focusWidget() != w.Yorb1)
                        std::_Exit(4);
                    ExpectProgramEnd();
                    QTest::keyClick(w.Yorb1, Qt::Key_Return);
                }),
                testing::ExitedWithCode(0), "audio released");
}
