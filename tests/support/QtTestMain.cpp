#define SDL_MAIN_HANDLED
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

#include "TestSupport.h"

// The application is made here, before the tests run; listing the tests needs none.
int main(int argc, char** argv)
{
    // Headless unless a test asks for another platform or sound driver; always a runtime folder of our own.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("XDG_RUNTIME_DIR", YORBS_TEST_RUNTIME_DIR, 1);
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0)
            listing = true;
    testing::InitGoogleTest(&argc, argv);
    GuardTheProgramEnd();
    std::unique_ptr<QApplication> app;
    if (!listing)
        app = std::make_unique<QApplication>(argc, argv);
    return RUN_ALL_TESTS();
}
