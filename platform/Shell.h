#pragma once
#include <cstdint>
#include <functional>
#include <string>

inline constexpr int32_t SW_SHOWNORMAL = 1;

// Hands the target to the program registered for it ("open" verb) and returns at once.
// The window handle, parameters and directory are accepted and not used.
int32_t ShellExecuteA(uintptr_t hwnd, const std::string& operation, const std::string& file,
                      const char* parameters, const char* directory, int32_t showCmd);
