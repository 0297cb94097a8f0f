// What a player sees of the windows on a desktop: the bar row's captions in one size, each clear of its
// bar, and the program's icon on the name prompt that a lost game opens.
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "BuiltInPictures.h"
#include "GameFixture.h"
#include "frmHiScoresWindow.h"

using WindowLooks = GameFixture;

TEST_F(WindowLooks, RowCaptionsShareTheLargestSizeAtWhichEachEndsBeforeItsBar)
{
    const std::vector<BarRowEntry> row = barRow();
    const QFont font = row[0].caption->font();
    EXPECT_TRUE(font.bold());
    EXPECT_LE(font.pixelSize(), 13) << "7.8 points at 120 dots per inch, where they fit";
    for (const auto& entry : row) {
        SCOPED_TRACE(entry.caption->text().toStdString());
        EXPECT_EQ(entry.caption->font(), font) << "one size for all three";
        EXPECT_TRUE(TextFitsLabel(*entry.caption));
        // The labels reach a pixel into their bars, so fitting the label is not enough.
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(entry.caption->text()), entry.bar->x() - entry.caption->x())
            << "the caption touches its bar";
    }
    if (font.pixelSize() < 13) {
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        bool oneTooWide = false;
        for (const auto& entry : row)
            oneTooWide |=
                QFontMetrics(larger).horizontalAdvance(entry.caption->text()) > entry.bar->x() - entry.caption->x();
        EXPECT_TRUE(oneTooWide) << "a size larger would have fitted";
    }
}

// The game-over window has hidden itself when the prompt opens, so the prompt has no owner to take an icon from.
TEST_F(WindowLooks, NamePromptAfterALostGameCarriesTheProgramsIcon)
{
    const QImage icon = ProgramIcon().pixmap(32).toImage();
    ASSERT_FALSE(icon.isNull());
    startGame();
    fill(10);
    game().GameScore = 40;
    QImage promptIcon;
    QString promptTitle;
    WhenModal prompt([](QWidget* w) { return qobject_cast<QInputDialog*>(w) != nullptr; },
                     [&](QWidget* w) {
                         auto* dialog = static_cast<QInputDialog*>(w);
                         promptTitle = dialog->windowTitle();
                         promptIcon = dialog->windowIcon().pixmap(32).toImage();
                         dialog->setTextValue(QStringLiteral("Ann"));
                         dialog->accept();
                     });
    answerWhenOpen<frmGameOver>([&](frmGameOver& window) {
        answerWhenOpen<frmHiScoresWindow>([](frmHiScoresWindow& table) { table.cmdClose->click(); });
        window.cmdClose->click();
    });
    tick();
    ASSERT_TRUE(prompt.done());
    EXPECT_EQ(promptTitle.toStdString(), "New High Score!");
    EXPECT_EQ(promptIcon, icon);
    EXPECT_EQ(form->frmHiScores.Scores[0].Name, "Ann");
}
