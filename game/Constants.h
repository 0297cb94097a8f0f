#pragma once

namespace Constants {
// A random value from 1 up to but not including 101.
double RandomPercent();
}
