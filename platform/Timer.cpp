#include "Timer.h"

#include <QTimer>

Timer::Timer(QObject* parent) : QObject(parent), timer_(new QTimer(this))
{
    // A coarse timer may stretch an interval by 5 %, which would make the game slower than the player set it.
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &Timer::fire);
}

void Timer::setInterval(int32_t milliseconds)
{
    interval_ = milliseconds;
    timer_->setInterval(milliseconds > 0 ? milliseconds : 0);
    sync();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    sync();
}

// An interval of 0 holds the control still, as on the platform the game was made for.
void Timer::sync()
{
    if (enabled_ && interval_ > 0) {
        if (!timer_->isActive())
            timer_->start();
    } else {
        timer_->stop();
    }
}

void Timer::fire()
{
    if (OnTimer)
        OnTimer();
}
