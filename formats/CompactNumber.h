#pragma once

#include <QByteArray>

// value with at most decimals digits after the point, no trailing zeros, no
// lone point and no negative zero: 12.5, -0.333, 120. For text formats,
// whatever the locale.
QByteArray CompactNumber(double value, int decimals);
