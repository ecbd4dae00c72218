#include "render/MetafileRecord.h"

void VisitRecords(const TMetaRecording &recording, TMetaRecordVisitor &visitor)
{
    using K = TMetaRecord::Kind;
    for (const TMetaRecord &r : recording.Records) {
        const auto &c = r.Coords;
        switch (r.Type) {
        case K::CreatePen:
            visitor.CreatePen(r.Handle, r.Pen);
            break;
        case K::CreateBrush:
            visitor.CreateBrush(r.Handle, r.Brush);
            break;
        case K::SelectObject:
            visitor.SelectObject(r.Handle);
            break;
        case K::DeleteObject:
            visitor.DeleteObject(r.Handle);
            break;
        case K::SetBkMode:
            visitor.SetBkMode(r.Mode);
            break;
        case K::SetBkColor:
            visitor.SetBkColor(r.Color);
            break;
        case K::SetTextColor:
            visitor.SetTextColor(r.Color);
            break;
        case K::Pie:
            visitor.Pie(c);
            break;
        case K::Ellipse:
            visitor.Ellipse({c[0], c[1], c[2], c[3]});
            break;
        case K::Rectangle:
            visitor.Rectangle({c[0], c[1], c[2], c[3]});
            break;
        case K::FillRect:
            visitor.FillRect({c[0], c[1], c[2], c[3]});
            break;
        case K::Polygon:
            visitor.Polygon(r.Points);
            break;
        case K::Polyline:
            visitor.Polyline(r.Points);
            break;
        case K::MoveTo:
            visitor.MoveTo(c[0], c[1]);
            break;
        case K::LineTo:
            visitor.LineTo(c[0], c[1]);
            break;
        case K::SetClipRect:
            visitor.SetClipRect(r.HasClip ? std::optional<TRect>(TRect{c[0], c[1], c[2], c[3]})
                                          : std::nullopt);
            break;
        }
    }
}
