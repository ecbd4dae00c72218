#pragma once

// What the drawing code needs to know of the primary screen: its size in
// pixels and millimetres and its colour depth.
struct TScreenMetrics {
    int WidthPx = 1920;
    int HeightPx = 1080;
    int WidthMm = 508;
    int HeightMm = 286;
    int BitsPerPixel = 32; // a 24-bit X visual stores 32 bits per pixel
};

// Reads the primary screen; without one (no GUI application), the defaults above.
TScreenMetrics ScreenMetrics();
