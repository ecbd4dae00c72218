#pragma once

#include "render/DeviceContext.h"

#include <array>
#include <vector>

// One drawing call kept by the metafile recorder. Pens and brushes are
// objects: created once under a handle, selected, and deleted when no longer
// needed. Handles are the recording's own, 1 and up, the lowest free one
// reused after a delete (the numbering of an enhanced metafile's object table).
struct TMetaRecord {
    enum class Kind {
        CreatePen,    // Handle, Pen
        CreateBrush,  // Handle, Brush
        SelectObject, // Handle
        DeleteObject, // Handle
        SetBkMode,    // Mode
        SetBkColor,   // Color
        SetTextColor, // Color
        Pie,          // Coords[0..7]: x1 y1 x2 y2 x3 y3 x4 y4
        Ellipse,      // Coords[0..3]
        Rectangle,    // Coords[0..3]
        FillRect,     // Coords[0..3]: left top right bottom, current brush
        Polygon,      // Points
        Polyline,     // Points
        MoveTo,       // Coords[0..1]
        LineTo,       // Coords[0..1]
        SetClipRect,  // Coords[0..3] when HasClip, else clipping removed
    };

    Kind Type = Kind::MoveTo;
    int Handle = 0;
    TDevicePen Pen;
    TDeviceBrush Brush;
    TRgb Color = 0;
    TBkMode Mode = TBkMode::Opaque;
    bool HasClip = false;
    std::array<int, 8> Coords{};
    std::vector<TPoint> Points;
};

// A finished recording: the records in call order, the picture's size in
// device pixels (at least 1 x 1) and its frame in 0.01 mm.
struct TMetaRecording {
    std::vector<TMetaRecord> Records;
    int Width = 1;
    int Height = 1;
    int FrameWidth = 0;  // 0.01 mm
    int FrameHeight = 0; // 0.01 mm
    int MaxHandles = 0;  // the most objects alive at once
};
