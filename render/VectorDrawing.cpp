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

void TVectorDrawing::AddCross(QPointF at, double size, double lineWidth, TDrawingLayer layer)
{
    const double h = size / 2;
    Lines.push_back({at - QPointF(h, 0), at + QPointF(h, 0), lineWidth, layer});
    Lines.push_back({at - QPointF(0, h), at + QPointF(0, h), lineWidth, layer});
}
