/*
 * Builds a toolbar, its icon list, a status bar and a progress bar on Qt's widgets; callers count
 * from 1, the vectors inside from 0. A click reaches Toolbar::clicked with the number captured
 * when the button was added, which releases the rest of its group and then calls ButtonClick.
 * Toolbar::setValue changes the same pressed states without that call. The toolbar keeps only a
 * pointer to its ImageList, so the list must outlive its use there, and icons added to it later
 * reach existing buttons only through another setImageList.
 */
#include "CommonControls.h"

#include <QLabel>
#include <QLayout>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {
constexpr QSize ButtonSize(23, 22);
constexpr QSize IconSize(16, 16);
constexpr int PlaceholderWidth = 8;
// The bar's own steps, fine enough that no fractional value shows a visible jump.
constexpr int BarSteps = 10000;

// A click presses a group button and leaves it pressed; a plain button springs
// back, yet shows pressed while its value says so.
class ToolbarButton : public QToolButton {
public:
    ToolbarButton(bool group, QWidget* parent) : QToolButton(parent), group_(group) { setCheckable(true); }

protected:
    // Qt calls this on a click before it emits clicked(). The base version would toggle a
    // checkable button; here a group button can only go down, and a plain one keeps the state
    // setValue gave it.
    void nextCheckState() override
    {
        if (group_)
            setChecked(true);
    }

private:
    bool group_;
};
} // namespace

ImageList::ImageList(unsigned maskColor) : maskColor_(maskColor & 0xFFFFFFu) {}

void ImageList::add(const QImage& icon)
{
    // In this format each pixel is one QRgb with alpha in the top byte, so the comparison below
    // looks at colour alone: 0xFFC0C0C0 matches the default mask 0xC0C0C0 and becomes 0, fully
    // transparent.
    QImage masked = icon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((row[x] & 0xFFFFFFu) == maskColor_)
                row[x] = 0;
    }
    icons_.push_back(std::move(masked));
}

QImage ImageList::image(int index) const
{
    // Image 0, the default in addButton, ends here too; showImage turns the null image into an
    // empty icon.
    if (index < 1 || index > count())
        return {};
    return icons_[static_cast<size_t>(index - 1)];
}

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setIconSize(IconSize);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setContextMenuPolicy(Qt::PreventContextMenu);
    layout()->setSpacing(0);
}

void Toolbar::setImageList(const ImageList* images)
{
    images_ = images;
    for (const Entry& e : buttons_)
        showImage(e);
}

void Toolbar::showImage(const Entry& e)
{
    if (!e.button)
        return;
    const QImage picture = images_ ? images_->image(e.image) : QImage();
    e.button->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
}

void Toolbar::addButton(ButtonStyle style, const std::string& tag, const std::string& toolTip, int image)
{
    // Taken before the entry is pushed, so it is the number the entry is about to get. Entries are
    // only ever appended, which keeps the copy captured below valid.
    const int number = buttonCount() + 1;
    if (style == ButtonStyle::Placeholder) {
        auto* gap = new QWidget(this);
        gap->setFixedSize(PlaceholderWidth, ButtonSize.height());
        gap->setAttribute(Qt::WA_TransparentForMouseEvents);
        addWidget(gap);
        // The gap gets an entry without a button, so it uses up a number: after one button and a
        // gap, the next button is 3.
        buttons_.push_back({style, {}, 0, nullptr});
        return;
    }
    auto* b = new ToolbarButton(style == ButtonStyle::ButtonGroup, this);
    b->setFixedSize(ButtonSize);
    b->setIconSize(IconSize);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setToolTip(QString::fromStdString(toolTip));
    connect(b, &QToolButton::clicked, this, [this, number] { clicked(number); });
    addWidget(b);
    buttons_.push_back({style, tag, image, b});
    showImage(buttons_.back());
}

const Toolbar::Entry* Toolbar::entry(int button) const
{
    if (button < 1 || button > buttonCount())
        return nullptr;
    return &buttons_[static_cast<size_t>(button - 1)];
}

int16_t Toolbar::value(int button) const
{
    const Entry* e = entry(button);
    return e && e->button && e->button->isChecked() ? 1 : 0;
}

void Toolbar::setValue(int button, int16_t value)
{
    const Entry* e = entry(button);
    if (!e || !e->button)
        return;
    e->button->setChecked(value != 0);
    // Value 0 releases this button alone, so a group can be left with none pressed.
    if (value != 0 && e->style == ButtonStyle::ButtonGroup)
        releaseOthersOfGroup(button);
}

std::string Toolbar::tag(int button) const
{
    const Entry* e = entry(button);
    return e ? e->tag : std::string();
}

QToolButton* Toolbar::button(int index) const
{
    const Entry* e = entry(index);
    return e ? e->button : nullptr;
}

// Walks outwards from the button both ways until a neighbour is not a group button; entry()
// answers nullptr beyond either end, which stops the walk as well. With group buttons at 2, 3 and
// 4 and a plain one at 5, pressing 3 releases 2 and 4.
void Toolbar::releaseOthersOfGroup(int button)
{
    auto inGroup = [this](int n) {
        const Entry* e = entry(n);
        return e && e->style == ButtonStyle::ButtonGroup;
    };
    for (int n = button - 1; inGroup(n); --n)
        buttons_[static_cast<size_t>(n - 1)].button->setChecked(false);
    for (int n = button + 1; inGroup(n); ++n)
        buttons_[static_cast<size_t>(n - 1)].button->setChecked(false);
}

void Toolbar::clicked(int button)
{
    const Entry* e = entry(button);
    if (e && e->style == ButtonStyle::ButtonGroup)
        releaseOthersOfGroup(button);
    // Called last, so a handler that reads value() finds the group already settled.
    if (ButtonClick)
        ButtonClick(button);
}

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) { setSizeGripEnabled(false); }

void StatusBar::addPanel(const std::string& text, int widthPixels)
{
    auto* label = new QLabel(QString::fromStdString(text), this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setFixedWidth(widthPixels);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setIndent(3);
    addWidget(label);
    panels_.push_back(label);
}

QLabel* StatusBar::panel(int panel) const
{
    if (panel < 1 || panel > static_cast<int>(panels_.size()))
        return nullptr;
    return panels_[static_cast<size_t>(panel - 1)];
}

std::string StatusBar::panelText(int number) const
{
    const QLabel* label = panel(number);
    return label ? label->text().toStdString() : std::string();
}

void StatusBar::setPanelText(int number, const std::string& text)
{
    if (QLabel* label = panel(number))
        label->setText(QString::fromStdString(text));
}

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setOrientation(Qt::Horizontal);
    setTextVisible(false);
    // Must precede refresh(), because QProgressBar ignores a value outside its range, which is 0
    // to 100 until set.
    setRange(0, BarSteps);
    refresh();
}

void ProgressBar::setMin(float v)
{
    min_ = v;
    refresh();
}

void ProgressBar::setMax(float v)
{
    max_ = v;
    refresh();
}

void ProgressBar::setValue(float v)
{
    value_ = v;
    refresh();
}

void ProgressBar::refresh()
{
    // A value outside the range reads back as set and fills the bar to its nearer end.
    const double span = static_cast<double>(max_) - min_;
    // With the range 0 to 100, a value of 25 gives 0.25 and so 2500 steps. A maximum at or below
    // the minimum leaves the bar empty instead of dividing by zero.
    double filled = span > 0 ? (static_cast<double>(value_) - min_) / span : 0.0;
    filled = filled >= 0.0 ? std::min(filled, 1.0) : 0.0; // NaN too
    // The base class is named because a plain setValue would pick the float version, which calls
    // refresh() again without end.
    QProgressBar::setValue(static_cast<int>(std::nearbyint(filled * BarSteps)));
}
