#pragma once

#include "plan/Length.h"
#include "render/VectorDrawing.h"

#include <QPointF>
#include <QString>

// What a person chooses for a true-size template, kept in the project file.
// Lengths in mm. Values out of range are brought in by Clamped.
struct TPlanSettings {
    double Diameter = 240;
    TLengthUnit Unit = TLengthUnit::Centimetre;
    bool Numbers = false;
    bool CentreMark = true;
    // The radius of the circle where the cuts stop; 0 for cuts that meet at
    // the centre.
    double CentreCircle = 0;

    friend bool operator==(const TPlanSettings &, const TPlanSettings &) = default;
};

// Ranges of the settings and of the pie they cut.
inline constexpr double MinDiameter = 10;
inline constexpr double MaxDiameter = 2000;
inline constexpr double DefaultDiameter = 240;
inline constexpr int MinParts = 1;
inline constexpr int MaxParts = 1000;
// The centre circle's radius is at most this share of the cake's radius.
inline constexpr double MaxCentreCircleShare = 0.5;

// Line widths and sizes on the template, mm.
inline constexpr double OutlineWidth = 0.5;
inline constexpr double CutWidth = 0.3;
inline constexpr double CentreMarkSize = 6;
inline constexpr double MarkWidth = 0.3;
// Portion numbers smaller than this are not drawn at all.
inline constexpr double MinNumberHeight = 2.5;

// The settings with the diameter in [MinDiameter, MaxDiameter] (a value that
// is not a number gives DefaultDiameter) and the centre circle in
// [0, MaxCentreCircleShare x radius].
TPlanSettings Clamped(const TPlanSettings &settings);

// A cake cut into equal wedges, in mm, centre at the origin, y downwards.
// Cut k (0 <= k < Parts) runs from the centre (or the centre circle) to the
// rim at StartAngle + 360 k / Parts degrees, counterclockwise from 3 o'clock,
// the way the main window's pie turns. Portion i (1-based) lies between cuts
// i - 1 and i (cut Parts being cut 0).
class TCuttingPlan {
public:
    // Clamps: the settings as Clamped does, parts to [MinParts, MaxParts],
    // the start angle to [0, 359] by its remainder modulo 360.
    TCuttingPlan(const TPlanSettings &settings = {}, int parts = 8, int startAngle = 0);

    const TPlanSettings &Settings() const { return FSettings; }
    int Parts() const { return FParts; }
    int StartAngle() const { return FStartAngle; }
    double Diameter() const { return FSettings.Diameter; }
    double Radius() const { return FSettings.Diameter / 2; }

    // Degrees, counterclockwise from 3 o'clock; not reduced modulo 360.
    double CutAngle(int k) const;
    // The rim end of cut k, and its inner end.
    QPointF CutEnd(int k) const;
    QPointF CutStart(int k) const;

    // Where portion i's number sits and the height of its digits (mm); the
    // height is 0 when the numbers are too small to be drawn.
    QPointF NumberPosition(int portion) const;
    double NumberHeight() const;
    // Why the numbers asked for are not drawn, in French; empty when they
    // are drawn or not asked for.
    QString NumbersWithheldReason() const;

    // The template: outline, cuts, centre circle, numbers and centre mark.
    TVectorDrawing Drawing() const;

private:
    double NumberRadius() const;

    TPlanSettings FSettings;
    int FParts;
    int FStartAngle;
};
