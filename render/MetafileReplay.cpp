#include "render/MetafileReplay.h"

#include <cmath>
#include <map>

namespace {

class TObjectTable {
public:
    int Create(int handle)
    {
        Delete(handle);
        int slot = 0;
        while (slot < int(FUsed.size()) && FUsed[slot])
            ++slot;
        if (slot == int(FUsed.size()))
            FUsed.push_back(true);
        else
            FUsed[slot] = true;
        FSlots[handle] = slot;
        return slot;
    }

    // -1 for a handle that is not alive.
    int Slot(int handle) const
    {
        const auto it = FSlots.find(handle);
        return it == FSlots.end() ? -1 : it->second;
    }

    int Delete(int handle)
    {
        const int slot = Slot(handle);
        if (slot >= 0) {
            FUsed[slot] = false;
            FSlots.erase(handle);
        }
        return slot;
    }

    int Size() const { return int(FUsed.size()); }

private:
    std::vector<bool> FUsed;
    std::map<int, int> FSlots; // recording handle -> slot
};

// The settings a restored state must be given back.
struct TCurrentState {
    int PenSlot = -1;
    int BrushSlot = -1;
    TBkMode Mode = TBkMode::Opaque;
    TRgb BkColor = 0xFFFFFF;
    TRgb TextColor = 0;
    TPoint Position;
};

// A pie whose two rays coincide is the whole ellipse and one radius on the
// device; readers of both formats draw an empty arc instead. Writes the
// ellipse and the radius to where the ray meets the ellipse, and returns
// false for an ordinary pie.
bool WholeEllipsePie(const std::array<int, 8> &c, const TPoint &position, TMetafileSink &sink)
{
    const double cx = (c[0] + c[2]) / 2.0, cy = (c[1] + c[3]) / 2.0;
    const double sx = c[4] - cx, sy = c[5] - cy, ex = c[6] - cx, ey = c[7] - cy;
    if (sx * ey - sy * ex != 0 || sx * ex + sy * ey <= 0)
        return false;
    sink.Ellipse({c[0], c[1], c[2], c[3]});
    const double rx = (c[2] - c[0]) / 2.0, ry = (c[3] - c[1]) / 2.0;
    if (rx == 0 || ry == 0)
        return true;
    const double t = 1 / std::sqrt((sx / rx) * (sx / rx) + (sy / ry) * (sy / ry));
    sink.MoveTo(int(std::lround(cx)), int(std::lround(cy)));
    sink.LineTo(int(std::lround(cx + t * sx)), int(std::lround(cy + t * sy)));
    sink.MoveTo(position.X, position.Y);
    return true;
}

// Maps handles onto table slots and clipping onto saved states for a sink.
class TReplay final : public TMetaRecordVisitor {
public:
    explicit TReplay(TMetafileSink &sink) : FSink(sink) {}

    void CreatePen(int handle, const TDevicePen &pen) override
    {
        const int slot = FTable.Create(handle);
        FIsPen[slot] = true;
        FSink.CreatePen(slot, pen);
    }
    void CreateBrush(int handle, const TDeviceBrush &brush) override
    {
        const int slot = FTable.Create(handle);
        FIsPen[slot] = false;
        FSink.CreateBrush(slot, brush);
    }
    void SelectObject(int handle) override
    {
        const int slot = FTable.Slot(handle);
        if (slot < 0)
            return;
        (FIsPen[slot] ? FState.PenSlot : FState.BrushSlot) = slot;
        FSink.SelectObject(slot);
    }
    void DeleteObject(int handle) override
    {
        const int slot = FTable.Delete(handle);
        if (slot < 0)
            return;
        if (FState.PenSlot == slot)
            FState.PenSlot = -1;
        if (FState.BrushSlot == slot)
            FState.BrushSlot = -1;
        FSink.DeleteObject(slot);
    }
    void SetBkMode(TBkMode mode) override
    {
        FState.Mode = mode;
        FSink.SetBkMode(mode);
    }
    void SetBkColor(TRgb color) override
    {
        FState.BkColor = color;
        FSink.SetBkColor(color);
    }
    void SetTextColor(TRgb color) override
    {
        FState.TextColor = color;
        FSink.SetTextColor(color);
    }
    void Pie(const std::array<int, 8> &c) override
    {
        if (!WholeEllipsePie(c, FState.Position, FSink))
            FSink.Pie(c);
    }
    void Ellipse(const TRect &r) override { FSink.Ellipse(r); }
    void Rectangle(const TRect &r) override { FSink.Rectangle(r); }
    void FillRect(const TRect &r) override { FSink.FillRect(r); }
    void Polygon(const std::vector<TPoint> &points) override { FSink.Polygon(points); }
    void Polyline(const std::vector<TPoint> &points) override { FSink.Polyline(points); }
    void MoveTo(int x, int y) override
    {
        FState.Position = {x, y};
        FSink.MoveTo(x, y);
    }
    void LineTo(int x, int y) override
    {
        FState.Position = {x, y};
        FSink.LineTo(x, y);
    }
    void SetClipRect(const std::optional<TRect> &clip) override
    {
        if (FClipped)
            Restore();
        FClipped = clip.has_value();
        if (FClipped) {
            FSink.SaveState();
            FSink.IntersectClipRect(*clip);
        }
    }

    // Ends the replay; returns the table size.
    int Finish()
    {
        if (FClipped)
            FSink.RestoreState();
        return FTable.Size();
    }

private:
    void Restore()
    {
        FSink.RestoreState();
        if (FState.PenSlot >= 0)
            FSink.SelectObject(FState.PenSlot);
        if (FState.BrushSlot >= 0)
            FSink.SelectObject(FState.BrushSlot);
        FSink.SetBkMode(FState.Mode);
        FSink.SetBkColor(FState.BkColor);
        FSink.SetTextColor(FState.TextColor);
        FSink.MoveTo(FState.Position.X, FState.Position.Y);
    }

    TMetafileSink &FSink;
    TObjectTable FTable;
    std::map<int, bool> FIsPen; // slot -> pen (true) or brush
    TCurrentState FState;
    bool FClipped = false;
};

} // namespace

int ReplayRecording(const TMetaRecording &recording, TMetafileSink &sink)
{
    TReplay replay(sink);
    VisitRecords(recording, replay);
    return replay.Finish();
}
