#pragma once

#include "plan/CuttingPlan.h"

#include <QString>
#include <QStringList>

// The cutting plan's values in words, in the interface's language.

// "Rond", "Carré", "Rectangle", "Hexagone", "Ovale".
QString ShapeName(TCakeShape shape);

// A cake of another shape than round and its size: "carré de 20 cm",
// "rectangle de 30 × 20 cm", "hexagone de 25 cm", "ovale de 30 × 20 cm".
QString ShapedCakeText(const TPlanSettings &settings);

// The cake, its servings and their mean area in one line, in the plan's
// unit: "Gâteau rond de 40 cm : 52 parts, 24,2 cm² par part en moyenne".
QString PlanLine(const TCuttingPlan &plan);

// "12 parts", "1 part".
QString PartsText(int n);

// "Mariage", "Fête", "Généreuse", "Personnalisée".
QString PresetName(TPortionPreset preset);

// The plan as text, lengths and areas in the plan's unit (areas in cm², in²
// for inches): one line for a wedge plan, one per ring and one for the core
// of a ring plan, then the plan's area note if any, and last
// "Total : N parts" ("part" for one):
//   "12 parts égales de 30°, 6,28 cm au bord, 37,7 cm² chacune"
//   "Anneau 1, de 20 à 15 cm du centre : 44 parts de 2,86 cm au bord, 12,5 cm² chacune"
//   "Centre, rayon 5 cm : 6 parts de 60°, 5,24 cm au bord, 13,1 cm² chacune"
// A wedge plan with shares has ShareLines instead of its wedge line.
// Another shape than round has a line per row, or per band and the core:
//   "Rangée 1 : 6 parts de 5 × 2,5 cm, 12,5 cm² chacune"
//   "Bande 1, de 15 à 10 cm du centre : 24 parts de 5 × 2,5 cm, 12,5 cm² chacune"
//   "Centre, 20 cm entre côtés : 11 parts de 31,5 cm² chacune"
// Plain spaces before the colons, for a terminal; non-breaking ones
// between a number and its unit.
QStringList PlanSummaryLines(const TCuttingPlan &plan);

// Why the numbers asked for are not drawn; empty when they are drawn or not
// asked for.
QString NumbersWithheldText(const TCuttingPlan &plan);

// What the plan tells of its pieces' areas (TCuttingPlan::AreaNote), a core
// smaller than one portion named as such; empty when there is nothing to tell.
QString AreaNoteText(const TCuttingPlan &plan);

// Why the planner proposes equal wedges or rings for this diameter and
// portion (EqualWedges), as a clause in the plan's unit, one decimal:
//   "chaque part mesure 6,3 cm au bord"
//   "des parts égales ne mesureraient que 1,2 cm au bord, moins qu'une portion de 2,5 cm"
QString ProposalReason(double diameter, const TPortionSize &portion, TLengthUnit unit);
// The reason as a line of --plan's answer:
//   "Parts égales : chaque part mesure 6,3 cm au bord."
//   "Anneaux : des parts égales ne mesureraient que 1,2 cm au bord, moins qu'une portion de 2,5 cm."
QString ProposalReasonLine(double diameter, const TPortionSize &portion, TLengthUnit unit);

// The message for a text ParseLength refuses.
QString LengthNotUnderstood(const QString &text);

// What the plan tells of itself on its pages: NumbersWithheldText and
// AreaNoteText, those that are not empty.
QStringList PlanNotes(const TCuttingPlan &plan);
