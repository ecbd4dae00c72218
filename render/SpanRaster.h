#pragma once

// Runs of pixels in an RGB32 image: the pieces the raster device's figures
// are written with.

#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>

// An inclusive run of columns; empty when Lo > Hi.
struct TRun {
    int Lo;
    int Hi;
};

// A column beyond any image, on either side.
inline constexpr int FarColumn = 1 << 29;

// Floor and ceiling for values well inside the int range, without a libm call.
inline int FastFloor(double v)
{
    v = std::clamp(v, double(-FarColumn), double(FarColumn));
    const int i = int(v);
    return i - (v < i ? 1 : 0);
}

inline int FastCeil(double v)
{
    v = std::clamp(v, double(-FarColumn), double(FarColumn));
    const int i = int(v);
    return i + (v > i ? 1 : 0);
}

inline TRun Intersect(TRun a, TRun b)
{
    return {std::max(a.Lo, b.Lo), std::min(a.Hi, b.Hi)};
}

// Pixels are 32-bit words, as wide characters are here: the C library's
// wide-character fill is its fastest word fill.
static_assert(sizeof(wchar_t) == sizeof(uint32_t));

// Sets the pixels run.Lo..run.Hi of line (nothing when the run is empty).
// Wedge rows are mostly a few pixels wide, their widths varying from row to
// row: up to 4 pixels, or none, take 4 stores without a branch on the width
// (the stores past the run's end land on its last pixel, those of an empty
// run on a scratch word); longer short runs are written as overlapping
// 8-pixel blocks; long ones go to the library fill.
inline void FillRun(uint32_t *line, TRun run, uint32_t pixel)
{
    const int last = run.Hi - run.Lo;
    if (last < 4) {
        uint32_t scratch;
        uint32_t *p = last >= 0 ? line + run.Lo : &scratch;
        const int end = std::max(last, 0);
        p[0] = pixel;
        p[std::min(1, end)] = pixel;
        p[std::min(2, end)] = pixel;
        p[end] = pixel;
    } else if (last < 32) {
        uint32_t *p = line + run.Lo;
        const uint64_t two = uint64_t(pixel) << 32 | pixel;
        const uint64_t eight[4] = {two, two, two, two};
        for (int i = 0; i < last - 7; i += 8)
            std::memcpy(p + i, eight, sizeof eight);
        std::memcpy(p + std::max(0, last - 7), eight, sizeof eight / 2);
        std::memcpy(p + last - 3, eight, sizeof eight / 2);
    } else {
        std::wmemset(reinterpret_cast<wchar_t *>(line + run.Lo), wchar_t(pixel), size_t(last + 1));
    }
}

// The rows of an RGB32 image's pixels.
struct TPixelRows {
    uchar *Bits = nullptr;
    qsizetype Stride = 0;

    uint32_t *Line(int y) const { return reinterpret_cast<uint32_t *>(Bits + y * Stride); }
};

// The pixels a figure may write, inside both the image and the clip: columns
// X0..X1 - 1 of rows Y0..Y1 - 1.
struct TClipBox {
    int X0 = 0;
    int Y0 = 0;
    int X1 = 0;
    int Y1 = 0;

    TRun Columns() const { return {X0, X1 - 1}; }
};
