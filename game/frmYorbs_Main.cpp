/*
 * Assembles the main window and joins its controls to the game object. The constructor creates the
 * controls in dependency order, hangs callbacks on them and ends with Form_Load, which sizes the
 * window, initialises the game and starts the timer. From then on each timer event runs one game
 * tick, while mouse, toolbar and menu events call the game's commands directly. Commands that open
 * a window pause the game first, because ticks go on behind it.
 */
#include "frmYorbs_Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <algorithm>
#include <utility>
#include <vector>

#include "BuiltInPictures.h"
#include "EndProgram.h"
#include "Fonts.h"
#include "ProgramInfo.h"

namespace {
// The inner width as laid out, 7272 twips at 12 twips a pixel; the toolbar and status bar span it.
constexpr int ClientWidth = 606;
// The layout's outer width adds 72 twips (6 pixels) to the picture box; the frame takes 4 of them.
constexpr int ClientWiderThanPicture = 6 - 4;
// The toolbar and the row of bars above the picture box; the status bar below it, so neither hides a row of it.
constexpr int PictureTop = 60;
constexpr int StatusBarHeight = 30;

// Each call reads the picture again, so picScreen and PicBuffer each start from an image of their
// own and have equal size.
QImage Landscape() { return QImage(QStringLiteral(":/pictures/Landscape.bmp")); }

QLabel* RowLabel(QWidget* parent, const char* text, const QRect& place)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

ProgressBar* RowBar(QWidget* parent, const QRect& place)
{
    auto* bar = new ProgressBar(parent);
    bar->setGeometry(place);
    return bar;
}
} // namespace

// The hint flags leave out the minimise and maximise buttons, which suits the fixed size set in
// Form_Load. The lambdas hold the recipe for each secondary window. The first hands out references
// to frmHiScores and Game.GameScore; both members are declared before the FormRef members, so they
// are destroyed after them. The leading :: is needed because the members hide the classes of the
// same name.
frmYorbs_Main::frmYorbs_Main(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      // Game over and the about box stand alone on the taskbar, so no window owns them.
      frmGameOver([this] { return new ::frmGameOver(frmHiScores, Game.GameScore, nullptr); }),
      frmExit([this] { return new ::frmExit(this); }),
      frmInfo([] { return new ::frmInfo(nullptr); })
{
    MapLayoutFonts();
    setWindowTitle(QString::fromLatin1(AppTitle));
    // Every window and message box takes the program's icon, whether or not it has an owner to take it from.
    QApplication::setWindowIcon(ProgramIcon());

    auto* client = new QWidget(this);
    client->setBackgroundRole(QPalette::Button);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    // Must exist before the status bar is placed, since that position is taken from the picture's
    // height.
    picScreen = new PictureBox(client, Landscape(), false);
    picScreen->move(0, PictureTop);
    buildBars(client);
    StatusBar = new ::StatusBar(client);
    StatusBar->setFont(LayoutFont(12, true));
    StatusBar->addPanel("Score:", 120);
    StatusBar->addPanel("0", 120);
    StatusBar->setGeometry(0, PictureTop + picScreen->height(), ClientWidth, StatusBarHeight);
    tmrGame = new Timer(this);
    Toolbar = new ::Toolbar(client);
    buildToolbar();
    // Lies at the same place as picScreen but stays hidden; InitGame gives both boxes to the
    // GameScreen.
    PicBuffer = new PictureBox(client, Landscape(), true);
    PicBuffer->move(0, PictureTop);
    PicBuffer->hide();
    buildMenus();

    // The callbacks capture this and go in before Form_Load enables the timer, so no tick or click
    // finds them unset.
    tmrGame->OnTimer = [this] { tmrGame_Timer(); };
    picScreen->MouseDown = [this](int16_t b, int16_t s, float x, float y) { picScreen_MouseDown(b, s, x, y); };
    Toolbar->ButtonClick = [this](int button) { Toolbar_ButtonClick(button); };

    // Must stay last: InitGame uses the picture boxes, the timer and the bars made above, and the
    // first status update also needs the toolbar and the status bar.
    Form_Load();
}

frmYorbs_Main::~frmYorbs_Main() = default;

void frmYorbs_Main::buildBars(QWidget* client)
{
    lblSpeed = RowLabel(client, "Speed:", {0, 40, 51, 21});
    pbSpeed = RowBar(client, {50, 40, 121, 19});
    lblYorbs = RowLabel(client, "Yorbs:", {180, 40, 41, 21});
    pbYorbs = RowBar(client, {220, 40, 181, 21});
    lblBullets = RowLabel(client, "Bullets:", {410, 40, 51, 21});
    pbBullets = RowBar(client, {460, 40, 146, 21});
    // Each label reaches one pixel into its bar; our face runs wider than the row's, so all three share
    // the size at which each caption ends before its bar.
    const std::pair<QLabel*, QWidget*> row[] = {{lblSpeed, pbSpeed}, {lblYorbs, pbYorbs}, {lblBullets, pbBullets}};
    std::vector<TextRoom> captions;
    // The room for a caption is the smaller of the label's width and the distance to its bar. For
    // "Speed:" that is min(51, 50 - 0) = 50, for "Yorbs:" min(41, 220 - 180) = 40, for "Bullets:"
    // min(51, 460 - 410) = 50.
    for (auto [label, bar] : row)
        captions.emplace_back(label->text(), std::min(label->width(), bar->x() - label->x()));
    const QFont font = LayoutFontFitting(7.8, true, captions);
    for (QLabel* label : {lblSpeed, lblYorbs, lblBullets})
        label->setFont(font);
}

// Buttons are numbered from 1 in the order added, placeholders included: Play 1, Pause 2, Stop 3,
// Minus 6, Plus 7, Sound 10, About 13, Exit 14. UpdateStatus uses these numbers as constants, so
// adding or moving a button means changing them there too. Clicks are told apart by tag, which
// must match the strings in Toolbar_ButtonClick.
void frmYorbs_Main::buildToolbar()
{
    // The number is padded to two digits, so the names run from Toolbar01.bmp to Toolbar12.bmp.
    for (int n = 1; n <= 12; ++n)
        ImageList.add(QImage(QStringLiteral(":/pictures/Toolbar%1.bmp").arg(n, 2, 10, QLatin1Char('0'))));
    Toolbar->setImageList(&ImageList);
    Toolbar->addButton(ButtonStyle::ButtonGroup, "Play", "Play", 10);
    Toolbar->addButton(ButtonStyle::ButtonGroup, "Pause", "Pause", 8);
    Toolbar->addButton(ButtonStyle::ButtonGroup, "Stop", "Stop", 1);
    Toolbar->addButton(ButtonStyle::Placeholder);
    Toolbar->addButton(ButtonStyle::Placeholder);
    Toolbar->addButton(ButtonStyle::Default, "Minus", "Decrease Speed", 6);
    Toolbar->addButton(ButtonStyle::Default, "Plus", "Increase Speed", 11);
    Toolbar->addButton(ButtonStyle::Placeholder);
    Toolbar->addButton(ButtonStyle::Placeholder);
    Toolbar->addButton(ButtonStyle::Default, "Sound", "Sound On/Off", 7);
    Toolbar->addButton(ButtonStyle::Placeholder);
    Toolbar->addButton(ButtonStyle::Placeholder);
    Toolbar->addButton(ButtonStyle::Default, "About", "Info", 5);
    Toolbar->addButton(ButtonStyle::Default, "Exit", "Exit", 3);
    // Presses Stop, in keeping with the initial GameState of 0.
    Toolbar->setValue(3, 1);
    Toolbar->setGeometry(0, 0, ClientWidth, 28);
}

void frmYorbs_Main::buildMenus()
{
    // Adds one entry and connects it to a member function. The handlers take no argument; Qt drops
    // the checked flag that triggered carries. The & in a caption marks its keyboard letter.
    auto item = [this](QMenu* menu, const char* caption, void (frmYorbs_Main::*handler)()) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    mnuGame = menuBar()->addMenu(QStringLiteral("&Game"));
    mnuGo = item(mnuGame, "&Go!", &frmYorbs_Main::mnuGo_Click);
    mnuPause = item(mnuGame, "&Pause", &frmYorbs_Main::mnuPause_Click);
    mnuStop = item(mnuGame, "&Stop!", &frmYorbs_Main::mnuStop_Click);
    seperator = mnuGame->addSeparator();
    mnuHiScores = item(mnuGame, "&High Scores", &frmYorbs_Main::mnuHiScores_Click);
    seperator2 = mnuGame->addSeparator();
    mnuExit = item(mnuGame, "&Exit", &frmYorbs_Main::mnuExit_Click);
    mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuIncreseSpeed = item(mnuOptions, "&Increase Speed", &frmYorbs_Main::mnuIncreseSpeed_Click);
    mnuDecreaseSpeed = item(mnuOptions, "&Decrease Speed", &frmYorbs_Main::mnuDecreaseSpeed_Click);
    mnuSound = item(mnuOptions, "&Toggle Sound", &frmYorbs_Main::mnuSound_Click);
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuAbout = item(mnuHelp, "&Info", &frmYorbs_Main::mnuAbout_Click);
}

// Sizes the window from the loaded picture, then starts the game. A picture 604 pixels wide gives
// a client width of 606, equal to ClientWidth.
void frmYorbs_Main::Form_Load()
{
    centralWidget()->setFixedSize(picScreen->width() + ClientWiderThanPicture,
                                  PictureTop + picScreen->height() + StatusBarHeight);
    // The menu bar lies inside the main window but outside the central widget, so its height is
    // added here; otherwise the client area would be cut short.
    setFixedSize(centralWidget()->width(), centralWidget()->height() + menuBar()->sizeHint().height());
    // The interval is set before the first tick, because UpdateStatus derives the speed bar from
    // it: 90 - 50 shows 40.
    Game.TimerInterval = 50;
    tmrGame->setInterval(Game.TimerInterval);
    Game.InitGame(*this);
    // Enabled only after InitGame, since a tick draws with MainScreen, the title pictures and the
    // yorbs, which are null until then.
    tmrGame->setEnabled(true);
    frmHiScores.LoadScores();
}

// A tick can open the game-over window and wait inside it while timer events keep arriving. The
// flag drops those events, so a second tick cannot start in the middle of the first.
void frmYorbs_Main::tmrGame_Timer()
{
    if (busy != vbFalse)
        return;
    busy = vbTrue;
    Game.GameTick();
    busy = vbFalse;
}

// The first two arguments, button and shift state, are ignored, so every mouse button fires. Shoot
// takes the column before the row.
void frmYorbs_Main::picScreen_MouseDown(int16_t, int16_t, float x, float y)
{
    const int16_t row = RoundToInt16(y);
    const int16_t column = RoundToInt16(x);
    Game.Shoot(column, row);
}

// Exit and About go through the menu handlers so that they pause the game in the same way. A tag
// that matches no branch does nothing.
void frmYorbs_Main::Toolbar_ButtonClick(int button)
{
    const std::string tag = Toolbar->tag(button);
    if (tag == "Play")
        Game.GoGame();
    else if (tag == "Pause")
        Game.PauseGame();
    else if (tag == "Stop")
        Game.StopGame();
    else if (tag == "Sound")
        Game.ToggleSound();
    else if (tag == "Exit")
        mnuExit_Click();
    else if (tag == "About")
        mnuAbout_Click();
    else if (tag == "Plus")
        Game.SpeedUp();
    else if (tag == "Minus")
        Game.SlowDown();
}

void frmYorbs_Main::mnuGo_Click() { Game.GoGame(); }
void frmYorbs_Main::mnuPause_Click() { Game.PauseGame(); }
void frmYorbs_Main::mnuStop_Click() { Game.StopGame(); }

// The pause comes first because timer ticks go on behind the window when it is opened from a menu;
// without it yorbs would gather while the player cannot shoot. PauseGame acts only on a running
// game, and nothing here resumes it: the player must choose Go.
void frmYorbs_Main::mnuHiScores_Click()
{
    Game.PauseGame();
    frmHiScores.ShowModal();
}

// Answering "No!" leaves a running game paused. On the title screen the pause has no effect.
void frmYorbs_Main::mnuExit_Click()
{
    mnuPause_Click();
    frmExit->ShowModal();
}

void frmYorbs_Main::mnuIncreseSpeed_Click() { Game.SpeedUp(); }
void frmYorbs_Main::mnuDecreaseSpeed_Click() { Game.SlowDown(); }
void frmYorbs_Main::mnuSound_Click() { Game.ToggleSound(); }

void frmYorbs_Main::mnuAbout_Click()
{
    Game.PauseGame();
    frmInfo->ShowModal();
}

void frmYorbs_Main::closeEvent(QCloseEvent* event)
{
    event->accept();
    EndProgram();
}
