// The real input box: wide enough that a window manager's title bar shows its title whole, with its prompt,
// its text field, OK and Cancel.
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "Dialogs.h"
#include "TestSupport.h"

namespace {
// A title bar as window managers draw one: the caption in 12-point bold (20 pixels at 120 dots per inch)
// beside the window's icon and up to four buttons of some 24 pixels each.
int titleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(20);
    return QFontMetrics(font).horizontalAdvance(title) + 120;
}
} // namespace

TEST(InputBoxes, AreWideEnoughForTheirTitleAndKeepPromptOkAndCancel)
{
    for (const char* title : {"New High Score!", "A title a good deal longer than its prompt"}) {
        SCOPED_TRACE(title);
        int width = 0;
        bool promptWhole = false;
        QStringList buttons;
        WhenModal answer([](QWidget* w) { return qobject_cast<QInputDialog*>(w) != nullptr && w->isVisible(); },
                         [&](QWidget* w) {
                             width = w->width();
                             for (auto* label : w->findChildren<QLabel*>())
                                 if (label->text() == QStringLiteral("Enter Name:"))
                                     promptWhole = TextFitsLabel(*label);
                             for (auto* button : w->findChildren<QPushButton*>())
                                 buttons << button->text().remove(QLatin1Char('&'));
                             static_cast<QDialog*>(w)->reject();
                         });
        EXPECT_EQ(InputBox("Enter Name:", title), "");
        ASSERT_TRUE(answer.done());
        EXPECT_GE(width, titleBarWidth(QString::fromUtf8(title)));
        EXPECT_TRUE(promptWhole);
        EXPECT_TRUE(buttons.contains(QStringLiteral("OK")) && buttons.contains(QStringLiteral("Cancel"))) << buttons.join(',').toStdString();
    }
}
