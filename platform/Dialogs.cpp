#include "Dialogs.h"

#include "ProgramInfo.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {
MsgBoxHandler msgBoxHandler;
InputBoxHandler inputBoxHandler;

QWidget* ownerWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}
} // namespace

void SetMsgBoxHandler(MsgBoxHandler handler) { msgBoxHandler = std::move(handler); }
void SetInputBoxHandler(InputBoxHandler handler) { inputBoxHandler = std::move(handler); }

void MsgBox(const std::string& text, MsgBoxIcon icon)
{
    if (msgBoxHandler) {
        msgBoxHandler({text, icon, AppTitle});
        return;
    }
    QMessageBox box(icon == MsgBoxIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromUtf8(AppTitle), QString::fromUtf8(text), QMessageBox::Ok, ownerWindow());
    box.exec();
}

std::string InputBox(const std::string& prompt, const std::string& title, int maxLength)
{
    if (inputBoxHandler) {
        std::string answer = inputBoxHandler(prompt, title);
        if (maxLength > 0) {
            const QString limited = QString::fromStdString(answer).left(maxLength);
            answer = limited.toStdString();
        }
        return answer;
    }
    QInputDialog dialog(ownerWindow());
    dialog.setWindowTitle(QString::fromUtf8(title));
    dialog.setLabelText(QString::fromUtf8(prompt));
    dialog.setTextValue(QString());
    dialog.setInputMode(QInputDialog::TextInput);
    if (maxLength > 0) {
        if (auto* edit = dialog.findChild<QLineEdit*>())
            edit->setMaxLength(maxLength);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}
