// The shell hands "open" targets to the desktop's handler for their scheme and reports no failure itself.
#include <gtest/gtest.h>

#include "Shell.h"
#include "TestSupport.h"

TEST(Shell, OpenHandsTheTargetToItsSchemesHandler)
{
    UrlRecorder recorder;
    EXPECT_GT(ShellExecuteA(0, "open", "mailto:yorbs@example.org", nullptr, nullptr, SW_SHOWNORMAL), 32);
    EXPECT_GT(ShellExecuteA(0, "open", "https://www.example.org/yorbs/", nullptr, nullptr, SW_SHOWNORMAL), 32);
    EXPECT_EQ(recorder.urls,
              (std::vector<std::string>{"mailto:yorbs@example.org", "https://www.example.org/yorbs/"}));
}

TEST(Shell, OtherVerbsAndEmptyTargetsOpenNothing)
{
    UrlRecorder recorder;
    EXPECT_LE(ShellExecuteA(0, "print", "mailto:yorbs@example.org", nullptr, nullptr, SW_SHOWNORMAL), 32);
    EXPECT_LE(ShellExecuteA(0, "open", "", nullptr, nullptr, SW_SHOWNORMAL), 32);
    EXPECT_TRUE(recorder.urls.empty());
}
