#include "render/MetafileRecorder.h"

#include <algorithm>
#include <map>

TMetafileRecorder::TMetafileRecorder(int width, int height, int frameWidth, int frameHeight)
{
    FRecording.Width = std::max(1, width);
    FRecording.Height = std::max(1, height);
    FRecording.FrameWidth = frameWidth;
    FRecording.FrameHeight = frameHeight;
}

int TMetafileRecorder::NewHandle()
{
    auto free = std::find(FUsed.begin(), FUsed.end(), false);
    if (free == FUsed.end())
        free = FUsed.insert(FUsed.end(), false);
    *free = true;
    const int alive = int(std::count(FUsed.begin(), FUsed.end(), true));
    FRecording.MaxHandles = std::max(FRecording.MaxHandles, alive);
    return int(free - FUsed.begin()) + 1;
}

// Creates the new object, selects it, then deletes the one it replaces
// (an object is never deleted while selected).
void TMetafileRecorder::ReplaceObject(int &current, TMetaRecord &&create)
{
    create.Handle = NewHandle();
    const int handle = create.Handle;
    FRecording.Records.push_back(std::move(create));
    TMetaRecord select;
    select.Type = TMetaRecord::Kind::SelectObject;
    select.Handle = handle;
    FRecording.Records.push_back(select);
    if (current != 0) {
        TMetaRecord remove;
        remove.Type = TMetaRecord::Kind::DeleteObject;
        remove.Handle = current;
        FRecording.Records.push_back(remove);
        FUsed[size_t(current - 1)] = false;
    }
    current = handle;
}

void TMetafileRecorder::SelectPen(const TDevicePen &pen)
{
    if (pen == FPen)
        return;
    FPen = pen;
    TMetaRecord record;
    record.Type = TMetaRecord::Kind::CreatePen;
    record.Pen = pen;
    ReplaceObject(FPenHandle, std::move(record));
}

void TMetafileRecorder::SelectBrush(const TDeviceBrush &brush)
{
    if (brush == FBrush)
        return;
    FBrush = brush;
    TMetaRecord record;
    record.Type = TMetaRecord::Kind::CreateBrush;
    record.Brush = brush;
    ReplaceObject(FBrushHandle, std::move(record));
}

void TMetafileRecorder::SetBkMode(TBkMode mode)
{
    if (mode == FBkMode)
        return;
    FBkMode = mode;
    TMetaRecord record;
    record.Type = TMetaRecord::Kind::SetBkMode;
    record.Mode = mode;
    FRecording.Records.push_back(record);
}

// Records a colour setting only when it changes the context's state.
void TMetafileRecorder::RecordColor(TRgb &current, TRgb color, TMetaRecord::Kind kind)
{
    if (color == current)
        return;
    current = color;
    TMetaRecord record;
    record.Type = kind;
    record.Color = color;
    FRecording.Records.push_back(record);
}

void TMetafileRecorder::SetBkColor(TRgb color)
{
    RecordColor(FBkColor, color, TMetaRecord::Kind::SetBkColor);
}

void TMetafileRecorder::SetTextColor(TRgb color)
{
    RecordColor(FTextColor, color, TMetaRecord::Kind::SetTextColor);
}

void TMetafileRecorder::Figure(TMetaRecord::Kind kind, std::initializer_list<int> coords)
{
    TMetaRecord record;
    record.Type = kind;
    std::copy(coords.begin(), coords.end(), record.Coords.begin());
    FRecording.Records.push_back(record);
}

void TMetafileRecorder::Points(TMetaRecord::Kind kind, const TPoint *points, int count)
{
    if (count <= 0)
        return;
    TMetaRecord record;
    record.Type = kind;
    record.Points.assign(points, points + count);
    FRecording.Records.push_back(std::move(record));
}

void TMetafileRecorder::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    Figure(TMetaRecord::Kind::Pie, {x1, y1, x2, y2, x3, y3, x4, y4});
}

void TMetafileRecorder::Ellipse(int x1, int y1, int x2, int y2)
{
    Figure(TMetaRecord::Kind::Ellipse, {x1, y1, x2, y2});
}

void TMetafileRecorder::Rectangle(int x1, int y1, int x2, int y2)
{
    Figure(TMetaRecord::Kind::Rectangle, {x1, y1, x2, y2});
}

void TMetafileRecorder::FillRect(const TRect &r)
{
    Figure(TMetaRecord::Kind::FillRect, {r.Left, r.Top, r.Right, r.Bottom});
}

void TMetafileRecorder::Polygon(const TPoint *points, int count)
{
    Points(TMetaRecord::Kind::Polygon, points, count);
}

void TMetafileRecorder::Polyline(const TPoint *points, int count)
{
    Points(TMetaRecord::Kind::Polyline, points, count);
}

void TMetafileRecorder::MoveTo(int x, int y)
{
    Figure(TMetaRecord::Kind::MoveTo, {x, y});
}

void TMetafileRecorder::LineTo(int x, int y)
{
    Figure(TMetaRecord::Kind::LineTo, {x, y});
}

std::optional<TRect> TMetafileRecorder::ClipRect() const
{
    return FClip;
}

void TMetafileRecorder::SetClipRect(const std::optional<TRect> &clip)
{
    if (clip == FClip)
        return;
    FClip = clip;
    TMetaRecord record;
    record.Type = TMetaRecord::Kind::SetClipRect;
    record.HasClip = clip.has_value();
    if (clip)
        record.Coords = {clip->Left, clip->Top, clip->Right, clip->Bottom};
    FRecording.Records.push_back(record);
}

TMetaRecording TMetafileRecorder::TakeRecording()
{
    TMetaRecording result = std::move(FRecording);
    FRecording = TMetaRecording();
    FRecording.Width = result.Width;
    FRecording.Height = result.Height;
    FRecording.FrameWidth = result.FrameWidth;
    FRecording.FrameHeight = result.FrameHeight;
    return result;
}

namespace {

// Draws each record's call on a device, pens and brushes looked up by handle.
class TDevicePlayer final : public TMetaRecordVisitor {
public:
    explicit TDevicePlayer(TDeviceContext &target) : FTarget(target) {}

    void CreatePen(int handle, const TDevicePen &pen) override { FObjects[handle] = {true, pen, {}}; }
    void CreateBrush(int handle, const TDeviceBrush &brush) override
    {
        FObjects[handle] = {false, {}, brush};
    }
    void SelectObject(int handle) override
    {
        const auto it = FObjects.find(handle);
        if (it == FObjects.end())
            return;
        if (it->second.IsPen)
            FTarget.SelectPen(it->second.Pen);
        else
            FTarget.SelectBrush(it->second.Brush);
    }
    void DeleteObject(int handle) override { FObjects.erase(handle); }
    void SetBkMode(TBkMode mode) override { FTarget.SetBkMode(mode); }
    void SetBkColor(TRgb color) override { FTarget.SetBkColor(color); }
    void SetTextColor(TRgb color) override { FTarget.SetTextColor(color); }
    void Pie(const std::array<int, 8> &c) override
    {
        FTarget.Pie(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
    }
    void Ellipse(const TRect &r) override { FTarget.Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    void Rectangle(const TRect &r) override { FTarget.Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const TRect &r) override { FTarget.FillRect(r); }
    void Polygon(const std::vector<TPoint> &points) override
    {
        FTarget.Polygon(points.data(), int(points.size()));
    }
    void Polyline(const std::vector<TPoint> &points) override
    {
        FTarget.Polyline(points.data(), int(points.size()));
    }
    void MoveTo(int x, int y) override { FTarget.MoveTo(x, y); }
    void LineTo(int x, int y) override { FTarget.LineTo(x, y); }
    void SetClipRect(const std::optional<TRect> &clip) override { FTarget.SetClipRect(clip); }

private:
    struct TObject {
        bool IsPen = true;
        TDevicePen Pen;
        TDeviceBrush Brush;
    };
    TDeviceContext &FTarget;
    std::map<int, TObject> FObjects;
};

} // namespace

void PlayMetaRecording(const TMetaRecording &recording, TDeviceContext &target)
{
    // A recording starts from the state of a fresh device context.
    target.SelectPen(TDevicePen());
    target.SelectBrush(TDeviceBrush());
    target.SetBkMode(TBkMode::Opaque);
    target.SetBkColor(0xFFFFFF);
    target.SetTextColor(0);
    target.SetClipRect(std::nullopt);
    TDevicePlayer player(target);
    VisitRecords(recording, player);
}
