#pragma once
#include <string>

#include "Form.h"
#include "ProgramInfo.h"

class QLabel;
class QPushButton;

// "Version 1.0.0": the numbers in decimal, parted by points.
std::string VersionLine(const ProgramVersion& version);

// The about box: the game's title, mission, credits and version, with the
// makers' e-mail address and web page a click away.
class frmInfo : public Form {
    Q_OBJECT
public:
    explicit frmInfo(QWidget* parent = nullptr);

    // Build settings of the program.
    static const char* const EmailAddress;
    static const char* const WebPage;

    QLabel* picLogo;
    QLabel* lblTitle;
    QLabel* lblMission;
    QLabel* lblCode;
    QLabel* lblDesign;
    QLabel* lblEmail;
    QPushButton* cmdClose;
    QLabel* lblVersion;
    QLabel* lblHurt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void cmdClose_Click();
    void lblEmail_Click();
    void picLogo_Click();
};
