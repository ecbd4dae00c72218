#pragma once

#include "plan/CuttingPlan.h"

#include <vector>

// The builders of the plans of every shape but round, for TCuttingPlan.
// Each takes settings already within their ranges and lays out the cake
// centred at the origin, its longer side horizontal, in rows or bands of
// RingWidth and pieces of about PortionWidth.

// Square and rectangle: a grid of equal pieces (CuttingPlan_Grid.cpp).
TShapeGeometry GridGeometry(const TPlanSettings &settings);
// Hexagon: bands along its sides and a core (CuttingPlan_Hexagon.cpp).
TShapeGeometry HexagonGeometry(const TPlanSettings &settings);
// Oval: rows across its short axis (CuttingPlan_Oval.cpp).
TShapeGeometry OvalGeometry(const TPlanSettings &settings);

// The whole number of pieces of a core of the given area whose area is
// nearest the target: of the two counts around area / target, the one with
// the smaller relative difference; at least one.
int CoreWedges(double area, double target);

// The largest difference of a piece's area from the pieces' mean, as a
// share of the mean; 0 for no pieces.
double PieceSpread(const std::vector<TPlanPiece> &pieces);

// How many rows or pieces of `portion` a side of `size` takes (mm): the
// whole number of portions in it, a portion up to 3 % smaller counting as
// one (a 6 in side holds four 1.5 in portions of a 4 x 5 cm party portion's
// published charts, not three); at least one.
int WholeCount(double size, double portion);

// The smallest digit height of the pieces' numbers in their boxes: a number
// of `digits` digits is given (1 + 0.9 digits) times its height across (a
// digit is about 0.9 of its height wide, and a margin of one height is
// left), and its height is at most 40 % of its box's height.
double FittingNumberHeight(const std::vector<TPlanPiece> &pieces, int digits);
