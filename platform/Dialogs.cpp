#include "Dialogs.h"

#include "Fonts.h"
#include "ProgramInfo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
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

// Room a title bar takes besides its caption: the window's icon and up to four buttons.
constexpr int TitleBarFurniture = 120;

// The width at which a window manager's title bar shows `title` whole.
int titleBarWidth(const QString& title)
{
    // Window managers caption in a larger bold face than the dialog's; 12 points bold is a common one.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(LayoutPixels(12));
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarFurniture;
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
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        // The box sizes itself to its layout, so the field sets how wide it is.
        const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
        edit->setMinimumWidth(titleBarWidth(QString::fromUtf8(title)) - margins.left() - margins.right());
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}
