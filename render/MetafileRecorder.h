#pragma once

#include "render/DeviceContext.h"
#include "render/MetafileRecord.h"

#include <vector>

// A device that keeps every call as a TMetaRecord instead of drawing. Pens
// and brushes become objects: a pen or brush that differs from the current
// one is created under the lowest free handle, selected, and the object it
// replaces is deleted. Background mode, background and text colours are
// recorded when they change. The initial state is the device default
// (black one-pixel pen, white brush, opaque white background, black text),
// as in a fresh metafile device context.
class TMetafileRecorder : public TDeviceContext {
public:
    // width, height: the picture in device pixels (raised to at least 1);
    // frameWidth, frameHeight: its frame in 0.01 mm.
    TMetafileRecorder(int width, int height, int frameWidth, int frameHeight);

    void SelectPen(const TDevicePen &pen) override;
    void SelectBrush(const TDeviceBrush &brush) override;
    void SetBkMode(TBkMode mode) override;
    void SetBkColor(TRgb color) override;
    void SetTextColor(TRgb color) override;

    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(const TRect &r) override;
    void Polygon(const TPoint *points, int count) override;
    void Polyline(const TPoint *points, int count) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

    std::optional<TRect> ClipRect() const override;
    void SetClipRect(const std::optional<TRect> &clip) override;

    // The recording so far (the recorder may go on recording afterwards).
    const TMetaRecording &Recording() const { return FRecording; }
    // Hands the recording over; the recorder is left empty.
    TMetaRecording TakeRecording();

private:
    int NewHandle();
    void ReplaceObject(int &current, TMetaRecord &&create);
    void RecordColor(TRgb &current, TRgb color, TMetaRecord::Kind kind);
    void Figure(TMetaRecord::Kind kind, std::initializer_list<int> coords);
    void Points(TMetaRecord::Kind kind, const TPoint *points, int count);

    TMetaRecording FRecording;
    std::vector<bool> FUsed; // FUsed[h - 1]: handle h is alive
    int FPenHandle = 0;      // 0: the initial pen of the context
    int FBrushHandle = 0;
    TDevicePen FPen;
    TDeviceBrush FBrush;
    TBkMode FBkMode = TBkMode::Opaque;
    TRgb FBkColor = 0xFFFFFF;
    TRgb FTextColor = 0;
    std::optional<TRect> FClip;
};

// Replays a recording's calls, in order, onto any device, starting from the
// default state of a fresh context (objects become the pens and brushes they
// were created as).
void PlayMetaRecording(const TMetaRecording &recording, TDeviceContext &target);
