#pragma once

#include "plan/PlanSettings.h"
#include "plan/Shares.h"
#include "render/VectorDrawing.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

// The share of the plan's mean area a piece may differ by.
inline constexpr double MaxAreaDeviation = 0.2;

// Line widths and sizes on the template, mm.
inline constexpr double OutlineWidth = 0.5;
inline constexpr double CutWidth = 0.3;
inline constexpr double CentreMarkSize = 6;
inline constexpr double MarkWidth = 0.3;
// Portion numbers smaller than this are not drawn at all.
inline constexpr double MinNumberHeight = 2.5;

// Why a plan's pieces are not all within MaxAreaDeviation of their mean:
// a core smaller than one portion's footprint, cut as one piece (its
// radius, its area and the footprint, mm and mm²), or pieces off the mean
// area by Spread (a share of it).
struct TAreaNote {
    enum class TKind { None, SmallCore, Spread };
    TKind Kind = TKind::None;
    double CoreRadius = 0;
    double CoreArea = 0;
    double Footprint = 0;
    double Spread = 0;
};

// One ring of a plan between two circles, or its core (Inner 0), cut into
// Pieces equal pieces by radial cuts, the first at FirstCut degrees.
struct TPlanRing {
    double Outer = 0;
    double Inner = 0;
    int Pieces = 1;
    double FirstCut = 0;

    bool IsCore() const { return Inner == 0; }
    // Degrees between two cuts.
    double PieceAngle() const { return 360.0 / Pieces; }
    // mm²: an annular sector, or a wedge of the core.
    double PieceArea() const;
    // mm along the outer circle.
    double RimWidth() const;
};

// What a group of a plan's pieces is: a wedge plan's wedges, a ring or the
// core of a round or hexagonal plan (a hexagon's rings are bands that follow
// its sides), a row of a square, rectangular or oval plan.
enum class TGroupKind { Wedges, Ring, Core, Band, Row };

// A group of consecutive pieces. Outer and Inner (mm): a ring's or band's
// distance from the centre outside and inside (a radius, or half a width
// across flats), a core's outside and 0; a row's two edges across the
// rows, from the centre (Outer the smaller).
struct TPlanGroup {
    TGroupKind Kind = TGroupKind::Wedges;
    int First = 0; // its first piece's index in the plan's pieces
    int Count = 0;
    double Outer = 0;
    double Inner = 0;
};

// One piece of a plan: its outline (mm, counterclockwise on the page), its
// area (mm²), its group's index, where its number sits and the room the
// number has there (horizontally and vertically, mm), and its footprint:
// Length across its group (a ring's, band's or row's width), Width along
// it (its area over its Length).
struct TPlanPiece {
    TOutline Outline;
    double Area = 0;
    int Group = 0;
    QPointF NumberAt;
    QSizeF NumberBox;
    double Length = 0;
    double Width = 0;
};

// A plan of a shape other than round as its builder lays it out: the
// cake's outline, the groups and their pieces, the cut lines (those inside
// a group on layer Cuts, those between groups on layer Rings) and the
// outlines between groups (a hexagon's bands, layer Rings), each with its
// group (1-based index into Groups).
struct TShapeGeometry {
    TOutline Outline;
    std::vector<TPlanGroup> Groups;
    std::vector<TPlanPiece> Pieces;
    std::vector<TDrawingLine> Cuts;
    std::vector<TDrawingPath> Boundaries;
};

// A cake cut into pieces, in mm, centre at the origin, y downwards. Angles
// are degrees counterclockwise from 3 o'clock, the way the main window's pie
// turns. The plan is a list of rings from the outside in, the core last; a
// wedge plan is a core alone. In each ring, cut k (0 <= k < Pieces) lies at
// FirstCut + 360 k / Pieces degrees and piece i (1-based) lies between cuts
// i - 1 and i (cut Pieces being cut 0). A wedge plan with shares
// (WedgeShares) has a piece per share and its cut k at FirstCut + 360 x the
// part of the cake the shares before k take (ShareBounds). Pieces are numbered ring by ring
// from the outside, the core last.
//
// A cake of another shape (TPlanSettings::Shape) is centred at the origin
// with its longer side horizontal and cut in rows (square, rectangle, oval)
// or in bands and a core (hexagon) of RingWidth, in pieces of about
// PortionWidth (plan/CuttingPlan_Grid.cpp, _Hexagon.cpp, _Oval.cpp); the
// part count and the start angle do not apply to it, and its rings are
// empty: Groups and Pieces tell its plan.
class TCuttingPlan {
public:
    // The settings, the part count and the start angle are brought within
    // their ranges (ClampSettings, plan/SettingsSchema.h). The part count is
    // that of the wedge layout; a ring plan counts its own pieces.
    TCuttingPlan(const TPlanSettings &settings = {}, int parts = TSettingValues().Parts, int startAngle = 0);

    const TPlanSettings &Settings() const { return FSettings; }
    TCakeShape Shape() const { return FSettings.Shape; }
    bool IsRound() const { return FSettings.Shape == TCakeShape::Round; }
    // Width by height on the template (CakeExtent, plan/CakeSize.h).
    QSizeF Extent() const;
    // Every shape: the groups of pieces in the order of their numbers, and
    // the pieces, numbered from 1 in this order. A round plan's follow its
    // rings (one group of wedges for a wedge plan).
    const std::vector<TPlanGroup> &Groups() const { return FGeometry.Groups; }
    const std::vector<TPlanPiece> &Pieces() const { return FGeometry.Pieces; }
    TPlanLayout Layout() const { return FSettings.Layout; }
    // Every piece of the plan.
    int Parts() const { return FParts; }
    int StartAngle() const { return FStartAngle; }
    double Diameter() const { return FSettings.Diameter; }
    double Radius() const { return FSettings.Diameter / 2; }

    // The shares the wedges follow, in order from the first cut; empty for
    // equal wedges.
    const std::vector<TShare> &Shares() const { return FShares; }

    // The rings from the outside, the core last.
    const std::vector<TPlanRing> &Rings() const { return FRings; }
    // The rings without the core: 0 for a wedge plan.
    int RingCount() const { return int(FRings.size()) - 1; }
    const TPlanRing &Core() const { return FRings.back(); }
    // The radius where the core's cuts stop (the centre circle, kept inside
    // the core), 0 when they meet at the centre.
    double CentreCircle() const { return FCentreCircle; }

    // Cut k of ring j: its angle (not reduced modulo 360), its outer and
    // inner ends. Without j, of the outer ring (the wedges of a wedge plan).
    double CutAngle(int ring, int k) const;
    QPointF CutEnd(int ring, int k) const;
    QPointF CutStart(int ring, int k) const;
    double CutAngle(int k) const { return CutAngle(0, k); }
    QPointF CutEnd(int k) const { return CutEnd(0, k); }
    QPointF CutStart(int k) const { return CutStart(0, k); }

    // The pieces' mean area and the largest difference of a piece's area
    // from it, as a share of it (0 when all are equal), mm².
    double MeanArea() const;
    double AreaSpread() const;

    // Where portion i's number sits and the height of its digits (mm); the
    // height is 0 when the numbers are too small to be drawn.
    QPointF NumberPosition(int portion) const;
    // What portion i's wedge shows: its number when numbers are asked for,
    // then its share's label, if any ("3", "3 Mar", "Mar"); may be empty.
    QString PieceText(int portion) const;
    double NumberHeight() const;
    // Whether the numbers were asked for but are too small to be drawn
    // (digits under MinNumberHeight).
    bool NumbersWithheld() const;
    // What the plan tells of its pieces' areas when a piece is off the mean
    // by more than MaxAreaDeviation; Kind None otherwise.
    TAreaNote AreaNote() const;

    // The template: outline, cuts, centre circle, numbers and centre mark;
    // a ring plan adds its ring circles (layer Rings) and gathers each
    // ring's circle and cuts in a group "ring-1", "ring-2"..., the core's
    // cuts in a group "core".
    TVectorDrawing Drawing() const;

private:
    void BuildRings();
    void BuildRoundPieces();
    void BuildShape();
    double ShapeNumberHeight() const;
    TAreaNote ShapeAreaNote() const;
    TVectorDrawing ShapeDrawing() const;
    // The numbers when asked for and drawable, the centre mark when asked for.
    void AddNumbersAndMark(TVectorDrawing &drawing) const;
    double NumberRadius(int ring) const;
    // The width across piece of ring j at its number, mm.
    double NumberRoom(int ring) const;
    // The most characters a piece's text has.
    int TextLength() const;

    TPlanSettings FSettings;
    int FParts = 0;
    int FStartAngle = 0;
    double FCentreCircle = 0;
    std::vector<TPlanRing> FRings;
    std::vector<TShare> FShares;
    // ShareBounds of FShares; empty for equal wedges.
    std::vector<double> FShareBounds;
    // Every shape's groups and pieces; another shape than round's outline,
    // cuts and boundaries too.
    TShapeGeometry FGeometry;
};

// The shares a plan of these settings cuts: those of its share list for a
// round wedge plan, none for another layout or shape or an empty or refused
// list.
std::vector<TShare> WedgeShares(const TPlanSettings &settings);
