#include "FrameScene.h"

#include <QPainter>
#include <cmath>
#include <cstring>

namespace {
constexpr int kSpriteWidth = 140, kSpriteHeight = 148;
constexpr int kTitleWidth = 432, kTitleHeight = 31;

// A solid-ish creature: an ellipse with a notch that changes with the frame.
bool inShape(int frame, int x, int y, int width, int height)
{
    const double dx = (x + 0.5 - width / 2.0) / (width / 2.0);
    const double dy = (y + 0.5 - height / 2.0) / (height / 2.0);
    const bool notch = std::abs(dx - 0.2 * (frame - 2)) < 0.1 && dy < 0;
    return dx * dx + dy * dy < 0.9 && !notch;
}

QRgb spriteColour(int frame, int x, int y) { return qRgb(60 + 30 * frame, 40 + y % 180, 20 + x % 200); }

QImage picture(int frame, int width, int height, bool asMask)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool shows = inShape(frame, x, y, width, height);
            image.setPixel(x, y, asMask ? (shows ? qRgb(0, 0, 0) : qRgb(255, 255, 255))
                                        : (shows ? spriteColour(frame, x, y) : qRgb(0, 0, 0)));
        }
    return image;
}

QImage premultiplied(int frame, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, inShape(frame, x, y, width, height) ? spriteColour(frame, x, y) : 0u);
    return image;
}

QImage landscape()
{
    QImage image(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            image.setPixel(x, y, qRgb(x % 256, (y * 3) % 256, (x + y) % 256));
    return image;
}

QImage greyPicture()
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(qRgb(128, 128, 128));
    return image;
}

std::string save(const QTemporaryDir& dir, const QImage& image, const QString& name)
{
    image.save(dir.path() + "/" + name, "BMP");
    return (dir.path() + "/" + name).toStdString();
}

void copyImage(QImage& to, const QImage& from)
{
    std::memcpy(to.bits(), from.constBits(), size_t(from.sizeInBytes()));
}
} // namespace

FrameScene::FrameScene()
    : placed_{{0, 20, 20},    {1, 180, 30},  {2, 340, 40}, {3, 440, 200}, {4, 100, 220}, {0, 260, 180},
              {1, -70, 100},  {2, 530, 300}, {3, 200, -74}, {4, -150, 150}, {-1, 76, 13}},
      front_(nullptr, greyPicture(), false), buffer_(nullptr, greyPicture(), true), background_(landscape()),
      painterFrame_(600, 400, QImage::Format_RGB32), painterShown_(600, 400, QImage::Format_RGB32),
      floorFrame_(600, 400, QImage::Format_RGB32), floorShown_(600, 400, QImage::Format_RGB32)
{
    screen_.load(front_, buffer_, save(dir_, background_, "BackGround.bmp"));
    for (int f = 0; f < 5; ++f) {
        sprites_[f] = std::make_unique<MemoryDC>();
        masks_[f] = std::make_unique<MemoryDC>();
        const QString n = QString::number(f);
        sprites_[f]->load(save(dir_, picture(f, kSpriteWidth, kSpriteHeight, false), "Yorb" + n + ".bmp"),
                          kSpriteWidth, kSpriteHeight);
        masks_[f]->load(save(dir_, picture(f, kSpriteWidth, kSpriteHeight, true), "Yorb" + n + "mask.bmp"),
                        kSpriteWidth, kSpriteHeight);
        premultiplied_[f] = premultiplied(f, kSpriteWidth, kSpriteHeight);
    }
    title_.load(save(dir_, picture(2, kTitleWidth, kTitleHeight, false), "title.bmp"), kTitleWidth, kTitleHeight);
    titleMask_.load(save(dir_, picture(2, kTitleWidth, kTitleHeight, true), "titlemask.bmp"), kTitleWidth,
                    kTitleHeight);
    titlePremultiplied_ = premultiplied(2, kTitleWidth, kTitleHeight);

    drawOurs();
    reference_ = oursShown();
}

void FrameScene::drawOurs()
{
    screen_.clearBuffer();
    for (const Placed& p : placed_) {
        if (p.sprite < 0)
            screen_.draw(title_, titleMask_, p.x, p.y);
        else
            screen_.draw(*sprites_[p.sprite], *masks_[p.sprite], p.x, p.y);
    }
    screen_.drawBuffer();
}

void FrameScene::drawQPainter()
{
    {
        QPainter painter(&painterFrame_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, background_);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (const Placed& p : placed_)
            painter.drawImage(p.x, p.y, p.sprite < 0 ? titlePremultiplied_ : premultiplied_[p.sprite]);
    }
    copyImage(painterShown_, painterFrame_);
}

void FrameScene::drawFloor()
{
    copyImage(floorFrame_, background_);
    const QRect frame(0, 0, 600, 400);
    for (const Placed& p : placed_) {
        const QSize size = p.sprite < 0 ? QSize(kTitleWidth, kTitleHeight) : QSize(kSpriteWidth, kSpriteHeight);
        const QRect visible = QRect(QPoint(p.x, p.y), size) & frame;
        for (int y = visible.top(); y <= visible.bottom(); ++y)
            std::memcpy(floorFrame_.scanLine(y) + visible.left() * 4, reference_.constScanLine(y) + visible.left() * 4,
                        size_t(visible.width()) * 4);
    }
    copyImage(floorShown_, floorFrame_);
}
