/*
 * Builds a small question window with fixed pixel positions and ties its two buttons to two
 * outcomes. The constructor does all the setup. One handler calls EndProgram; the other hides the
 * window, which leaves the object and its controls in being.
 */
#include "frmExit.h"

#include <QLabel>
#include <QPushButton>

#include "BuiltInPictures.h"
#include "EndProgram.h"
#include "Fonts.h"

frmExit::frmExit(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral("Exit Game?!"));
    setTaskbarEntry(TaskbarEntry::None);
    setWindowIcon(ProgramIcon());
    setFont(LayoutFont(8));
    setClientSize(361, 232);

    // Each control takes this window as its parent, so Qt deletes it along with the window.
    Yorb1 = new QLabel(this);
    Yorb1->setGeometry(80, 10, 126, 78);
    Yorb1->setPixmap(BuiltInPicture(":/pictures/Exit.png", {126, 78}));
    // A label takes no focus by default; this policy lets the picture be the first stop in the tab
    // order set below.
    Yorb1->setFocusPolicy(Qt::StrongFocus);

    lblSure = new QLabel(QStringLiteral("Are you quite sure?"), this);
    lblSure->setGeometry(10, 120, 341, 51);
    lblSure->setFont(LayoutFont(13.8, true));
    lblSure->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblSure->setWordWrap(true);

    cmdExit = new QPushButton(QStringLiteral("Yes!"), this);
    cmdExit->setGeometry(20, 190, 151, 31);
    cmdStay = new QPushButton(QStringLiteral("No!"), this);
    cmdStay->setGeometry(190, 190, 151, 31);

    setTabOrder(Yorb1, cmdExit);
    setTabOrder(cmdExit, cmdStay);
    setDefaultButton(cmdExit);
    setCancelButton(cmdStay);
    connect(cmdExit, &QPushButton::clicked, this, &frmExit::cmdExit_Click);
    connect(cmdStay, &QPushButton::clicked, this, &frmExit::cmdStay_Click);
}

void frmExit::cmdExit_Click() { EndProgram(); }

void frmExit::cmdStay_Click() { hide(); }
