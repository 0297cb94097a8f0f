#include "PictureBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QWindow>
#include <algorithm>
#include <cstring>

#include "GdiSurface.h"

namespace {
int16_t buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int16_t shiftCode(Qt::KeyboardModifiers modifiers)
{
    int16_t code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}
} // namespace

PictureBox::PictureBox(QWidget* parent, const QImage& picture, bool autoRedraw)
    : QFrame(parent), picture_(picture.convertToFormat(QImage::Format_RGB32)), autoRedraw_(autoRedraw),
      image_(picture_.copy())
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFixedSize(picture_.width() + 2 * frameWidth(), picture_.height() + 2 * frameWidth());
    setAttribute(Qt::WA_OpaquePaintEvent);

    // image_ is never shared (contents() hands out copies), so these bits stay put for the box's life.
    PixelView pixels{reinterpret_cast<uint32_t*>(image_.bits()), image_.width(), image_.height(),
                     int32_t(image_.bytesPerLine() / 4)};
    // Only an image made from raw bits can start with top bytes other than 0xFF; after that only copies write here.
    const uint32_t* first = pixels.bits;
    pixels.opaque = std::all_of(first, first + size_t(pixels.stride) * size_t(pixels.height),
                                [](uint32_t p) { return p >= 0xFF000000u; });
    SurfaceWritten written;
    if (!autoRedraw_)
        written = [this](int32_t x, int32_t y, int32_t w, int32_t h) { copiedOnto(x, y, w, h); };
    dc_ = CreateSurfaceDC(pixels, std::move(written));
}

PictureBox::~PictureBox() { DeleteSurfaceDC(dc_); }

HDC PictureBox::hDC() { return dc_; }

float PictureBox::ScaleWidth() const { return float(picture_.width()); }

float PictureBox::ScaleHeight() const { return float(picture_.height()); }

void PictureBox::setMousePointer(MousePointerKind pointer)
{
    pointer_ = pointer;
    applyCursor();
}

void PictureBox::setMouseIcon(std::shared_ptr<StdPicture> icon)
{
    icon_ = std::move(icon);
    applyCursor();
}

QImage PictureBox::contents() const { return image_.copy(); }

void PictureBox::copiedOnto(int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (!isVisible())
        return;
    const QRect changed(x, y, w, h);
    copied_ = copied_.united(changed);
    repaint(changed.translated(contentsRect().topLeft()));
}

void PictureBox::showEvent(QShowEvent* event)
{
    QWindow* window = this->window()->windowHandle();
    if (!autoRedraw_ && window && window != watched_) {
        if (watched_)
            watched_->removeEventFilter(this);
        watched_ = window;
        watched_->installEventFilter(this);
    }
    QFrame::showEvent(event);
}

bool PictureBox::eventFilter(QObject* watched, QEvent* event)
{
    // Qt puts its own copy of the window back where the window system uncovers it, and tells no widget:
    // only the expose names the stretch, and its region is the one way to read it.
    if (watched == watched_ && event->type() == QEvent::Expose && isVisible()) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QRegion exposed = static_cast<QExposeEvent*>(event)->region();
        QT_WARNING_POP
        update(exposed.translated(-mapTo(window(), QPoint(0, 0))) & contentsRect());
    }
    return QFrame::eventFilter(watched, event);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    const QRect inner = contentsRect();
    if (!autoRedraw_) {
        // The screen lost what it showed wherever no copy asked for this paint: the stored picture comes back.
        const QRegion lost = (event->region().translated(-inner.topLeft()) - copied_) & picture_.rect();
        for (const QRect& r : lost) {
            const size_t bytes = size_t(r.width()) * sizeof(uint32_t);
            for (int row = r.top(); row <= r.bottom(); ++row)
                std::memcpy(image_.scanLine(row) + r.left() * 4, picture_.constScanLine(row) + r.left() * 4, bytes);
        }
        copied_ = QRect();
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(inner, image_);
    drawFrame(&painter);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const int16_t button = buttonCode(event->button());
    const QPointF at = event->position() - QPointF(contentsRect().topLeft());
    const bool inside = at.x() >= 0 && at.y() >= 0 && at.x() < picture_.width() && at.y() < picture_.height();
    if (button == 0 || !inside) {
        QFrame::mousePressEvent(event);
        return;
    }
    if (MouseDown)
        MouseDown(button, shiftCode(event->modifiers()), float(at.x()), float(at.y()));
}

void PictureBox::applyCursor()
{
    if (pointer_ == MousePointerKind::NoDrop) {
        setCursor(Qt::ForbiddenCursor);
        return;
    }
    if (pointer_ == MousePointerKind::Custom && icon_ && !icon_->image().isNull()) {
        const QPixmap shape = QPixmap::fromImage(icon_->image());
        // An icon file carries no hotspot; the centre is where a gunsight's shot lands.
        setCursor(QCursor(shape, shape.width() / 2, shape.height() / 2));
        return;
    }
    unsetCursor();
}
