#pragma once

#include "render/DeviceContext.h"

#include <array>
#include <optional>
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

// One method per record kind, called by VisitRecords with the record's own
// values: the one place that tells the kinds apart, shared by the playback
// onto a device and the replay into a file format.
class TMetaRecordVisitor {
public:
    virtual ~TMetaRecordVisitor() = default;

    virtual void CreatePen(int handle, const TDevicePen &pen) = 0;
    virtual void CreateBrush(int handle, const TDeviceBrush &brush) = 0;
    virtual void SelectObject(int handle) = 0;
    virtual void DeleteObject(int handle) = 0;
    virtual void SetBkMode(TBkMode mode) = 0;
    virtual void SetBkColor(TRgb color) = 0;
    virtual void SetTextColor(TRgb color) = 0;
    virtual void Pie(const std::array<int, 8> &c) = 0;
    virtual void Ellipse(const TRect &r) = 0;
    virtual void Rectangle(const TRect &r) = 0;
    virtual void FillRect(const TRect &r) = 0;
    virtual void Polygon(const std::vector<TPoint> &points) = 0;
    virtual void Polyline(const std::vector<TPoint> &points) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // nullopt: clipping removed.
    virtual void SetClipRect(const std::optional<TRect> &clip) = 0;
};

// Calls the visitor once per record, in call order.
void VisitRecords(const TMetaRecording &recording, TMetaRecordVisitor &visitor);
