#include "plan/ShapePlans.h"

#include "plan/CakeSize.h"

#include <algorithm>

// Square and rectangle. Rows across the cake at the portion's length, each
// sliced at the portion's width: WholeCount rows and columns of equal
// pieces, so that no thin strip is left at an edge and every piece is
// within 3 % of the portion or larger. Of the two ways to lay the rows
// (along the long side or across it), the one giving more pieces; along the
// long side on a tie. This is how the published serving charts cut square
// and sheet cakes (1 x 2 in wedding, 1.5 x 2 in party portions): their
// counts for 6 to 16 in squares and 9 x 13 and 12 x 18 in sheets come out.

TShapeGeometry GridGeometry(const TPlanSettings &settings)
{
    const QSizeF extent = CakeExtent(settings);
    const double w = extent.width(), h = extent.height();
    const double length = settings.RingWidth, width = settings.PortionWidth;
    // Rows along the long side (horizontal strips) or across it.
    const int alongRows = WholeCount(h, length), alongColumns = WholeCount(w, width);
    const int acrossRows = WholeCount(w, length), acrossColumns = WholeCount(h, width);
    const bool across = acrossRows * acrossColumns > alongRows * alongColumns;
    const int rows = across ? acrossRows : alongRows, columns = across ? acrossColumns : alongColumns;
    // In row coordinates: u along the row, v across the rows.
    const double rowLength = across ? h : w, rowsDepth = across ? w : h;
    const double pieceLength = rowsDepth / rows, pieceWidth = rowLength / columns;
    const auto at = [&](double u, double v) {
        const QPointF p(u - rowLength / 2, v - rowsDepth / 2);
        return across ? QPointF(p.y(), p.x()) : p;
    };

    TShapeGeometry g;
    g.Outline = PolygonOutline({{-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}, {-w / 2, -h / 2}});
    g.Pieces.reserve(size_t(rows) * size_t(columns));
    for (int r = 0; r < rows; ++r) {
        const double v0 = r * pieceLength, v1 = v0 + pieceLength;
        g.Groups.push_back(
            {TGroupKind::Row, int(g.Pieces.size()), columns, v0 - rowsDepth / 2, v1 - rowsDepth / 2});
        const int group = r + 1;
        if (r + 1 < rows)
            g.Cuts.push_back({at(0, v1), at(rowLength, v1), CutWidth, TDrawingLayer::Rings, group});
        for (int c = 0; c < columns; ++c) {
            const double u0 = c * pieceWidth, u1 = u0 + pieceWidth;
            if (c > 0)
                g.Cuts.push_back({at(u0, v0), at(u0, v1), CutWidth, TDrawingLayer::Cuts, group});
            TPlanPiece p;
            std::vector<QPointF> corners{at(u0, v1), at(u1, v1), at(u1, v0), at(u0, v0)};
            p.Outline = PolygonOutline(corners);
            if (SignedArea(p.Outline) < 0)
                std::reverse(p.Outline.begin(), p.Outline.end());
            p.Area = pieceLength * pieceWidth;
            p.Group = r;
            p.NumberAt = at((u0 + u1) / 2, (v0 + v1) / 2);
            p.NumberBox = across ? QSizeF(pieceLength, pieceWidth) : QSizeF(pieceWidth, pieceLength);
            p.Length = pieceLength;
            p.Width = pieceWidth;
            g.Pieces.push_back(std::move(p));
        }
    }
    return g;
}
