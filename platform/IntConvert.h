#pragma once

#include <QStringView>
#include <optional>

// The integer conversion shared by the INI store and the spin edit:
// leading U+0020 blanks, at most one sign, then decimal digits or hexadecimal
// digits after "$", "x", "X", "0x" or "0X", running to the end of the text.
// Decimal must fit a signed 32-bit integer; hexadecimal takes at most 8
// significant digits read as 32 signed bits ($FFFFFFFF is -1).
// Anything else, including an empty text, gives no value.
std::optional<int> TryStrToInt(QStringView text);
