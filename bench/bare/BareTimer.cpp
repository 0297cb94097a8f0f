// The reference for tick timing: a QTimer with Qt::PreciseTimer in a bare application that does
// nothing else. Arguments: the interval in milliseconds and the number of events to take.
#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <vector>

#include "Monotonic.h"
#include "TickReport.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int interval = argc > 1 ? std::atoi(argv[1]) : 20;
    const int events = argc > 2 ? std::atoi(argv[2]) : 500;
    std::vector<int64_t> times;
    times.reserve(size_t(events + kTimerWarmUpEvents) + 1);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(interval);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        times.push_back(MonotonicNanoseconds());
        // After the warm-up, the first event only starts the clock: events + 1 readings make events intervals.
        if (times.size() > size_t(events + kTimerWarmUpEvents))
            app.quit();
    });
    timer.start();
    app.exec();
    PrintTickReport(times, interval);
    return 0;
}
