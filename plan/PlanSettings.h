#pragma once

#include "plan/Length.h"

#include <QPageSize>
#include <QString>
#include <vector>

// The values a person chooses, as plain data, lengths in mm. A member's
// initial value is the setting's default; its project-file key, option,
// words and range are declared once, in plan/SettingsSchema.h.

// How the cake is cut: equal wedges from the centre, or rings from the
// outside in with a core cut into wedges.
enum class TPlanLayout { Wedges, Rings };

// The cake's shape seen from above.
enum class TCakeShape { Round, Square, Rectangle, Hexagon, Oval };

// What a person chooses for a true-size template.
struct TPlanSettings {
    // A round cake's diameter.
    double Diameter = 240;
    // A cake of another shape: a square's side is Length, a hexagon's width
    // across its flats is Length; a rectangle and an oval measure Length by
    // Width, and lie on the template with their longer side horizontal.
    TCakeShape Shape = TCakeShape::Round;
    double Length = 300;
    double Width = 200;
    TLengthUnit Unit = TLengthUnit::Centimetre;
    bool Numbers = false;
    bool CentreMark = true;
    // The radius of the circle where the cuts stop; 0 for cuts that meet at
    // the centre. In a ring plan it applies to the core's cuts.
    double CentreCircle = 0;
    TPlanLayout Layout = TPlanLayout::Wedges;
    // Ring layout: a ring's width along the radius (the portion's length)
    // and a piece's width along the ring's middle circle. Every other shape
    // is cut in rows or bands of RingWidth, in pieces of PortionWidth.
    double RingWidth = 50;
    double PortionWidth = 25;
    // Ring layout: every other ring (the core counting as the last one)
    // turned by half of its piece so that cuts do not line up across rings.
    bool Stagger = false;
    // Wedge layout: the share list as typed (plan/Shares.h), the wedges'
    // angles following it; empty for equal wedges of the part count. Kept
    // readable: the settings schema refuses or drops a list it cannot read.
    QString Shares;

    friend bool operator==(const TPlanSettings &, const TPlanSettings &) = default;
};

// One tier of a tiered cake, sized as TPlanSettings sizes a cake of its
// shape, mm: a round tier's diameter, a square's side or a hexagon's width
// across flats is Length (and Width equals it); a rectangle or an oval
// measures Length by Width.
struct TTier {
    TCakeShape Shape = TCakeShape::Round;
    double Length = 200;
    double Width = 200;

    friend bool operator==(const TTier &, const TTier &) = default;
};

// Whether a plan is numbered unless asked otherwise: ring plans and cakes
// of other shapes than round, whose pieces are served in an order, are;
// the equal wedges of a round cake keep Numbers' default (off), so that
// their templates stay as they were.
inline bool NumberedByDefault(const TPlanSettings &s)
{
    return s.Shape != TCakeShape::Round || s.Layout == TPlanLayout::Rings;
}

// The portion sizes people quote, and one of their own.
enum class TPortionPreset { Wedding, Party, Generous, Custom };

// A portion's footprint on the cake's top: Length along the radius (the
// ring width of a ring plan), Width along the rim.
struct TPortionSize {
    double Length = 50;
    double Width = 25;

    friend bool operator==(const TPortionSize &, const TPortionSize &) = default;
};

// How a plan is laid out on paper for print, print preview and PDF.
struct TPageOptions {
    QPageSize PageSize = QPageSize(QPageSize::A4);
    // Margins on all four sides, mm.
    double Margin = 10;
    // A strip of the cake's circumference with a mark at every cut, on pages
    // of its own after the template's; a round cake's only.
    bool CircumferenceStrip = false;

    friend bool operator==(const TPageOptions &, const TPageOptions &) = default;
};

// How the template is written as a drawing (SVG, DXF).
struct TDrawingOptions {
    // A file for a cutting machine: the cut lines alone (outline, cuts,
    // ring circles), without the centre cross and the numbers.
    bool CutFile = false;
    // Each piece as one closed outline instead of the outline and its cuts,
    // for those who cut the pieces themselves (dividers, segmented wood):
    // every outline grown by half the Kerf (mm), the width the cutting
    // beam or blade takes away, so that the pieces come out at their size.
    bool Pieces = false;
    double Kerf = 0;

    friend bool operator==(const TDrawingOptions &, const TDrawingOptions &) = default;
};

// The true-size template's settings as the template dialog edits them and
// the project file keeps them; the part count and the start angle are the
// main window's.
struct TTemplateSettings {
    TPlanSettings Plan;
    TPageOptions Page;
    TDrawingOptions File;
    // The servings planner's portion, and the sizes of its custom portion.
    TPortionPreset Portion = TPortionPreset::Wedding;
    TPortionSize CustomPortion;
    // A tiered cake (plan/Tiers.h): its tiers, bottom first, each smaller
    // than the one under it; empty for a single cake, the one of Plan.
    std::vector<TTier> Tiers;
    // The top tier is kept whole: not cut, not counted.
    bool KeepTop = false;
    // The tier planner's guests, and the reserve it adds to them, percent.
    int Guests = 100;
    int Reserve = 0;

    friend bool operator==(const TTemplateSettings &, const TTemplateSettings &) = default;
};

// Every value a person can set in the window, the template dialog, a project
// file or on the command line.
struct TSettingValues {
    int Parts = 10;
    // Degrees.
    int StartAngle = 0;
    TTemplateSettings Template;
    // The side of an exported picture of the drawing area, pixels; given on
    // the command line only.
    int PictureSize = 317;
    // The lengths a printer made of the calibration page's two 100 mm
    // rulers, mm, from which a PDF is corrected; given on the command line
    // only.
    double MeasuredHorizontal = 100;
    double MeasuredVertical = 100;

    friend bool operator==(const TSettingValues &, const TSettingValues &) = default;
};
