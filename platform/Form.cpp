#include "Form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

Form::Form(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
}

void Form::setClientSize(int width, int height) { setFixedSize(width, height); }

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
    if (onTitleBarClose)
        onTitleBarClose();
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
