#pragma once

#include "render/Outline.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

// A drawing made of plain primitives in millimetres, y growing downwards, the
// way the cutting plan and the page composer hand their geometry to the
// painter and to the SVG and DXF writers. Every primitive belongs to a layer,
// which the writers keep apart (SVG groups, DXF layers). Circles, lines and
// paths may also belong to a named group of the drawing (Group, 1-based
// index into TVectorDrawing::Groups; 0 for none), which the SVG writer keeps
// together.

enum class TDrawingLayer { Outline, Cuts, Numbers, Marks, Pages, Rings };

// The layer's name in files: "outline", "cuts", "numbers", "marks", "pages",
// "rings".
QString LayerName(TDrawingLayer layer);

// What a layer's strokes are to a laser or a cutting plotter: lines to cut
// through (the outline, the cuts, a ring plan's ring circles), marks to
// draw or engrave (the centre cross, rulers, the pages' furniture), or
// words (the portions' numbers). A text is a word whatever its layer.
enum class TLayerRole { Cut, Mark, Text };
TLayerRole RoleOf(TDrawingLayer layer);

struct TVectorDrawing;
// The drawing with its cut lines alone: the circles, lines and rectangles
// of the Cut layers, no mark and no text; its bounds and groups as they were.
TVectorDrawing CutLinesOf(const TVectorDrawing &drawing);

// A circle stroked with a line of LineWidth mm centred on Radius.
struct TDrawingCircle {
    QPointF Centre;
    double Radius = 0;
    double LineWidth = 0;
    TDrawingLayer Layer = TDrawingLayer::Outline;
    int Group = 0;
};

// A straight stroke with flat ends: it ends exactly at From and To.
struct TDrawingLine {
    QPointF From;
    QPointF To;
    double LineWidth = 0;
    TDrawingLayer Layer = TDrawingLayer::Cuts;
    int Group = 0;
};

// A closed outline (straight edges and arcs) stroked with a line of
// LineWidth mm centred on it: a cake's outline that is not a circle.
struct TDrawingPath {
    TOutline Outline;
    double LineWidth = 0;
    TDrawingLayer Layer = TDrawingLayer::Outline;
    int Group = 0;
};

// An axis-aligned rectangle, stroked, or filled when Filled: in black, or
// in the grey of level Grey (0 black to 1 white) on paper. Painters fill
// before they stroke, so that a filled band lies under the lines. Its
// corners are quarter circles of CornerRadius mm (0 for square ones, at
// most half its shorter side).
struct TDrawingRect {
    QRectF Rect;
    double LineWidth = 0;
    bool Filled = false;
    TDrawingLayer Layer = TDrawingLayer::Pages;
    double Grey = 0;
    double CornerRadius = 0;
};

// One line of text. Height is the height of its capitals and digits in mm.
// Centred: the text's middle lies on At; otherwise At is the left end of its
// vertical middle. MaxWidth (mm, 0 for none) narrows the text's size until
// it fits.
struct TDrawingText {
    QPointF At;
    double Height = 0;
    QString Text;
    bool Centred = true;
    double MaxWidth = 0;
    TDrawingLayer Layer = TDrawingLayer::Numbers;
};

struct TVectorDrawing {
    // The area the drawing covers, strokes included, in mm.
    QRectF Bounds;
    std::vector<TDrawingCircle> Circles;
    std::vector<TDrawingLine> Lines;
    std::vector<TDrawingPath> Paths;
    std::vector<TDrawingRect> Rects;
    std::vector<TDrawingText> Texts;
    // The names of the groups, in drawing order; unique, usable as XML ids.
    std::vector<QString> Groups;

    // A cross of two strokes of the given size (mm, end to end) centred on at.
    void AddCross(QPointF at, double size, double lineWidth, TDrawingLayer layer);
};

// The capital height of a font as a share of its em size (the sans-serif
// faces we print with have capitals and digits of about 0.72 em).
inline constexpr double CapHeightPerEm = 0.72;

// A drawing shown on a page through a window: the part of Source inside Clip
// (page mm) appears with its origin at Offset (page mm).
struct TPlacedDrawing {
    std::shared_ptr<const TVectorDrawing> Source;
    QRectF Clip;
    QPointF Offset;
};

// One sheet in mm from the paper's top-left corner: its own items, then the
// placed drawings.
struct TPageDrawing {
    TVectorDrawing Items;
    std::vector<TPlacedDrawing> Placed;
};
