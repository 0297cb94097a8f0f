#pragma once
#include "Form.h"

class QLabel;
class QPushButton;

// Asks before the program ends: "Yes!" ends it at once, "No!" only hides the window.
class frmExit : public Form {
    Q_OBJECT
public:
    explicit frmExit(QWidget* parent = nullptr);

    QLabel* Yorb1;
    QLabel* lblSure;
    QPushButton* cmdExit;
    QPushButton* cmdStay;

private:
    void cmdExit_Click();
    void cmdStay_Click();
};
