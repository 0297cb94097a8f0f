// The small services every layer leans on: rounding, the random source, file
// errors, paths, and windows that are built at first use.
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "Dialogs.h"
#include "EndProgram.h"
#include "FileError.h"
#include "Form.h"
#include "ProgramInfo.h"
#include "Random.h"
#include "Rounding.h"
#include "TestSupport.h"

TEST(Rounding, HalvesGoToTheEvenNumber)
{
    // A tie goes to the even neighbour: 2.5 lies between 2 and 3 and gives 2, while 3.5 gives 4.
    // Off a tie the nearest number wins, so 617.6 gives 618. The negative rows hold the same rule
    // below zero, where -0.5 gives 0.
    const std::pair<double, int16_t> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {102.5, 102}, {0.49999, 0}, {-150.0, -150}, {617.6, 618}, {-0.5, 0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundToInt16(value), expected) << value;
}

TEST(Random, DrawsStayBelowOneAndSpreadOut)
{
    // Seeded from the clock, so runs differ and the bounds below have to hold whatever the seed.
    Randomize(SecondsSinceMidnight());
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const float r = Rnd();
        // Fatal checks stop at the first bad draw instead of reporting up to 100000 of them.
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        sum += r;
    }
    // The mean of 100000 even draws strays by about 0.0009 (0.289 / 316), so a tolerance of 0.01
    // does not fail by chance.
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

TEST(Random, SameSeedGivesTheSameDrawsAndAnotherSeedOthers)
{
    // Every call seeds first and then draws five times, so equal results show that the seed alone
    // decides what follows, whatever was drawn before.
    const auto draws = [](float seed) {
        Randomize(seed);
        std::vector<float> d;
        for (int i = 0; i < 5; ++i)
            d.push_back(Rnd());
        return d;
    };
    const std::vector<float> first = draws(43210.5f);
    EXPECT_EQ(draws(43210.5f), first);
    // Seeds one apart must already differ in the first draw, not just further along.
    EXPECT_NE(draws(43211.5f).front(), first.front()) << "a second later";
    EXPECT_NE(draws(61.25f).front(), first.front());
}

TEST(Random, ScriptTakesOverTheDraws)
{
    // The script replaces the generator's numbers in the order given, and counts how many were
    // taken.
    ScriptedRandom script({0.25f, 0.75f});
    EXPECT_EQ(Rnd(), 0.25f);
    EXPECT_EQ(Rnd(), 0.75f);
    EXPECT_EQ(script.drawsTaken(), 2);
}

TEST(FileErrors, CarryTheSystemsWordsAndNumber)
{
    const FileError e = FileError::fromErrno(ENOENT);
    EXPECT_EQ(e.number(), 2);
    EXPECT_EQ(ErrorMessageText(e), "No such file or directory\r\nError Number: 2");
}

TEST(ProgramInfo, BackslashPiecesResolveOnThisSystem)
{
    // The folder's own name, backslashes and bytes that are no UTF-8 included, is the system's and stays.
    for (const std::string name : {"", "Caf\xE9 \\ Yorbs"}) {
        // The second name holds a backslash and the single byte E9, which is not valid UTF-8, so a
        // round trip through a Unicode string could not give it back unchanged.
        TempProgramFolder folder(name);
        EXPECT_EQ(AppPath(), folder.path());
        // Only the separators added after the program's folder turn into slashes. Replacing every
        // backslash in the whole string would break the second name.
        EXPECT_EQ(NativePath(AppPath() + "\\Graphics\\BackGround.bmp"), folder.path() + "/Graphics/BackGround.bmp");
    }
    const ProgramVersion v = AppVersion();
    EXPECT_EQ(v.Major, 1);
    EXPECT_EQ(v.Minor, 0);
    EXPECT_EQ(v.Revision, 0);
}

namespace {
// A form with one default and one cancel button that counts its constructions and clicks. Both
// buttons end the modal run by hiding the form, not closing it, so the same instance and its
// counts can be read afterwards.
class ProbeForm : public Form {
public:
    explicit ProbeForm(int* loads)
    {
        // The count lives with the test, because it has to outlast the form and add up over
        // several instances.
        ++*loads;
        ok = new QPushButton("OK", this);
        other = new QPushButton("Other", this);
        setDefaultButton(ok);
        setCancelButton(other);
        connect(ok, &QPushButton::clicked, this, [this] { ++okClicks; hide(); });
        connect(other, &QPushButton::clicked, this, [this] { ++otherClicks; hide(); });
    }
    QPushButton* ok;
    QPushButton* other;
    int okClicks = 0, otherClicks = 0;
};
} // namespace

TEST(Forms, TitleBarCloseDestroysAndTheNextUseBuildsAnew)
{
    int loads = 0;
    FormRef<ProbeForm> form([&] { return new ProbeForm(&loads); });
    // ShowModal blocks, so the close is queued beforehand and runs inside its event loop.
    QTimer::singleShot(0, [&] { form->close(); });
    form->ShowModal();
    EXPECT_EQ(loads, 1);
    // The form need not be gone the moment ShowModal returns, so the loop is run for up to two
    // seconds. isBuilt is asked because reaching through the arrow would build a new form.
    SpinUntil([&] { return !form.isBuilt(); }, std::chrono::seconds(2));
    EXPECT_FALSE(form.isBuilt());
    QTimer::singleShot(0, [&] { form->ok->click(); });
    // The arrow builds the second form here, before the queued click runs, so the click meets that
    // same instance.
    form->ShowModal();
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(form.isBuilt());
}

TEST(Forms, EnterAndEscapePressOnlyTheNamedButtons)
{
    int loads = 0;
    FormRef<ProbeForm> form([&] { return new ProbeForm(&loads); });
    QTimer::singleShot(0, [&] { QTest::keyClick(&form.get(), Qt::Key_Escape); });
    form->ShowModal();
    EXPECT_EQ(form->otherClicks, 1);
    // Focus goes to the form itself, so that Return is not simply taken by a button that happens
    // to hold it.
    QTimer::singleShot(0, [&] { form->setFocus(); QTest::keyClick(&form.get(), Qt::Key_Return); });
    form->ShowModal();
    EXPECT_EQ(form->okClicks, 1);
}

TEST(Forms, TimerKeepsFiringWhileAWindowIsModal)
{
    int loads = 0;
    FormRef<ProbeForm> form([&] { return new ProbeForm(&loads); });
    int ticks = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Equality makes the click happen once. Further ticks may come before the modal run has
        // ended, hence the "at least 5" below.
        if (++ticks == 5)
            form->ok->click();
    });
    timer.start();
    form->ShowModal();
    EXPECT_GE(ticks, 5);
}

TEST(Dialogs, RealMessageBoxShowsTheProgramsTitleTheIconAskedForTheTextAndOneOK)
{
    const struct {
        const char* text;
        MsgBoxIcon icon;
        QMessageBox::Icon shown;
    } cases[] = {
        {"Invalid Scores file! Scores reset.", MsgBoxIcon::Critical, QMessageBox::Critical},
        {"No such file or directory\r\nError Number: 2", MsgBoxIcon::None, QMessageBox::NoIcon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString title, text;
        // Starts as an icon that neither case expects, so a value never filled in fails the
        // comparison.
        QMessageBox::Icon icon = QMessageBox::Question;
        std::vector<QMessageBox::StandardButton> buttons;
        // Set up before MsgBox, which blocks until the box is answered. The first function picks
        // the window, and the second copies out what it shows and presses its button.
        WhenModal answer([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                         [&](QWidget* w) {
                             auto* box = qobject_cast<QMessageBox*>(w);
                             title = box->windowTitle();
                             text = box->text();
                             icon = box->icon();
                             for (QAbstractButton* b : box->buttons())
                                 buttons.push_back(box->standardButton(b));
                             box->buttons().front()->click();
                         });
        MsgBox(c.text, c.icon);
        ASSERT_TRUE(answer.done());
        EXPECT_EQ(title.toStdString(), "The Vulmic Yorb Game");
        EXPECT_EQ(text.toStdString(), c.text);
        EXPECT_EQ(icon, c.shown);
        // Comparing whole lists checks the number of buttons as well as their kind.
        EXPECT_EQ(buttons, std::vector<QMessageBox::StandardButton>{QMessageBox::Ok});
    }
}

TEST(ProgramEndDeathTest, AnUnexpectedEndInsideATestFailsTheTestProgram)
{
    // The real end's status 0 once let CTest count a run cut short as passed.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The call runs in a child process, which must exit with status 1 and print the words to its
    // error stream; the test program itself goes on.
    EXPECT_EXIT(EndProgram(), testing::ExitedWithCode(1), "ended inside a test");
    EXPECT_EXIT(
        {
            SetEndProgramHandler([] {});
            EndProgram();
        },
        testing::ExitedWithCode(1), "ended inside a test")
        << "a handler that returns";
}
