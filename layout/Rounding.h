#pragma once
#include <cmath>

// Rounding to the nearest whole number, halves to even, as the game's 16-bit measures round.
inline int RoundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}
