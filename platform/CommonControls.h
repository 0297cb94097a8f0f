#pragma once
#include <QImage>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QToolButton;

// Icons of 16 by 16 pixels, numbered from 1; pixels of the mask colour are transparent.
class ImageList {
public:
    explicit ImageList(unsigned maskColor = 0xC0C0C0);
    void add(const QImage& icon);
    int count() const { return static_cast<int>(icons_.size()); }
    // Icon `index` (from 1) with its mask colour made transparent.
    QImage image(int index) const;

private:
    unsigned maskColor_;
    std::vector<QImage> icons_;
};

enum class ButtonStyle { Default, ButtonGroup, Placeholder };

// A toolbar whose buttons are numbered from 1 in their order, placeholders included.
class Toolbar : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);
    // The list the buttons take their images from; buttons already added take theirs again.
    void setImageList(const ImageList* images);
    // Adds the next button; a placeholder takes no tag, tooltip or image.
    void addButton(ButtonStyle style, const std::string& tag = {}, const std::string& toolTip = {}, int image = 0);
    int buttonCount() const { return static_cast<int>(buttons_.size()); }

    // 1 pressed, 0 not. Pressing a button of a group releases the others of that
    // group: the run of neighbouring group buttons it belongs to.
    // Placeholders and numbers outside 1 to buttonCount() read 0 and take no value.
    int16_t value(int button) const;
    void setValue(int button, int16_t value);
    std::string tag(int button) const;
    QToolButton* button(int index) const; // nullptr for a placeholder

    // The clicked button's number, after a group button has taken its pressed state.
    std::function<void(int button)> ButtonClick;

private:
    struct Entry {
        ButtonStyle style;
        std::string tag;
        int image = 0;
        QToolButton* button = nullptr;
    };
    const Entry* entry(int button) const;
    void releaseOthersOfGroup(int button);
    void clicked(int button);
    void showImage(const Entry& entry);
    const ImageList* images_ = nullptr;
    std::vector<Entry> buttons_;
};

// A status bar with panels numbered from 1.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);
    void addPanel(const std::string& text, int widthPixels);
    std::string panelText(int panel) const;
    void setPanelText(int panel, const std::string& text);
    QLabel* panel(int panel) const;

private:
    std::vector<QLabel*> panels_;
};

// A progress bar with single-precision minimum, maximum and value; no text on it.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);
    float Min() const { return min_; }
    float Max() const { return max_; }
    float Value() const { return value_; }
    void setMin(float v);
    void setMax(float v);
    void setValue(float v);

private:
    void refresh();
    float min_ = 0, max_ = 100, value_ = 0;
};
