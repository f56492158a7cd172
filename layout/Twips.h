#pragma once
// Twips, the unit screen and window sizes are kept in, at 15 to a pixel.

namespace units {

constexpr double kTwipsPerPixel = 15.0;
// Whole pixels in twips, and whole twips in pixels cut toward zero.
constexpr int TwipsOfPx(int px) {
    return static_cast<int>(px * kTwipsPerPixel);
}
constexpr int PxOfTwips(int twips) {
    return static_cast<int>(twips / kTwipsPerPixel);
}

} // namespace units
