#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>

class Form;

// Answers for the player every modal window the game opens while it lives: the
// game-over window by its Close button (which leads on to the table), any other by closing it.
class ModalAnswerer : public QObject {
public:
    ModalAnswerer();
    int answered() const { return answered_; }

private:
    void answer();

    QTimer poll_;
    QPointer<Form> pending_;
    int answered_ = 0;
};
