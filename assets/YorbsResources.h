#pragma once

// Registers the window pictures (":/pictures/...") held in the static resource library.
// Call once at start-up, after the application object exists, before any window is built.
void InitYorbsResources();
