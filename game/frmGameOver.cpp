/*
 * Shows the end-of-game message and, once Close is clicked, passes the score on to the high-score
 * window. It keeps references to that window and to the live score, not copies, so both must
 * outlive this object. The score is read at the click, which lets one window serve game after
 * game.
 */
#include "frmGameOver.h"

#include <QLabel>
#include <QPushButton>

#include "BuiltInPictures.h"
#include "Fonts.h"
#include "frmHiScores.h"

frmGameOver::frmGameOver(frmHiScores& hiScores, const int32_t& GameScore, QWidget* parent)
    : Form(parent), hiScores_(hiScores), GameScore_(GameScore)
{
    setWindowTitle(QStringLiteral("Game Over!"));
    setTaskbarEntry(TaskbarEntry::Own);
    setWindowIcon(ProgramIcon());
    setFont(LayoutFont(8));
    setClientSize(387, 352);

    Yorb1 = new QLabel(this);
    Yorb1->setGeometry(130, 10, 90, 94);
    Yorb1->setPixmap(BuiltInPicture(":/pictures/GameOver.png", {90, 94}));
    Yorb1->setFocusPolicy(Qt::StrongFocus);

    Label2 = new QLabel(this);
    Label2->setGeometry(10, 130, 361, 151);
    Label2->setFont(LayoutFont(13.8, true));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    Label2->setText(QStringLiteral("You were too slow, and the Vulmic Yorbs have conquered the world!\r\n"));

    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setGeometry(110, 300, 171, 41);

    // The picture comes first and the button second, so one Tab from the focus set in showEvent
    // reaches Close.
    setTabOrder(Yorb1, cmdClose);
    setDefaultButton(nullptr);
    setCancelButton(nullptr);
    connect(cmdClose, &QPushButton::clicked, this, &frmGameOver::cmdClose_Click);
}

void frmGameOver::showEvent(QShowEvent* event)
{
    // Every showing opens with the picture focused, so a stray Enter cannot skip the window.
    Yorb1->setFocus();
    Form::showEvent(event);
}

// The order matters: this window goes away first, then the score is entered, then the table is
// filled in, and only then is it shown.
void frmGameOver::cmdClose_Click()
{
    hide();
    int32_t score = GameScore_;
    hiScores_.NewHighScore(score);
    hiScores_.displayScores();
    hiScores_.ShowModal();
}
