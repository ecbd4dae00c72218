#pragma once

#include "plan/LocaleDefaults.h"
#include "plan/PlanSettings.h"

class TIniBytes;
class TIniUpdate;

// The project file's keys, as the settings schema declares them
// (plan/SettingsSchema.h): [CircleValues] PartsCount and RotationAngle, then
// the true-size template's section [Template]:
//   Diameter=240        mm, decimal point (a comma is read too)
//   Unit=cm             mm, cm or in
//   Numbers=0           portion numbers, 0 or 1
//   CentreMark=1        centre cross, 0 or 1
//   CentreCircle=0      radius in mm where the cuts stop, 0 for none
//   Paper=A4            a standard paper's key (A4, A3, A5, Letter...) or
//                       its size in mm, "210x297mm"
//   Strip=0             circumference strip, 0 or 1
//   Layout=wedges       wedges (equal wedges) or rings (rings and a core)
//   RingWidth=50        mm, a ring's width along the radius
//   PortionWidth=25     mm, a ring piece's width along the ring
//   Stagger=0           every other ring turned by half a piece, 0 or 1
//   Portion=wedding     the servings planner's portion: wedding, party,
//                       generous or custom
//   CustomLength=50     mm, the custom portion's length along the radius
//   CustomWidth=25      mm, the custom portion's width along the rim
//   Shares=             the wedges' share list (plan/Shares.h), empty for
//                       equal parts; a list that cannot be read is equal parts

// Reads every key: a missing section or key, or a value that cannot be read,
// gives the default, by default the system locale's (LocaleDefaults: its
// unit and paper), as a new project has (words in any letter case, French
// ones too); the part
// count and start angle are read as the INI store reads integers and left
// as they are (the window's fields bring them in), every other value out of
// its range is brought to the nearest bound (ClampSettings).
TSettingValues ReadProjectSettings(const TIniBytes &ini,
                                   const TSettingValues &defaults = LocaleDefaults(QLocale::system()));

// Gathers every key into the project file's single update, in the schema's order.
void WriteProjectSettings(TIniUpdate &update, const TSettingValues &values);
