// The reference for start-up and memory: a bare Qt window that paints one 600 by 400 image,
// reports the monotonic time and its peak resident set at the end of its first paint, and quits.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "Monotonic.h"
#include "ProcStatus.h"

namespace {
class ImageWindow : public QWidget {
public:
    ImageWindow() : image_(600, 400, QImage::Format_RGB32)
    {
        for (int y = 0; y < image_.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = 0; x < image_.width(); ++x)
                row[x] = qRgb(x * 255 / 600, y * 255 / 400, 128);
        }
        setFixedSize(image_.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        {
            QPainter painter(this);
            painter.drawImage(0, 0, image_);
        }
        if (reported_)
            return;
        reported_ = true;
        std::printf("first-frame-ns %lld\npeak-rss-kib %lld\n", static_cast<long long>(MonotonicNanoseconds()),
                    static_cast<long long>(PeakResidentKiB()));
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    QImage image_;
    bool reported_ = false;
};
} // namespace

int main(int argc, char** argv)
{
    std::printf("main-entered-ns %lld\n", static_cast<long long>(MonotonicNanoseconds()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ImageWindow window;
    window.show();
    return app.exec();
}
