#pragma once

#include "plan/PlanSettings.h"

#include <QSizeF>

// A cake's size seen from above, whatever its shape, in mm and mm².

// sqrt(3): a regular hexagon's width across corners is 2 / sqrt(3) times
// its width across flats.
inline constexpr double Sqrt3 = 1.7320508075688772;

// Width by height as the template places the cake, its longer side
// horizontal: a round cake's diameter both ways, a square's side, a
// rectangle's or an oval's longer by shorter side, a flat-topped hexagon's
// width across corners by its width across flats.
QSizeF CakeExtent(const TPlanSettings &settings);

// The area of the cake's top.
double CakeArea(const TPlanSettings &settings);

// The most a ring, band or row may measure across: a round cake's radius,
// a hexagon's half width across flats, the shorter side of the others.
double CakeReach(const TPlanSettings &settings);
