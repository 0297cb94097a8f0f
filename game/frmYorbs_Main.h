#pragma once
#include <QMainWindow>
#include <cstdint>

#include "CommonControls.h"
#include "Form.h"
#include "PictureBox.h"
#include "Rounding.h"
#include "Timer.h"
#include "frmExit.h"
#include "frmGameOver.h"
#include "frmHiScores.h"
#include "frmInfo.h"
#include "modGame.h"

class QAction;
class QLabel;
class QMenu;

// The one main window: the toolbar, the row of bars, the game picture, the
// status bar and the menus. Its handlers hold no game logic.
class frmYorbs_Main : public QMainWindow {
    Q_OBJECT
public:
    // Builds the layout and runs the Load handler; the caller shows the window.
    explicit frmYorbs_Main(QWidget* parent = nullptr);
    ~frmYorbs_Main() override;

    ::ImageList ImageList;
    ::Toolbar* Toolbar = nullptr;
    QLabel* lblSpeed = nullptr;
    ProgressBar* pbSpeed = nullptr;
    QLabel* lblYorbs = nullptr;
    ProgressBar* pbYorbs = nullptr;
    QLabel* lblBullets = nullptr;
    ProgressBar* pbBullets = nullptr;
    PictureBox* picScreen = nullptr;
    PictureBox* PicBuffer = nullptr;
    ::StatusBar* StatusBar = nullptr;
    Timer* tmrGame = nullptr;

    QMenu* mnuGame = nullptr;
    QAction* mnuGo = nullptr;
    QAction* mnuPause = nullptr;
    QAction* mnuStop = nullptr;
    QAction* seperator = nullptr;
    QAction* mnuHiScores = nullptr;
    QAction* seperator2 = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuIncreseSpeed = nullptr;
    QAction* mnuDecreaseSpeed = nullptr;
    QAction* mnuSound = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuAbout = nullptr;

    // -1 while a tick runs; timer events that find it so are dropped.
    int16_t busy = vbFalse;

    modGame Game;
    ::frmHiScores frmHiScores;
    FormRef<::frmGameOver> frmGameOver;
    FormRef<::frmExit> frmExit;
    FormRef<::frmInfo> frmInfo;

    void Form_Load();
    void tmrGame_Timer();
    void picScreen_MouseDown(int16_t Button, int16_t Shift, float x, float y);
    void Toolbar_ButtonClick(int button);

    void mnuGo_Click();
    void mnuPause_Click();
    void mnuStop_Click();
    void mnuHiScores_Click();
    void mnuExit_Click();
    void mnuIncreseSpeed_Click();
    void mnuDecreaseSpeed_Click();
    void mnuSound_Click();
    void mnuAbout_Click();

protected:
    // Closing the main window ends the program at once, in every state, asking nothing.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolbar();
    void buildBars(QWidget* client);
    void buildMenus();
};
