#pragma once
#include <functional>
#include <string>

// The forms runtime's message box and input box. Both are modal; a test can
// answer them in place of the player through the handlers below.

enum class MsgBoxIcon { None, Critical };

struct MsgBoxCall {
    std::string text;  // UTF-8
    MsgBoxIcon icon;
    std::string caption;
};

// OK button only; captioned with the program's title.
void MsgBox(const std::string& text, MsgBoxIcon icon = MsgBoxIcon::None);

// Answers empty text on Cancel; the box is wide enough for a window manager
// to show its title whole. maxLength limits what can be typed (0: no limit).
std::string InputBox(const std::string& prompt, const std::string& title, int maxLength = 0);

using MsgBoxHandler = std::function<void(const MsgBoxCall&)>;
using InputBoxHandler = std::function<std::string(const std::string& prompt, const std::string& title)>;

// An empty handler restores the real dialog.
void SetMsgBoxHandler(MsgBoxHandler handler);
void SetInputBoxHandler(InputBoxHandler handler);
