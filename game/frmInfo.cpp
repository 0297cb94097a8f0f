/*
 * Builds a window of centred captions and one button, then fills in the version and the address.
 * Two of its labels act as links: an event filter turns mouse releases on them into clicks, and
 * the click handlers pass an address to ShellExecuteA. The targets are compile-time strings that
 * the build can replace by defining two macros.
 */
#include "frmInfo.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "BuiltInPictures.h"
#include "Fonts.h"
#include "Shell.h"

#ifndef YORBS_EMAIL
#define YORBS_EMAIL "yorbs@example.org"
#endif
#ifndef YORBS_WEBPAGE
#define YORBS_WEBPAGE "https://www.example.org/yorbs/"
#endif

const char* const frmInfo::EmailAddress = YORBS_EMAIL;
const char* const frmInfo::WebPage = YORBS_WEBPAGE;

namespace {
const QColor DarkRed(128, 0, 0);

// Makes a wrapped, centred label owned by parent. An empty colour ({}) is an invalid QColor and
// leaves the label its inherited text colour; a valid one replaces only the text entry of the
// palette.
QLabel* addLabel(QWidget* parent, const QString& text, QRect place, const QFont& font, QColor colour)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    return label;
}
} // namespace

// The parts are not padded: 1, 2 and 10 give "Version 1.2.10".
std::string VersionLine(const ProgramVersion& version)
{
    return "Version " + std::to_string(version.Major) + "." + std::to_string(version.Minor) + "." +
           std::to_string(version.Revision);
}

frmInfo::frmInfo(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral("About The Vulmic Yorb Game!"));
    setTaskbarEntry(TaskbarEntry::Own);
    setWindowIcon(ProgramIcon());
    setFont(LayoutFont(8));
    setClientSize(453, 493);

    picLogo = new QLabel(this);
    picLogo->setGeometry(60, 20, 280, 143);
    picLogo->setPixmap(BuiltInPicture(":/pictures/Logo.png", {280, 143}));
    // Focus and cursor are set by hand because a QLabel has neither a button's focus nor its
    // pointer.
    picLogo->setFocusPolicy(Qt::StrongFocus);
    picLogo->setCursor(HandCursor());

    lblTitle = addLabel(this, QStringLiteral("The Vulmic Yorb Game!"), {10, 210, 431, 41}, LayoutFont(12, true), {});
    lblMission = addLabel(this,
                          QStringLiteral("Your Mission: Destroy as many Vulmic Yorbs as you can. "
                                         "Those yorbs are Evil! They steal babies!"),
                          {10, 260, 431, 61}, LayoutFont(9.6), DarkRed);
    lblCode = addLabel(this, QStringLiteral("Code: the Vulmic Yorb team"), {10, 330, 431, 21}, LayoutFont(9.6), {});
    lblDesign =
        addLabel(this, QStringLiteral("Graphics: the Vulmic Yorb team"), {10, 350, 431, 21}, LayoutFont(9.6), {});
    lblEmail = addLabel(this, QStringLiteral("Email:"), {0, 370, 451, 21}, LayoutFont(9.6, false, true), Qt::black);
    lblEmail->setCursor(HandCursor());

    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setGeometry(330, 420, 111, 31);

    // font() is the window's own 8-point font set above, so this label and lblHurt follow it if it
    // changes.
    lblVersion = addLabel(this, QStringLiteral("Ver:"), {10, 430, 271, 21}, font(), QColor(128, 128, 128));
    // Overrides the centring that addLabel gives every label.
    lblVersion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHurt = addLabel(this, QStringLiteral("No yorbs were hurt during the creation of this game"),
                       {10, 460, 441, 21}, font(), DarkRed);

    setTabOrder(picLogo, cmdClose);
    setDefaultButton(cmdClose);
    setCancelButton(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &frmInfo::cmdClose_Click);
    // QLabel has no clicked signal, so this window watches the events of both labels in
    // eventFilter.
    picLogo->installEventFilter(this);
    lblEmail->installEventFilter(this);

    // Runs last because it writes to lblVersion and lblEmail, which must exist by then.
    Form_Load();
}

void frmInfo::Form_Load()
{
    lblVersion->setText(QString::fromStdString(VersionLine(AppVersion())));
    lblEmail->setText(QStringLiteral("Email:") + QString::fromUtf8(EmailAddress));
}

bool frmInfo::eventFilter(QObject* watched, QEvent* event)
{
    // A click is a left press released over the same control.
    if (event->type() == QEvent::MouseButtonRelease) {
        // Both casts rest on what is watched: a MouseButtonRelease arrives as a QMouseEvent, and
        // the filter is installed only on two labels, which are widgets.
        auto* release = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        // Qt sends the release to the control where the press began, even when the pointer has
        // left it, so the position must be tested. On lblEmail, 451 by 21 pixels, a release at y =
        // 25 is outside and does nothing.
        if (release->button() == Qt::LeftButton && widget->rect().contains(release->position().toPoint())) {
            if (watched == lblEmail)
                lblEmail_Click();
            else if (watched == picLogo)
                picLogo_Click();
        }
    }
    // The event is passed on even after a click was handled, so the label still gets its normal
    // processing unless the base class stops it.
    return Form::eventFilter(watched, event);
}

void frmInfo::cmdClose_Click() { hide(); }

void frmInfo::lblEmail_Click()
{
    // The object's own address, as an integer, fills the window argument. The joined string is a
    // temporary that lives until the call returns.
    ShellExecuteA(reinterpret_cast<uintptr_t>(this), "open", std::string("mailto:") + EmailAddress, nullptr, nullptr,
                  SW_SHOWNORMAL);
}

void frmInfo::picLogo_Click()
{
    ShellExecuteA(reinterpret_cast<uintptr_t>(this), "open", WebPage, nullptr, nullptr, SW_SHOWNORMAL);
}
