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
// A missing section or key, or a value that cannot be read, gives the
// default of TTemplateSettings; numbers out of range are clamped (Clamped).
TTemplateSettings ReadTemplateSection(const TIniBytes &ini);

// Gathers the section's keys into the project file's single update.
void WriteTemplateSection(TIniUpdate &update, const TTemplateSettings &settings);
