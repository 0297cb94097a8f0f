// The toolbar's numbering, groups and pressed states; status-bar panels; progress bars; the image list's mask.
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "CommonControls.h"

namespace {
// One pixel at (8, 8) differs from the ground, which lets a test tell both which picture is shown
// and whether the ground was masked out.
QImage glyph(QRgb ground, QRgb ink)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(ground);
    image.setPixel(8, 8, ink);
    return image;
}

// The game's toolbar: three group buttons, placeholders in pairs, plain buttons.
struct GameToolbar {
    // The toolbar is handed this list's address. Members are destroyed in reverse order, so
    // declaring the list first makes it outlive the toolbar.
    ImageList images;
    Toolbar toolbar;
    std::vector<int> clicks;

    GameToolbar()
    {
        // Image number i carries red value i in its ink pixel, so a button's picture can be traced
        // back to its number.
        for (int i = 1; i <= 12; ++i)
            images.add(glyph(0xFFC0C0C0, qRgb(i, 0, 0)));
        toolbar.setImageList(&images);
        toolbar.addButton(ButtonStyle::ButtonGroup, "Play", "Play", 10);
        toolbar.addButton(ButtonStyle::ButtonGroup, "Pause", "Pause", 8);
        toolbar.addButton(ButtonStyle::ButtonGroup, "Stop", "Stop", 1);
        toolbar.addButton(ButtonStyle::Placeholder);
        toolbar.addButton(ButtonStyle::Placeholder);
        toolbar.addButton(ButtonStyle::Default, "Minus", "Decrease Speed", 6);
        toolbar.addButton(ButtonStyle::Default, "Plus", "Increase Speed", 11);
        toolbar.addButton(ButtonStyle::Placeholder);
        toolbar.addButton(ButtonStyle::Placeholder);
        toolbar.addButton(ButtonStyle::Default, "Sound", "Sound On/Off", 7);
        toolbar.addButton(ButtonStyle::Placeholder);
        toolbar.addButton(ButtonStyle::Placeholder);
        toolbar.addButton(ButtonStyle::Default, "About", "Info", 5);
        toolbar.addButton(ButtonStyle::Default, "Exit", "Exit", 3);
        // The handler captures this, so a fixture must stay where it was built; a copy or move
        // would leave it pointing at the old object.
        toolbar.ButtonClick = [this](int button) { clicks.push_back(button); };
        toolbar.resize(606, 28);
        toolbar.show();
    }
    // Takes the number of a real button; placeholders have no widget to click.
    void click(int button) { QTest::mouseClick(toolbar.button(button), Qt::LeftButton); }
    // The result is indexed from zero while buttons count from one, so button b is at position b -
    // 1. Placeholders are included and read 0.
    std::vector<int> values() const
    {
        std::vector<int> v;
        for (int b = 1; b <= toolbar.buttonCount(); ++b)
            v.push_back(toolbar.value(b));
        return v;
    }
};
} // namespace

TEST(Toolbar, NumbersButtonsFromOneWithPlaceholdersCounted)
{
    GameToolbar t;
    // Eight buttons and six placeholders make 14, which is why "Minus" is number 6 although it is
    // the fourth real button.
    ASSERT_EQ(t.toolbar.buttonCount(), 14);
    const struct {
        int button;
        const char* tag;
        const char* toolTip;
        int image;
    } table[] = {{1, "Play", "Play", 10},   {2, "Pause", "Pause", 8},        {3, "Stop", "Stop", 1},
                 {6, "Minus", "Decrease Speed", 6}, {7, "Plus", "Increase Speed", 11}, {10, "Sound", "Sound On/Off", 7},
                 {13, "About", "Info", 5},  {14, "Exit", "Exit", 3}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.button);
        QToolButton* b = t.toolbar.button(row.button);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(t.toolbar.tag(row.button), row.tag);
        EXPECT_EQ(b->toolTip().toStdString(), row.toolTip);
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_EQ(b->size(), QSize(23, 22));
        EXPECT_EQ(b->iconSize(), QSize(16, 16));
        // Each glyph carries its image number in its one inked pixel.
        const QImage shown = b->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown.pixel(8, 8), qRgb(row.image, 0, 0));
        // The light grey ground must have become transparent, while the ink pixel above stays
        // opaque.
        EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    }
    for (int placeholder : {4, 5, 8, 9, 11, 12}) {
        EXPECT_EQ(t.toolbar.button(placeholder), nullptr);
        EXPECT_EQ(t.toolbar.tag(placeholder), "");
    }
    // Numbers just outside 1 to 14 answer null, like a placeholder, instead of failing.
    EXPECT_EQ(t.toolbar.button(0), nullptr);
    EXPECT_EQ(t.toolbar.button(15), nullptr);
}

TEST(Toolbar, ClickInGroupLeavesClickedPressedAndReleasesTheOthers)
{
    GameToolbar t;
    // Setting a value from code is not a click: button 3 is pressed here, yet it is missing from
    // the clicks compared at the end. The second click on button 2 changes nothing but is still
    // reported.
    t.toolbar.setValue(3, 1);
    t.click(2);
    EXPECT_EQ(t.values(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    t.click(2); // a pressed group button stays pressed
    EXPECT_EQ(t.toolbar.value(2), 1);
    t.click(1);
    EXPECT_EQ(t.values(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.clicks, (std::vector<int>{2, 2, 1}));
}

TEST(Toolbar, ClickHandlerSeesTheGroupAlreadyUpdated)
{
    GameToolbar t;
    t.toolbar.setValue(3, 1);
    std::vector<int> seen;
    // The snapshot is taken inside the handler, so it shows the state at the moment of the call.
    // Position 0 is button 1, just clicked, and position 2 is button 3, which must already be
    // released.
    t.toolbar.ButtonClick = [&](int) { seen = t.values(); };
    t.click(1);
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[2], 0);
}

TEST(Toolbar, SettingAGroupValueReleasesOnlyThatGroup)
{
    ImageList none;
    Toolbar toolbar;
    // The placeholder at 3 splits the group buttons into 1 and 2 on one side and 4 and 5 on the
    // other; 6 belongs to neither group.
    for (auto style : {ButtonStyle::ButtonGroup, ButtonStyle::ButtonGroup, ButtonStyle::Placeholder,
                       ButtonStyle::ButtonGroup, ButtonStyle::ButtonGroup, ButtonStyle::Default})
        toolbar.addButton(style, "t");
    toolbar.setValue(1, 1);
    toolbar.setValue(6, 1);
    toolbar.setValue(5, 1);
    // Pressing 4 releases its neighbour 5, but 1 in the other group and the plain button 6 stay
    // pressed.
    toolbar.setValue(4, 1);
    EXPECT_EQ(toolbar.value(1), 1);
    EXPECT_EQ(toolbar.value(4), 1);
    EXPECT_EQ(toolbar.value(5), 0);
    EXPECT_EQ(toolbar.value(6), 1);
    toolbar.setValue(2, 1);
    EXPECT_EQ(toolbar.value(1), 0);
    EXPECT_EQ(toolbar.value(4), 1);
    // Unlike a click, code can release a pressed group button.
    toolbar.setValue(2, 0);
    EXPECT_EQ(toolbar.value(2), 0);
    toolbar.setValue(3, 1); // a placeholder takes no value
    EXPECT_EQ(toolbar.value(3), 0);
}

TEST(Toolbar, PlainButtonSpringsBackButShowsTheValueItIsGiven)
{
    GameToolbar t;
    t.click(6);
    EXPECT_EQ(t.toolbar.value(6), 0);
    // A plain button can be held down only through its value. The clicks that follow leave it at 1
    // and then at 0, whichever was set, and each is still reported.
    t.toolbar.setValue(10, 1);
    EXPECT_TRUE(t.toolbar.button(10)->isChecked());
    t.click(10); // the click reports; only the status display changes the sound button
    EXPECT_EQ(t.toolbar.value(10), 1);
    t.toolbar.setValue(10, 0);
    t.click(10);
    EXPECT_EQ(t.toolbar.value(10), 0);
    EXPECT_EQ(t.clicks, (std::vector<int>{6, 10, 10}));
}

TEST(Toolbar, PlaceholderGapCannotBeClicked)
{
    GameToolbar t;
    const QRect stop = t.toolbar.button(3)->geometry();
    const QRect minus = t.toolbar.button(6)->geometry();
    // The gap must be clearly wider than ordinary spacing, or its midpoint would not prove
    // anything about placeholders.
    ASSERT_GT(minus.left() - stop.right(), 8);
    const QPoint gap((stop.right() + minus.left()) / 2, stop.center().y());
    // The click goes to the toolbar itself, as no button widget covers that point.
    QTest::mouseClick(&t.toolbar, Qt::LeftButton, Qt::NoModifier, gap);
    EXPECT_TRUE(t.clicks.empty());
    EXPECT_EQ(t.values(), std::vector<int>(14, 0));
}

TEST(ImageList, MaskColourBecomesTransparentAndNumbersStartAtOne)
{
    ImageList list; // light grey mask
    list.add(glyph(0xFFC0C0C0, qRgb(0, 0, 0)));
    // The second picture swaps the roles: its ground is one step of blue away from the mask colour
    // and its ink is exactly that colour. Only an exact match may turn transparent, so the ink
    // vanishes and the ground stays.
    list.add(glyph(qRgb(0xC0, 0xC0, 0xC1), qRgb(0xC0, 0xC0, 0xC0)));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.image(1).pixel(0, 0), 0u);
    EXPECT_EQ(list.image(1).pixel(8, 8), qRgb(0, 0, 0));
    EXPECT_EQ(list.image(2).pixel(0, 0), qRgb(0xC0, 0xC0, 0xC1)); // a near colour stays
    EXPECT_EQ(list.image(2).pixel(8, 8), 0u);
    // Zero and count + 1 give null images, since valid numbers here are 1 and 2.
    EXPECT_TRUE(list.image(0).isNull());
    EXPECT_TRUE(list.image(3).isNull());
}

TEST(StatusBar, PanelsAreNumberedFromOneAndHoldTheirTexts)
{
    StatusBar bar;
    bar.addPanel("Score:", 120);
    bar.addPanel("0", 120);
    EXPECT_EQ(bar.panelText(1), "Score:");
    EXPECT_EQ(bar.panelText(2), "0");
    bar.setPanelText(2, "12345");
    EXPECT_EQ(bar.panelText(2), "12345");
    EXPECT_EQ(bar.panel(1)->width(), 120);
    EXPECT_EQ(bar.panel(3), nullptr);
    // Setting the text of a panel that does not exist is ignored; it neither fails nor adds a
    // panel.
    bar.setPanelText(3, "x");
    EXPECT_EQ(bar.panelText(3), "");
}

TEST(ProgressBar, KeepsSinglePrecisionValuesAndFillsInProportion)
{
    // The fill is the value's share of the range: 50 in 20 to 70 is 30 / 50, or 6000. Values
    // outside the range fill nothing or everything, and an empty or reversed range fills nothing.
    const struct {
        float min, max, value;
        int fill; // of 10000
    } table[] = {{0, 100, 0, 0},   {20, 70, 50, 6000}, {0, 10, 10, 10000}, {0, 10, 0.1f, 100},
                 {0, 10, 12, 10000}, {0, 10, -1, 0},   {5, 5, 5, 0},       {10, 0, 5, 0}};
    for (const auto& row : table) {
        ProgressBar bar;
        bar.setMin(row.min);
        bar.setMax(row.max);
        bar.setValue(row.value);
        EXPECT_EQ(bar.Min(), row.min);
        EXPECT_EQ(bar.Max(), row.max);
        // Value() returns the float exactly as set, even 12 in a range of 0 to 10, while the
        // lower-case value() is the bar's integer position.
        EXPECT_EQ(bar.Value(), row.value);
        // The expected share is scaled to the bar's own integer span, so the test does not depend
        // on how finely the bar is divided.
        EXPECT_EQ(bar.value() - bar.minimum(), row.fill * (bar.maximum() - bar.minimum()) / 10000)
            << row.min << " " << row.max << " " << row.value;
        EXPECT_FALSE(bar.isTextVisible());
    }
}

TEST(ProgressBar, NarrowingTheRangeRefillsTheBar)
{
    ProgressBar bar;
    bar.setValue(5);
    // Nothing has set a range yet, so 5 filling one twentieth shows the default runs from 0 to
    // 100.
    EXPECT_EQ(bar.value(), bar.maximum() / 20);
    // The value stays 5, but the filled part must be worked out again: 5 of 10 is half.
    bar.setMax(10);
    EXPECT_EQ(bar.value(), bar.maximum() / 2);
}
