// On a real X server: which of the main window's small windows a taskbar lists. Qt marks every dialog
// transient for the program, even one with no owner, and most taskbars leave such windows out.
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "XServer.h"

namespace {
bool holds(const std::vector<std::string>& names, const char* name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

struct WindowProperties {
    uint32_t transientFor = 0;
    std::vector<std::string> types;
    std::vector<std::string> states;
};

// What the server holds of the window while it is shown modally, as a window manager reads it.
WindowProperties whileShown(Form& window)
{
    WindowProperties seen;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        shown = QTest::qWaitForWindowExposed(&window);
        XServer server;
        const auto id = uint32_t(window.winId());
        seen = {server.window(id, "WM_TRANSIENT_FOR"), server.atoms(id, "_NET_WM_WINDOW_TYPE"),
                server.atoms(id, "_NET_WM_STATE")};
        window.hide();
    });
    window.ShowModal();
    EXPECT_TRUE(shown);
    return seen;
}
} // namespace

using SmallWindowsOnX11 = GameFixture;

TEST_F(SmallWindowsOnX11, GameOverAndAboutAreNormalWindowsOfTheirOwnAndExitIsOwnedAndSkipsTheTaskbar)
{
    ASSERT_TRUE(XServer().connected());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const auto mainWindow = uint32_t(form->winId());
    for (const auto& row : smallWindows()) {
        SCOPED_TRACE(row.name);
        // Twice: a window is mapped afresh at every showing.
        for (int showing = 1; showing <= 2; ++showing) {
            const WindowProperties seen = whileShown(*row.window);
            EXPECT_TRUE(holds(seen.states, "_NET_WM_STATE_MODAL"));
            if (row.ownEntry) {
                EXPECT_EQ(seen.transientFor, 0u);
                EXPECT_EQ(seen.types, std::vector<std::string>{"_NET_WM_WINDOW_TYPE_NORMAL"});
                EXPECT_FALSE(holds(seen.states, "_NET_WM_STATE_SKIP_TASKBAR"));
            } else {
                EXPECT_EQ(seen.transientFor, mainWindow);
                EXPECT_TRUE(holds(seen.states, "_NET_WM_STATE_SKIP_TASKBAR"));
            }
        }
    }
}
