#include "render/VectorDrawing.h"

QString LayerName(TDrawingLayer layer)
{
    switch (layer) {
    case TDrawingLayer::Outline:
        return QStringLiteral("outline");
    case TDrawingLayer::Cuts:
        return QStringLiteral("cuts");
    case TDrawingLayer::Numbers:
        return QStringLiteral("numbers");
    case TDrawingLayer::Marks:
        return QStringLiteral("marks");
    case TDrawingLayer::Pages:
        return QStringLiteral("pages");
    case TDrawingLayer::Rings:
        break;
    }
    return QStringLiteral("rings");
}

TLayerRole RoleOf(TDrawingLayer layer)
{
    switch (layer) {
    case TDrawingLayer::Outline:
    case TDrawingLayer::Cuts:
    case TDrawingLayer::Rings:
        return TLayerRole::Cut;
    case TDrawingLayer::Numbers:
        return TLayerRole::Text;
    case TDrawingLayer::Marks:
    case TDrawingLayer::Pages:
        break;
    }
    return TLayerRole::Mark;
}

TVectorDrawing CutLinesOf(const TVectorDrawing &drawing)
{
    TVectorDrawing cut;
    cut.Bounds = drawing.Bounds;
    cut.Groups = drawing.Groups;
    const auto keep = [](const auto &from, auto &to) {
        for (const auto &item : from)
            if (RoleOf(item.Layer) == TLayerRole::Cut)
                to.push_back(item);
    };
    keep(drawing.Circles, cut.Circles);
    keep(drawing.Paths, cut.Paths);
    keep(drawing.Lines, cut.Lines);
    keep(drawing.Rects, cut.Rects);
    return cut;
}

void TVectorDrawing::AddCross(QPointF at, double size, double lineWidth, TDrawingLayer layer)
{
    const double h = size / 2;
    Lines.push_back({at - QPointF(h, 0), at + QPointF(h, 0), lineWidth, layer});
    Lines.push_back({at - QPointF(0, h), at + QPointF(0, h), lineWidth, layer});
}
