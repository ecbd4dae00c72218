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

TRect RectOf(const TMetaRecord &r)
{
    return {r.Coords[0], r.Coords[1], r.Coords[2], r.Coords[3]};
}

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

} // namespace

int ReplayRecording(const TMetaRecording &recording, TMetafileSink &sink)
{
    TObjectTable table;
    std::map<int, bool> isPen; // slot -> pen (true) or brush
    TCurrentState state;
    bool clipped = false;

    const auto restore = [&] {
        sink.RestoreState();
        if (state.PenSlot >= 0)
            sink.SelectObject(state.PenSlot);
        if (state.BrushSlot >= 0)
            sink.SelectObject(state.BrushSlot);
        sink.SetBkMode(state.Mode);
        sink.SetBkColor(state.BkColor);
        sink.SetTextColor(state.TextColor);
        sink.MoveTo(state.Position.X, state.Position.Y);
    };

    using K = TMetaRecord::Kind;
    for (const TMetaRecord &r : recording.Records) {
        switch (r.Type) {
        case K::CreatePen: {
            const int slot = table.Create(r.Handle);
            isPen[slot] = true;
            sink.CreatePen(slot, r.Pen);
            break;
        }
        case K::CreateBrush: {
            const int slot = table.Create(r.Handle);
            isPen[slot] = false;
            sink.CreateBrush(slot, r.Brush);
            break;
        }
        case K::SelectObject: {
            const int slot = table.Slot(r.Handle);
            if (slot < 0)
                break;
            (isPen[slot] ? state.PenSlot : state.BrushSlot) = slot;
            sink.SelectObject(slot);
            break;
        }
        case K::DeleteObject: {
            const int slot = table.Delete(r.Handle);
            if (slot < 0)
                break;
            if (state.PenSlot == slot)
                state.PenSlot = -1;
            if (state.BrushSlot == slot)
                state.BrushSlot = -1;
            sink.DeleteObject(slot);
            break;
        }
        case K::SetBkMode:
            state.Mode = r.Mode;
            sink.SetBkMode(r.Mode);
            break;
        case K::SetBkColor:
            state.BkColor = r.Color;
            sink.SetBkColor(r.Color);
            break;
        case K::SetTextColor:
            state.TextColor = r.Color;
            sink.SetTextColor(r.Color);
            break;
        case K::Pie:
            if (!WholeEllipsePie(r.Coords, state.Position, sink))
                sink.Pie(r.Coords);
            break;
        case K::Ellipse:
            sink.Ellipse(RectOf(r));
            break;
        case K::Rectangle:
            sink.Rectangle(RectOf(r));
            break;
        case K::FillRect:
            sink.FillRect(RectOf(r));
            break;
        case K::Polygon:
            sink.Polygon(r.Points);
            break;
        case K::Polyline:
            sink.Polyline(r.Points);
            break;
        case K::MoveTo:
            state.Position = {r.Coords[0], r.Coords[1]};
            sink.MoveTo(r.Coords[0], r.Coords[1]);
            break;
        case K::LineTo:
            state.Position = {r.Coords[0], r.Coords[1]};
            sink.LineTo(r.Coords[0], r.Coords[1]);
            break;
        case K::SetClipRect:
            if (clipped)
                restore();
            clipped = r.HasClip;
            if (clipped) {
                sink.SaveState();
                sink.IntersectClipRect(RectOf(r));
            }
            break;
        }
    }
    if (clipped)
        sink.RestoreState();
    return table.Size();
}
