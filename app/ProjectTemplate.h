#pragma once

#include "plan/TemplateSettings.h"

class TIniBytes;
class TIniUpdate;

// The true-size template's settings in a project file: a section [Template]
// beside [CircleValues], with the keys
//   Diameter=240        mm, decimal point (a comma is read too)
//   Unit=cm             mm, cm or in
//   Numbers=0           portion numbers, 0 or 1
//   CentreMark=1        centre cross, 0 or 1
//   CentreCircle=0      radius in mm where the cuts stop, 0 for none
//   Paper=A4            a standard paper's key: A4, A3, A5, Letter...
//   Strip=0             circumference strip, 0 or 1
//   Layout=wedges       wedges (equal wedges) or rings (rings and a core)
//   RingWidth=50        mm, a ring's width along the radius
//   PortionWidth=25     mm, a ring piece's width along the ring
//   Stagger=0           every other ring turned by half a piece, 0 or 1
//   Portion=wedding     the servings planner's portion: wedding, party,
//                       generous or custom
//   CustomLength=50     mm, the custom portion's length along the radius
//   CustomWidth=25      mm, the custom portion's width along the rim
// A missing section or key, or a value that cannot be read, gives the
// default of TTemplateSettings (words in any letter case); numbers out of
// range are clamped (Clamped of the plan and of the custom portion).
TTemplateSettings ReadTemplateSection(const TIniBytes &ini);

// Gathers the section's keys into the project file's single update.
void WriteTemplateSection(TIniUpdate &update, const TTemplateSettings &settings);
