#pragma once

#include "plan/Length.h"
#include "render/VectorDrawing.h"

#include <QPointF>
#include <QString>
#include <vector>

// How the cake is cut: equal wedges from the centre, or rings from the
// outside in with a core cut into wedges.
enum class TPlanLayout { Wedges, Rings };

// What a person chooses for a true-size template, kept in the project file.
// Lengths in mm. Values out of range are brought in by Clamped.
struct TPlanSettings {
    double Diameter = 240;
    TLengthUnit Unit = TLengthUnit::Centimetre;
    bool Numbers = false;
    bool CentreMark = true;
    // The radius of the circle where the cuts stop; 0 for cuts that meet at
    // the centre. In a ring plan it applies to the core's cuts.
    double CentreCircle = 0;
    TPlanLayout Layout = TPlanLayout::Wedges;
    // Ring layout: a ring's width along the radius (the portion's length)
    // and a piece's width along the ring's middle circle.
    double RingWidth = 50;
    double PortionWidth = 25;
    // Ring layout: every other ring (the core counting as the last one)
    // turned by half of its piece so that cuts do not line up across rings.
    bool Stagger = false;

    friend bool operator==(const TPlanSettings &, const TPlanSettings &) = default;
};

// Ranges of the settings and of the pie they cut.
inline constexpr double MinDiameter = 10;
inline constexpr double MaxDiameter = 2000;
inline constexpr double DefaultDiameter = 240;
inline constexpr int MinParts = 1;
inline constexpr int MaxParts = 1000;
// The centre circle's radius is at most this share of the cake's radius
// (of the core's radius in a ring plan).
inline constexpr double MaxCentreCircleShare = 0.5;
// Ring layout: the ring width lies in [MinRingWidth, radius], the portion
// width in [MinPortionWidth, diameter], and a portion's footprint (ring
// width x portion width) is at least the cake's top over MaxParts, so that
// a plan has about MaxParts pieces at most.
inline constexpr double MinRingWidth = 10;
inline constexpr double MinPortionWidth = 10;
inline constexpr double DefaultRingWidth = 50;
inline constexpr double DefaultPortionWidth = 25;
// The share of the plan's mean area a piece may differ by.
inline constexpr double MaxAreaDeviation = 0.2;

// Line widths and sizes on the template, mm.
inline constexpr double OutlineWidth = 0.5;
inline constexpr double CutWidth = 0.3;
inline constexpr double CentreMarkSize = 6;
inline constexpr double MarkWidth = 0.3;
// Portion numbers smaller than this are not drawn at all.
inline constexpr double MinNumberHeight = 2.5;

// The settings with the diameter in [MinDiameter, MaxDiameter] (a value that
// is not a number gives DefaultDiameter), the centre circle in
// [0, MaxCentreCircleShare x radius], the ring and portion widths in their
// ranges above (not a number: their defaults, then clamped).
TPlanSettings Clamped(const TPlanSettings &settings);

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

// A cake cut into pieces, in mm, centre at the origin, y downwards. Angles
// are degrees counterclockwise from 3 o'clock, the way the main window's pie
// turns. The plan is a list of rings from the outside in, the core last; a
// wedge plan is a core alone. In each ring, cut k (0 <= k < Pieces) lies at
// FirstCut + 360 k / Pieces degrees and piece i (1-based) lies between cuts
// i - 1 and i (cut Pieces being cut 0). Pieces are numbered ring by ring
// from the outside, the core last.
class TCuttingPlan {
public:
    // Clamps: the settings as Clamped does, parts to [MinParts, MaxParts],
    // the start angle to [0, 359] by its remainder modulo 360. The part
    // count is that of the wedge layout; a ring plan counts its own pieces.
    TCuttingPlan(const TPlanSettings &settings = {}, int parts = 8, int startAngle = 0);

    const TPlanSettings &Settings() const { return FSettings; }
    TPlanLayout Layout() const { return FSettings.Layout; }
    // Every piece of the plan.
    int Parts() const { return FParts; }
    int StartAngle() const { return FStartAngle; }
    double Diameter() const { return FSettings.Diameter; }
    double Radius() const { return FSettings.Diameter / 2; }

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
    double NumberHeight() const;
    // Why the numbers asked for are not drawn, in French; empty when they
    // are drawn or not asked for.
    QString NumbersWithheldReason() const;
    // What the plan tells of its pieces' areas, in French, when a piece is
    // off the mean by more than MaxAreaDeviation (a core smaller than one
    // portion named as such); empty otherwise.
    QString AreaNote() const;

    // The template: outline, cuts, centre circle, numbers and centre mark;
    // a ring plan adds its ring circles (layer Rings) and gathers each
    // ring's circle and cuts in a group "ring-1", "ring-2"..., the core's
    // cuts in a group "core".
    TVectorDrawing Drawing() const;

private:
    void BuildRings();
    double NumberRadius(int ring) const;
    // The width across piece of ring j at its number, mm.
    double NumberRoom(int ring) const;

    TPlanSettings FSettings;
    int FParts;
    int FStartAngle;
    double FCentreCircle = 0;
    std::vector<TPlanRing> FRings;
};
