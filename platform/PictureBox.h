#pragma once
#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Gdi.h"

class QWindow;

// A picture loaded from an icon file, to serve as a mouse icon.
class StdPicture {
public:
    explicit StdPicture(QImage image) : image_(std::move(image)) {}
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

// Loads an icon (or any picture Qt reads) from a file; throws FileError when
// the file is missing, unreadable or no picture.
std::shared_ptr<StdPicture> LoadPicture(const std::string& fileName);

enum class MousePointerKind : int16_t { Default = 0, NoDrop = 12, Custom = 99 };

// The forms runtime's picture box, in pixel scale, with the standard sunken
// border, sized to its stored picture.
// A box with a persistent image (autoRedraw) keeps what is drawn into it and
// never shows it; without one, what is copied onto its context is shown at
// once, and a stretch that the window system reports uncovered, like any repaint
// of its own, shows the stored picture until the next copy.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QImage& picture, bool autoRedraw);
    ~PictureBox() override;

    // A device context that draws into the box; asked afresh for every copy.
    HDC hDC();
    float ScaleWidth() const;
    float ScaleHeight() const;

    void setMousePointer(MousePointerKind pointer);
    MousePointerKind mousePointer() const { return pointer_; }
    // The picture the custom pointer shows; nullptr for none (a standard pointer then).
    void setMouseIcon(std::shared_ptr<StdPicture> icon);
    const std::shared_ptr<StdPicture>& mouseIcon() const { return icon_; }

    // Button (1 left, 2 right, 4 middle), shift state (1 Shift, 2 Ctrl, 4 Alt), x and y in pixels.
    std::function<void(int16_t button, int16_t shift, float x, float y)> MouseDown;

    // What the box holds now: for a persistent box its image, for a visible one what it shows.
    QImage contents() const;
    const QImage& storedPicture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void copiedOnto(int32_t x, int32_t y, int32_t width, int32_t height);
    void applyCursor();

    QImage picture_;
    bool autoRedraw_;
    // The persistent image of a buffer box, or what a visible box shows; its context draws here.
    QImage image_;
    HDC dc_ = 0;
    // What copies have changed since the last paint; a paint shows it, and the stored picture elsewhere.
    QRect copied_;
    // The window whose exposures a visible box hears of.
    QPointer<QWindow> watched_;
    MousePointerKind pointer_ = MousePointerKind::Default;
    std::shared_ptr<StdPicture> icon_;
};
