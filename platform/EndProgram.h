#pragma once
#include <functional>

// Ends the program at once: no further event, tick or window code runs. What
// must be released cleanly (the audio device) registers itself here first.
[[noreturn]] void EndProgram();

// Registers a cleanup to run, once, just before the program ends; answers an id.
int AtProgramEnd(std::function<void()> cleanup);
void RemoveAtProgramEnd(int id);

// A test observes the end in place of the real one; the handler must not return
// to the code that asked for it, so it usually throws. An empty handler restores the real end.
void SetEndProgramHandler(std::function<void()> handler);
