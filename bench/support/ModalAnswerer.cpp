#include "ModalAnswerer.h"

#include <QApplication>
#include <QPushButton>

#include "frmGameOver.h"

ModalAnswerer::ModalAnswerer()
{
    poll_.setInterval(1);
    connect(&poll_, &QTimer::timeout, this, [this] { answer(); });
    poll_.start();
}

void ModalAnswerer::answer()
{
    auto* window = qobject_cast<Form*>(QApplication::activeModalWidget());
    if (!window || !window->isVisible() || window == pending_)
        return;
    pending_ = window;
    ++answered_;
    // Answered from the event loop rather than inside this timer's event, which would hold the timer
    // still while the window the answer opens waits for an answer of its own.
    QMetaObject::invokeMethod(
        this,
        [this, target = QPointer<Form>(window)] {
            pending_ = nullptr;
            if (!target)
                return;
            if (auto* gameOver = qobject_cast<frmGameOver*>(target.data()))
                gameOver->cmdClose->click();
            else
                target->hide();
        },
        Qt::QueuedConnection);
}
