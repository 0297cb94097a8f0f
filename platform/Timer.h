#pragma once
#include <QObject>
#include <cstdint>
#include <functional>

class QTimer;

// The forms runtime's timer control: once enabled, a Timer event after every
// interval, also while a modal window is open. Interval changes take effect
// from the next event on.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    int32_t Interval() const { return interval_; }
    void setInterval(int32_t milliseconds);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // The control's Timer event.
    std::function<void()> OnTimer;

private:
    void fire();
    void sync();

    QTimer* timer_;
    int32_t interval_ = 0;
    bool enabled_ = false;
};
