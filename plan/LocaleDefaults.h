#pragma once

#include "plan/PlanSettings.h"

#include <QLocale>

// The settings a person starts with, before choosing: the plain defaults
// of TSettingValues, except where the locale says otherwise.
//  - Lengths in inches where the locale measures in US customary units
//    (QLocale::ImperialUSSystem: en_US...). Then the lengths people quote in
//    inches are whole inches: a 9 in cake, rings of 2 in cut in pieces of
//    1 in, a custom portion of 2 x 1 in. The British locale (Qt's
//    ImperialUKSystem) keeps centimetres: its system's own measurement
//    category is metric, and so are its cake tins' first sizes and its paper.
//  - US Letter paper in the territories that print on it (CLDR's list: the
//    United States, Canada, Mexico, Chile, Colombia, Venezuela, Central
//    America, Puerto Rico, the Philippines), A4 elsewhere and in the C locale.
// A project file's own values win over these (ReadProjectSettings starts
// from them for the keys it lacks).
TSettingValues LocaleDefaults(const QLocale &locale);

// Whether the territory prints on US Letter.
bool UsesLetterPaper(QLocale::Territory territory);
