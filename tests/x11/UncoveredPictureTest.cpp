// On a real X server: a stretch of the visible picture box that another window covered and uncovered
// shows the stored picture until the next copy, while the rest keeps the last frame.
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "Gdi.h"
#include "GraphicsFixtures.h"
#include "PictureBox.h"
#include "TestSupport.h"

namespace {
constexpr QRgb Frame = qRgb(200, 30, 30);
constexpr QRgb Stored = qRgb(90, 90, 90);

QImage storedPicture()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Stored);
    return image;
}

// The box's inner area as the screen shows it, read back from the X server.
QImage onScreen(const PictureBox& box)
{
    const QPoint inner = box.mapToGlobal(box.contentsRect().topLeft());
    return QGuiApplication::primaryScreen()->grabWindow(0, inner.x(), inner.y(), 300, 200).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// Counts the exposes the X server itself sends a window. Qt reports a mapped window exposed on its
// MapNotify, before the server's own expose of the whole window has been read: a frame copied in
// between is painted over with the stored picture once that expose arrives.
class ServerExposes : public QAbstractNativeEventFilter {
public:
    explicit ServerExposes(uint32_t window) : window_(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ServerExposes() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    int count() const { return count_; }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) == XCB_EXPOSE) {
            const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
            if (expose->window == window_ && expose->count == 0)
                ++count_;
        }
        return false;
    }

private:
    uint32_t window_;
    int count_ = 0;
};

// Whether the screen shows `inside` within `stretch` and `outside` everywhere else.
bool shows(const QImage& screen, const QRect& stretch, QRgb inside, QRgb outside)
{
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (QRgb(screen.pixel(x, y) | 0xFF000000u) != (stretch.contains(x, y) ? inside : outside))
                return false;
    return true;
}
} // namespace

TEST(UncoveredPicture, ShowsTheStoredPictureWhereUncoveredUntilTheNextCopy)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    PictureBox box(nullptr, storedPicture(), false);
    box.move(20, 20);
    ServerExposes exposes(uint32_t(box.winId()));
    box.show();
    ASSERT_TRUE(SpinUntil([&] { return exposes.count() == 1; })) << "the server exposes the mapped box";
    // The expose is handed on after the native filter has seen it.
    QCoreApplication::processEvents();
    ASSERT_EQ(box.devicePixelRatio(), 1.0);
    Canvas frame(300, 200, Frame);
    BitBlt(box.hDC(), 0, 0, 300, 200, frame.dc(), 0, 0, SRCCOPY);
    ASSERT_TRUE(SpinUntil([&] { return shows(onScreen(box), {}, Frame, Frame); })) << "the frame reaches the screen";

    // Another window comes over part of the picture and goes again; the X server reports that part exposed.
    const QRect stretch(100, 50, 120, 80);
    QWidget cover(nullptr, Qt::ToolTip);
    cover.setGeometry(QRect(box.mapToGlobal(box.contentsRect().topLeft()) + stretch.topLeft(), stretch.size()));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    cover.hide();
    EXPECT_TRUE(SpinUntil([&] { return shows(onScreen(box), stretch, Stored, Frame); }))
        << "the stored picture in the uncovered stretch, the last frame elsewhere";
    EXPECT_TRUE(shows(box.contents(), stretch, Stored, Frame));

    BitBlt(box.hDC(), 0, 0, 300, 200, frame.dc(), 0, 0, SRCCOPY);
    EXPECT_TRUE(SpinUntil([&] { return shows(onScreen(box), {}, Frame, Frame); })) << "the next copy covers it all";
}
