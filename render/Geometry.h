#pragma once

#include <cstdint>

// Device-pixel geometry as the drawing code speaks it: y grows downwards,
// and a rectangle's right and bottom edges lie outside it (Right - Left is the width).
struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const TRect &, const TRect &) = default;
};
