#pragma once
#include <cstdint>
#include <string>

// The program's folder, without a separator at its end.
std::string AppPath();
// Tests point the program at a folder of their own; an empty text restores the real one.
void SetAppPathForTesting(const std::string& folder);

struct ProgramVersion {
    int16_t Major;
    int16_t Minor;
    int16_t Revision;
};
ProgramVersion AppVersion();

// The program's title, the caption of every message box.
inline constexpr const char* AppTitle = "The Vulmic Yorb Game";

// A file beside the program is named by the folder and a piece written with backslashes, as
// AppPath() + "\\Graphics\\BackGround.bmp"; this gives the path on this system, the folder's bytes kept as they are.
// Every file the game opens is opened through it.
std::string NativePath(const std::string& path);
