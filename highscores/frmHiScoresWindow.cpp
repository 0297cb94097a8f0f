/*
 * Builds the high-score window in code and fills its labels from the owner's table. The
 * constructor places a fixed-size client area under a menu bar, connects the menu and the button,
 * and fills the labels last. The window keeps no scores of its own: it copies them again at each
 * activation, and the owner asks for the same copy during a reset. The Close button and the Exit
 * entry share one handler.
 */
#include "frmHiScoresWindow.h"

#include "BuiltInPictures.h"
#include "frmHiScores.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The layout is in twips at 120 dots per inch: 12 to a pixel.
constexpr int px(int twips) { return twips / 12; }

QLabel* boxedLabel(QWidget* parent, int left, int top, int width, int height)
{
    auto* label = new QLabel(parent);
    label->setGeometry(px(left), px(top), px(width), px(height));
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    // A name is the player's own text, never markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

frmHiScoresWindow::frmHiScoresWindow(frmHiScores& owner) : owner_(owner)
{
    setWindowTitle("High Scores");
    setWindowIcon(ProgramIcon());

    // Each widget made here gets a parent, so Qt deletes it with the window; the member pointers
    // only refer to them.
    menuBar = new QMenuBar(this);
    QMenu* mnuScores = menuBar->addMenu("&Scores");
    mnuReset = mnuScores->addAction("&Reset");
    mnuScores->addSeparator();
    mnuExit = mnuScores->addAction("&Exit");
    connect(mnuReset, &QAction::triggered, this, [this] { mnuReset_Click(); });
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });

    auto* client = new QWidget(this);
    client->setFixedSize(px(4308), px(5976));

    Yorb1 = new QLabel(client);
    Yorb1->setObjectName("Yorb1");
    const QPixmap picture = BuiltInPicture(":/pictures/HiScores.png", QSize(242, 100));
    Yorb1->setPixmap(picture);
    // Only the position is in twips; the size is the picture's own, in pixels.
    Yorb1->setGeometry(px(360), px(120), picture.width(), picture.height());

    // Rows lie 360 twips, or 30 pixels, apart. Row 9 starts at 1800 + 3240 = 5040 twips, pixel
    // 420, and ends at 441, clear of the button at 460.
    for (int i = 0; i < 10; ++i) {
        lblName[i] = boxedLabel(client, 360, 1800 + 360 * i, 2292, 252);
        lblName[i]->setObjectName(QString("lblName%1").arg(i));
        lblScore[i] = boxedLabel(client, 2880, 1800 + 360 * i, 972, 252);
        lblScore[i]->setObjectName(QString("lblScore%1").arg(i));
    }

    cmdClose = new QPushButton("Close", client);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(px(1320), px(5520), px(1692), px(372));
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    setDefaultButton(cmdClose);
    setCancelButton(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client);
    // The layout puts the menu bar above the client, so its height is added to the client's 498
    // pixels.
    setClientSize(client->width(), client->height() + menuBar->sizeHint().height());

    // Must come last, because it writes to labels that are null until the loop above has made
    // them.
    Form_Load();
}

void frmHiScoresWindow::displayScores()
{
    for (int i = 0; i < 10; ++i) {
        const ScoreEntry& row = owner_.Scores[i];
        // Rows count from 0 but are shown from 1, so row 0 reads "1.No One" after a reset.
        lblName[i]->setText(QString::number(i + 1) + "." + QString::fromStdString(row.Name));
        lblScore[i]->setText(QString::number(row.Score));
    }
}

bool frmHiScoresWindow::event(QEvent* e)
{
    // The labels are refreshed first, then the event still goes on to the base class, which needs
    // it for its own handling.
    if (e->type() == QEvent::WindowActivate)
        Form_GotFocus();
    return Form::event(e);
}

void frmHiScoresWindow::Form_Load() { displayScores(); }

void frmHiScoresWindow::Form_GotFocus() { displayScores(); }

// Hiding ends the modal showing but keeps the window and its widgets for the next one.
void frmHiScoresWindow::cmdClose_Click() { hide(); }

void frmHiScoresWindow::mnuExit_Click() { cmdClose_Click(); }

// No refresh is needed here, since the owner calls displayScores itself as it resets the rows.
void frmHiScoresWindow::mnuReset_Click() { owner_.mnuReset_Click(); }
