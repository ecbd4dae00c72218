#include "plan/CakeSize.h"

#include <algorithm>
#include <numbers>

QSizeF CakeExtent(const TPlanSettings &s)
{
    switch (s.Shape) {
    case TCakeShape::Round:
        return {s.Diameter, s.Diameter};
    case TCakeShape::Square:
        return {s.Length, s.Length};
    case TCakeShape::Hexagon:
        return {s.Length * 2 / Sqrt3, s.Length};
    case TCakeShape::Rectangle:
    case TCakeShape::Oval:
        break;
    }
    return {std::max(s.Length, s.Width), std::min(s.Length, s.Width)};
}

double CakeArea(const TPlanSettings &s)
{
    const QSizeF e = CakeExtent(s);
    switch (s.Shape) {
    case TCakeShape::Round:
    case TCakeShape::Oval:
        return std::numbers::pi * e.width() * e.height() / 4;
    case TCakeShape::Hexagon:
        return Sqrt3 / 2 * s.Length * s.Length;
    case TCakeShape::Square:
    case TCakeShape::Rectangle:
        break;
    }
    return e.width() * e.height();
}

double CakeReach(const TPlanSettings &s)
{
    switch (s.Shape) {
    case TCakeShape::Round:
        return s.Diameter / 2;
    case TCakeShape::Hexagon:
        return s.Length / 2;
    case TCakeShape::Square:
    case TCakeShape::Rectangle:
    case TCakeShape::Oval:
        break;
    }
    return CakeExtent(s).height();
}
