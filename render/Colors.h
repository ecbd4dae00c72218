#pragma once

#include <QColor>
#include <cstdint>

// A colour of the drawing code: an RGB value (red in the low byte), a system
// colour (high byte 0xFF, low byte the system colour index, resolved through
// the application palette when it reaches a device), clNone (no colour) or
// clAutoColor (to be replaced by a series colour before painting).
using TColor = uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clAutoColor = 0x20000000;

constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clBtnHighlight = clSystemColor | 20;

constexpr TColor RGB(int r, int g, int b)
{
    return TColor(r & 0xFF) | TColor(g & 0xFF) << 8 | TColor(b & 0xFF) << 16;
}
constexpr int GetRValue(TColor c)
{
    return int(c & 0xFF);
}
constexpr int GetGValue(TColor c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int GetBValue(TColor c)
{
    return int((c >> 16) & 0xFF);
}

// Resolves a system colour through the current application palette; any other
// value is returned unchanged (clNone and clAutoColor included).
TColor ColorToRGB(TColor color);

// Conversions to and from Qt for an RGB (already resolved) colour.
QColor ToQColor(TColor rgb);
TColor FromQColor(const QColor &color);

// The colour at parameter p of a ramp from start (p = 0) to end (p = n), both
// RGB, n > 0: each channel start + (end - start) * p / n, truncated toward zero.
QColor RampColor(TColor start, TColor end, int p, int n);
