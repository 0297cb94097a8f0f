#pragma once

// What a launcher hands its programs unless the caller chose otherwise: the offscreen
// platform, the dummy audio driver and a private runtime folder.
void SetBenchEnvironment();
