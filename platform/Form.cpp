#include "Form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

#include "SkipTaskbar.h"

namespace {
// A title, the system menu and the close box; no minimise or maximise button.
constexpr Qt::WindowFlags FrameHints =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
} // namespace

Form::Form(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | FrameHints);
    setModal(true);
}

void Form::setClientSize(int width, int height) { setFixedSize(width, height); }

void Form::setTaskbarEntry(TaskbarEntry entry)
{
    taskbarEntry_ = entry;
    // On X11 Qt marks every dialog transient for the program, owner or not, which keeps it off a taskbar.
    setWindowFlags((entry == TaskbarEntry::Own ? Qt::Window : Qt::Dialog) | FrameHints);
    setModal(true);
}

void Form::showEvent(QShowEvent* event)
{
    // A show event of our own comes before the window is mapped; one from the window system, after.
    if (taskbarEntry_ == TaskbarEntry::None && !event->spontaneous())
        AskToSkipTaskbar(*this);
    QDialog::showEvent(event);
}

void Form::setDefaultButton(QPushButton* button)
{
    for (auto* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    defaultButton_ = button;
    if (button)
        button->setDefault(true);
}

void Form::setCancelButton(QPushButton* button) { cancelButton_ = button; }

void Form::ShowModal()
{
    closedFromTitleBar_ = false;
    for (auto* b : findChildren<QPushButton*>())
        if (b != defaultButton_)
            b->setAutoDefault(false);
    exec();
}

void Form::closeEvent(QCloseEvent* event)
{
    closedFromTitleBar_ = true;
    doomed_ = true;
    event->accept();
    deleteLater();
    QDialog::closeEvent(event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && event->key() == Qt::Key_Escape) {
        if (cancelButton_)
            cancelButton_->click();
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused && focused->isEnabled()) {
            focused->click();
            return;
        }
        if (defaultButton_ && defaultButton_->isEnabled())
            defaultButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
