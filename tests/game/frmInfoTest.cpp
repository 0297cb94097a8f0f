// The about box: its texts and layout, its version line, its keys, and the links it opens through the shell.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "frmInfo.h"

namespace {
// Compares an about box with fixed texts, places, fonts and colours, then works it with mouse and
// keys. A recorder collects the links that clicks open, so the test can compare them as a list.
// Interaction is queued on a timer before ShowModal, which blocks, and ends with hide() so that a
// failed check cannot leave it waiting. Leaving by key keeps the window object for the next
// showing, while the title bar destroys it and a new one is built.
QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// Shared by the first showing and the one after a title bar close, so both are held to the same
// texts.
void expectTexts(frmInfo& w)
{
    EXPECT_EQ(w.windowTitle().toStdString(), "About The Vulmic Yorb Game!");
    EXPECT_EQ(w.lblVersion->text().toStdString(), "Version 1.0.0");
    EXPECT_EQ(w.lblEmail->text().toStdString(), std::string("Email:") + frmInfo::EmailAddress);
}
} // namespace

TEST(frmInfoVersion, NumbersInDecimalPartedByPoints)
{
    EXPECT_EQ(VersionLine({1, 0, 0}), "Version 1.0.0");
    // The parts are separate whole numbers: 10 is written in full, not padded or read as a
    // fraction.
    EXPECT_EQ(VersionLine({2, 10, 3}), "Version 2.10.3");
    // Ties the program's own version to a literal, so a new version number means changing this
    // line and the one in expectTexts.
    EXPECT_EQ(VersionLine(AppVersion()), "Version 1.0.0");
}

TEST(frmInfoWindow, ShowsTheLayoutsTextsColoursAndSizes)
{
    FormRef<frmInfo> form;
    frmInfo& w = form.get();
    expectTexts(w);
    EXPECT_EQ(w.size(), QSize(453, 493));
    EXPECT_EQ(w.picLogo->pixmap().size(), QSize(280, 143));
    // A cursor other than the arrow marks the picture and the mail line as clickable; which shape
    // it is stays open.
    EXPECT_NE(w.picLogo->cursor().shape(), Qt::ArrowCursor);
    EXPECT_NE(w.lblEmail->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(w.lblEmail->font().underline());
    EXPECT_TRUE(w.lblVersion->alignment() & Qt::AlignLeft);
    EXPECT_EQ(w.cmdClose->text().toStdString(), "Close");
    EXPECT_EQ(w.cmdClose->geometry(), QRect(330, 420, 111, 31));
    const QColor darkRed(128, 0, 0), grey(128, 128, 128), black(0, 0, 0);
    const struct {
        QLabel* label;
        QRect place;
        const char* text; // nullptr: checked above
        int pixels;
        bool bold;
        QColor colour; // invalid: the system's
    } table[] = {
        {w.picLogo, {60, 20, 280, 143}, "", 13, false, {}},
        {w.lblTitle, {10, 210, 431, 41}, "The Vulmic Yorb Game!", 20, true, {}},
        {w.lblMission, {10, 260, 431, 61},
         "Your Mission: Destroy as many Vulmic Yorbs as you can. Those yorbs are Evil! They steal babies!", 16, false,
         darkRed},
        {w.lblCode, {10, 330, 431, 21}, "Code: the Vulmic Yorb team", 16, false, {}},
        {w.lblDesign, {10, 350, 431, 21}, "Graphics: the Vulmic Yorb team", 16, false, {}},
        {w.lblEmail, {0, 370, 451, 21}, nullptr, 16, false, black},
        {w.lblVersion, {10, 430, 271, 21}, nullptr, 13, false, grey},
        {w.lblHurt, {10, 460, 441, 21}, "No yorbs were hurt during the creation of this game", 13, false, darkRed},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.label->text().toStdString());
        EXPECT_EQ(row.label->geometry(), row.place);
        if (row.text) {
            EXPECT_EQ(row.label->text().toStdString(), row.text);
        }
        EXPECT_EQ(row.label->font().pixelSize(), row.pixels);
        EXPECT_EQ(row.label->font().bold(), row.bold);
        // A default QColor is invalid, and such rows are skipped because the text colour then
        // comes from the system's palette and differs between desktops.
        if (row.colour.isValid()) {
            EXPECT_EQ(textColour(row.label), row.colour);
        }
        EXPECT_TRUE(TextFitsLabel(*row.label));
    }
}

TEST(frmInfoWindow, LinksOpenThroughTheShellAndTheBoxStaysOpen)
{
    UrlRecorder recorder;
    FormRef<frmInfo> form;
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(form->lblEmail, Qt::LeftButton);
        QTest::mouseClick(form->picLogo, Qt::LeftButton);
        // The title is no link and the right button opens nothing, so these two clicks must add no
        // entry.
        QTest::mouseClick(form->lblTitle, Qt::LeftButton);
        QTest::mouseClick(form->picLogo, Qt::RightButton);
        stayedOpen = form->isVisible();
        form->hide();
    });
    form->ShowModal();
    EXPECT_TRUE(stayedOpen);
    // Comparing the whole list checks the order, mail before web page, and that four clicks opened
    // just two links.
    EXPECT_EQ(recorder.urls,
              (std::vector<std::string>{std::string("mailto:") + frmInfo::EmailAddress, frmInfo::WebPage}));
    // The address goes into the mailto link as it stands, and a space is not allowed in a URL.
    EXPECT_EQ(std::string(frmInfo::EmailAddress).find(' '), std::string::npos);
}

TEST(frmInfoWindow, EnterAndEscapeCloseItWhereverTheFocusIs)
{
    FormRef<frmInfo> form;
    QPointer<frmInfo> first = &form.get();
    for (bool onClose : {false, true})
        for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
            SCOPED_TRACE(key);
            bool logoFocused = false, closedByKey = false;
            QTimer::singleShot(0, [&] {
                SpinUntil([&] { return form->focusWidget() != nullptr; });
                // Taken before setFocus below moves the focus, to learn where the window itself
                // put it.
                logoFocused = form->focusWidget() == form->picLogo;
                // The two branches have different pointer types, so one is cast to QWidget* to
                // give the expression a common type.
                QWidget* target = onClose ? static_cast<QWidget*>(form->cmdClose) : form->picLogo;
                target->setFocus();
                QTest::keyClick(target, static_cast<Qt::Key>(key));
                closedByKey = !form->isVisible();
                form->hide();
            });
            form->ShowModal();
            EXPECT_TRUE(closedByKey);
            // True only in the first of the four passes, when the window is new and no earlier
            // pass has moved its focus.
            if (!onClose && key == Qt::Key_Return) {
                EXPECT_TRUE(logoFocused);
            }
        }
    // QPointer becomes null when its object is destroyed, so equality shows that one window served
    // all four showings.
    EXPECT_EQ(&form.get(), first.data());
}

TEST(frmInfoWindow, SecondShowingAfterTitleBarCloseShowsTheSameTexts)
{
    FormRef<frmInfo> form;
    // Stops here on failure, since the texts are meant to be read from the window that was built
    // anew.
    ASSERT_TRUE(ShownAgainAfterTitleBarClose(form)) << "destroyed, and built anew";
    expectTexts(form.get());
}
