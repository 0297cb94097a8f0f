/*
 * Fills in the platform, audio driver and runtime folder variables that are unset, then prints the
 * first two; children started afterwards inherit them.
 */
#include "BenchEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

void SetBenchEnvironment()
{
    // A zero overwrite flag keeps a value the caller has already exported.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const std::string folder = "/tmp/yorbs-bench-runtime-" + std::to_string(getuid());
        mkdir(folder.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    std::printf("QT_QPA_PLATFORM=%s SDL_AUDIODRIVER=%s\n", std::getenv("QT_QPA_PLATFORM"),
                std::getenv("SDL_AUDIODRIVER"));
}
