#pragma once
#include <array>

#include "Form.h"

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class frmHiScores;

// The window that shows rows 0 to 9 of the table its owner holds.
class frmHiScoresWindow : public Form {
    Q_OBJECT
public:
    explicit frmHiScoresWindow(frmHiScores& owner);

    // Copies rows 0 to 9 of the owner's table into the labels.
    void displayScores();

    QLabel* Yorb1 = nullptr;
    std::array<QLabel*, 10> lblName{};
    std::array<QLabel*, 10> lblScore{};
    QPushButton* cmdClose = nullptr;
    QMenuBar* menuBar = nullptr;
    QAction* mnuReset = nullptr;
    QAction* mnuExit = nullptr;

protected:
    bool event(QEvent* e) override;

private:
    void Form_Load();
    void Form_GotFocus();
    void cmdClose_Click();
    void mnuExit_Click();
    void mnuReset_Click();

    frmHiScores& owner_;
};
