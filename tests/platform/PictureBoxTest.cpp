// The picture box: its size, its two kinds of image, what the screen shows, mouse presses and pointers.
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "FileError.h"
#include "Gdi.h"
#include "GraphicsFixtures.h"
#include "PictureBox.h"
#include "TestSupport.h"

namespace {
// A 600 by 400 picture of grey levels, 8 bits a pixel, as the main window's boxes hold.
QImage greyPicture()
{
    // Indexed with a table in which entry n is grey level n, so a pixel's index is also its
    // brightness.
    QImage image(600, 400, QImage::Format_Indexed8);
    QList<QRgb> greys;
    for (int n = 0; n < 256; ++n)
        greys.append(qRgb(n, n, n));
    image.setColorTable(greys);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            image.setPixel(x, y, uint(x + y) % 256);
    return image;
}

// The expected colour, worked out by the same formula as the picture and so to be changed together
// with it. At (599, 399) it is 998 % 256 = 230.
QRgb grey(int x, int y) { return qRgb((x + y) % 256, (x + y) % 256, (x + y) % 256); }

// What the screen shows of the box's inner area, read from the window system, not by painting again.
QImage onScreen(PictureBox& box)
{
    // Starts at the contents rectangle, so the border is left out and (0, 0) in the result is the
    // picture's first pixel.
    const QPoint inner = box.mapTo(box.window(), box.contentsRect().topLeft());
    return box.screen()->grabWindow(box.window()->winId(), inner.x(), inner.y(), 600, 400).toImage()
        .convertToFormat(QImage::Format_RGB32);
}

class PictureBoxes : public testing::Test {
protected:
    // Copies a plain rectangle onto the box through its context. The source canvas is gone on
    // return, so whatever remains visible is held by the box or the screen.
    void copy(PictureBox& onto, uint32_t colour, int32_t x, int32_t y, int32_t w, int32_t h)
    {
        Canvas paint(w, h, Opaque(colour));
        BitBlt(onto.hDC(), x, y, w, h, paint.dc(), 0, 0, SRCCOPY);
    }
    void showFront()
    {
        front.show();
        // Until the window is exposed there is nothing on the screen to read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&front));
    }

    // The last argument sets the two apart: front shows copies on the screen but falls back to its
    // picture when repainted, while buffer keeps what is drawn in its image. Without a parent,
    // each is a window of its own.
    PictureBox front{nullptr, greyPicture(), false};
    PictureBox buffer{nullptr, greyPicture(), true};
};
} // namespace

TEST_F(PictureBoxes, SizeToTheirPictureInsideASunkenBorder)
{
    for (PictureBox* box : {&front, &buffer}) {
        EXPECT_EQ(box->ScaleWidth(), 600.0f);
        EXPECT_EQ(box->ScaleHeight(), 400.0f);
        // 600 + 2 * 2 by 400 + 2 * 2, the border being two pixels wide on every side.
        EXPECT_EQ(box->size(), QSize(604, 404));
        EXPECT_EQ(box->contentsRect(), QRect(2, 2, 600, 400));
        EXPECT_EQ(box->frameShape(), QFrame::Panel);
        EXPECT_EQ(box->frameShadow(), QFrame::Sunken);
        EXPECT_EQ(box->hDC(), box->hDC()) << "one context for the box's life";
        EXPECT_NE(box->hDC(), 0u);
    }
}

TEST_F(PictureBoxes, BufferStartsAsItsPictureAndKeepsWhatIsDrawn)
{
    const QImage start = buffer.contents();
    EXPECT_EQ(start.pixel(17, 300), grey(17, 300));
    // Reaches ten pixels past the right and bottom edges, so only columns 590 to 599 and rows 390
    // to 399 can be written.
    copy(buffer, 0xFF0000, 590, 390, 20, 20);
    buffer.show(); // even shown and repainted, a persistent image keeps its drawing
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&buffer));
    buffer.repaint();
    const QImage kept = buffer.contents();
    EXPECT_EQ(kept.pixel(599, 399), qRgb(255, 0, 0));
    // The column just left of the copy keeps its grey.
    EXPECT_EQ(kept.pixel(589, 399), grey(589, 399));
    // Taken before the copy, and unchanged by it.
    EXPECT_EQ(start.pixel(599, 399), grey(599, 399)) << "contents are a snapshot";
}

TEST_F(PictureBoxes, VisibleBoxShowsACopyAtOnce)
{
    showFront();
    EXPECT_EQ(onScreen(front).pixel(100, 100), grey(100, 100));
    copy(front, 0x00FF00, 0, 0, 600, 400);
    // Read without handling events in between, so the copy itself has to reach the window; merely
    // scheduling a repaint would still show grey.
    EXPECT_EQ(onScreen(front).pixel(100, 100), qRgb(0, 255, 0)) << "no event loop ran in between";
    EXPECT_EQ(front.contents().pixel(599, 399), qRgb(0, 255, 0));
}

TEST_F(PictureBoxes, VisibleBoxRepaintedOnItsOwnShowsItsPictureUntilTheNextCopy)
{
    showFront();
    copy(front, 0x0000FF, 0, 0, 600, 400);
    // An uncovered stretch: only that part goes back to the stored picture.
    front.repaint(QRect(2, 2, 100, 50));
    // Less the border, the repainted stretch covers inner columns 0 to 99 and rows 0 to 49. So
    // (10, 10) lies inside it and (300, 300) outside.
    QImage shown = onScreen(front);
    EXPECT_EQ(shown.pixel(10, 10), grey(10, 10));
    EXPECT_EQ(shown.pixel(300, 300), qRgb(0, 0, 255));
    EXPECT_EQ(front.contents().pixel(10, 10), grey(10, 10));

    // Only schedules a repaint of the whole box, so the loop has to run until the grey, 600 % 256
    // = 88, is back.
    front.update();
    ASSERT_TRUE(SpinUntil([&] { return onScreen(front).pixel(300, 300) == grey(300, 300); }));

    // Falling back to the picture is not final: the next copy covers it again.
    copy(front, 0xFF00FF, 0, 0, 600, 400);
    shown = onScreen(front);
    EXPECT_EQ(shown.pixel(10, 10), qRgb(255, 0, 255));
    EXPECT_EQ(shown.pixel(300, 300), qRgb(255, 0, 255));
}

// Run again on a screen scaled by 2 (ctest's hidpi run): each pixel becomes a sharp 2 by 2 block.
TEST_F(PictureBoxes, AScaledScreenShowsEveryPixelAsASharpBlock)
{
    copy(buffer, 0xFFFFFF, 0, 0, 600, 400);
    // Blackens the even columns one at a time, leaving white odd ones between them. Stripes one
    // pixel wide turn grey at once if scaling smooths them.
    for (int32_t x = 0; x < 600; x += 2)
        copy(buffer, 0x000000, x, 0, 1, 400);
    const QImage painted = buffer.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // 1 on an ordinary screen, 2 on the scaled one; the expectations below are worked out from it.
    const int scale = int(buffer.devicePixelRatioF());
    ASSERT_EQ(painted.width(), 604 * scale);
    for (int x = 0; x < 600 * scale; ++x) {
        const QRgb want = (x / scale) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        // Skips the border, which is scaled too. At scale 2, device columns 0 and 1 belong to
        // picture column 0 and are black, while 2 and 3 belong to column 1 and are white.
        ASSERT_EQ(painted.pixel(2 * scale + x, 100 * scale), want) << "device column " << x;
    }
}

TEST_F(PictureBoxes, APressReportsItsButtonShiftStateAndPixel)
{
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        QPoint at;
        int16_t code, shift;
        float x, y;
    };
    // Buttons are coded left 1, right 2, middle 4. The shift state adds Shift 1, Control 2 and Alt
    // 4, so Alt with Shift gives 5. Positions count from inside the border: (12, 7) on the widget
    // is pixel (10, 5).
    const Case cases[] = {
        {Qt::LeftButton, Qt::NoModifier, {2, 2}, 1, 0, 0, 0},
        {Qt::RightButton, Qt::ShiftModifier, {12, 7}, 2, 1, 10, 5},
        {Qt::MiddleButton, Qt::ControlModifier, {601, 401}, 4, 2, 599, 399},
        {Qt::LeftButton, Qt::AltModifier | Qt::ShiftModifier, {302, 202}, 1, 5, 300, 200},
        {Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, {50, 60}, 2, 7, 48, 58},
    };
    showFront();
    std::vector<std::tuple<int16_t, int16_t, float, float>> presses;
    front.MouseDown = [&](int16_t b, int16_t s, float x, float y) { presses.emplace_back(b, s, x, y); };
    for (const Case& c : cases) {
        presses.clear();
        QTest::mousePress(&front, c.button, c.modifiers, c.at);
        QTest::mouseRelease(&front, c.button, c.modifiers, c.at);
        // Exactly one report for a press and its release, so the release must not call MouseDown.
        ASSERT_EQ(presses.size(), 1u) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(presses[0], std::make_tuple(c.code, c.shift, c.x, c.y));
    }
}

TEST_F(PictureBoxes, EveryPressOfADoubleClickShootsButTheBorderDoesNot)
{
    showFront();
    int presses = 0;
    front.MouseDown = [&](int16_t, int16_t, float, float) { ++presses; };
    // Through the window system, whose second press arrives as a double click.
    QTest::mouseDClick(front.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // Qt delivers the second press as a double-click event, so a box that handled only ordinary
    // presses would count 1.
    EXPECT_EQ(presses, 2);
    presses = 0;
    // One point on each side of the border. The picture ends at widget column 601 and row 401, so
    // column 602 is already outside.
    for (const QPoint border : {QPoint(0, 1), QPoint(1, 200), QPoint(602, 100), QPoint(300, 403)})
        QTest::mouseClick(&front, Qt::LeftButton, Qt::NoModifier, border);
    EXPECT_EQ(presses, 0);
}

TEST_F(PictureBoxes, PointerFollowsItsKindAndIcon)
{
    QTemporaryDir dir;
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    icon.setPixel(16, 16, qRgb(255, 0, 0));
    ASSERT_TRUE(icon.save(dir.path() + "/cursor.ico", "ICO"));

    EXPECT_EQ(front.cursor().shape(), Qt::ArrowCursor);
    front.setMousePointer(MousePointerKind::Custom);
    // Asking for a custom pointer before an icon is set is allowed and leaves the arrow.
    EXPECT_EQ(front.cursor().shape(), Qt::ArrowCursor) << "custom without an icon";
    // The kind is already Custom, so setting the icon has to change the pointer at once.
    front.setMouseIcon(LoadPicture((dir.path() + "/cursor.ico").toStdString()));
    EXPECT_EQ(front.cursor().shape(), Qt::BitmapCursor);
    // The hot spot is the middle of the 32 by 32 icon.
    EXPECT_EQ(front.cursor().hotSpot(), QPoint(16, 16));
    EXPECT_EQ(front.cursor().pixmap().size(), QSize(32, 32));
    front.setMousePointer(MousePointerKind::NoDrop);
    EXPECT_EQ(front.cursor().shape(), Qt::ForbiddenCursor);
    front.setMousePointer(MousePointerKind::Custom);
    // The icon outlasts a change to another kind and is used again without being set anew.
    EXPECT_EQ(front.cursor().shape(), Qt::BitmapCursor);
    front.setMousePointer(MousePointerKind::Default);
    EXPECT_EQ(front.cursor().shape(), Qt::ArrowCursor);
}

TEST(LoadPicture, FailuresCarryTheSystemsNumber)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    {
        // The inner block closes the file, so its text is on the disk before LoadPicture reads it.
        QFile text(dir.path() + "/notes.ico");
        text.open(QIODevice::WriteOnly);
        text.write("no picture in here");
    }
    // Three different failures: nothing there, a file that holds no picture, and a folder.
    const std::pair<std::string, int> cases[] = {
        {folder + "/missing.ico", ENOENT},
        {folder + "/notes.ico", EINVAL},
        {folder, EISDIR},
    };
    for (const auto& [path, number] : cases) {
        try {
            LoadPicture(path);
            // Reached only when nothing was thrown. It records the failure and lets the remaining
            // paths be tried.
            ADD_FAILURE() << path << " loaded";
        } catch (const FileError& e) {
            EXPECT_EQ(e.number(), number) << path;
        }
    }
}
