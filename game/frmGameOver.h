#pragma once
#include <cstdint>

#include "Form.h"

class QLabel;
class QPushButton;
class frmHiScores;

// Announces a lost game; Close hands the final score to the high-score table.
// It has neither a default nor a cancel button, so Enter and Escape do nothing
// until Tab takes the focus from the picture to Close.
class frmGameOver : public Form {
    Q_OBJECT
public:
    frmGameOver(frmHiScores& hiScores, const int32_t& GameScore, QWidget* parent = nullptr);

    QLabel* Yorb1;
    QLabel* Label2;
    QPushButton* cmdClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdClose_Click();

    frmHiScores& hiScores_;
    const int32_t& GameScore_;
};
