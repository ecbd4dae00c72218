#pragma once

#include <QString>
#include <optional>

// The units a plan's lengths are shown and typed in.
enum class TLengthUnit { Millimetre, Centimetre, Inch };

inline constexpr double MmPerInch = 25.4;

// Millimetres in one unit.
double UnitLength(TLengthUnit unit);
// "mm", "cm", "in".
QString UnitSymbol(TLengthUnit unit);

// A length typed by a person, in mm: a number (decimal point or French
// decimal comma, optional sign) and an optional unit among mm, cm, m, in,
// po and ", spaces allowed around it; a bare number is in defaultUnit. Anything
// else (letters, two numbers, an empty text, an exponent) gives nothing.
std::optional<double> ParseLength(const QString &text, TLengthUnit defaultUnit);

// The unit a length ParseLength accepts names, when it names one: "16in",
// "16 po" and 16" give inches, "240 mm" millimetres, "24 cm" and "1,2 m"
// centimetres. Nothing for a bare number or a text that is no length.
std::optional<TLengthUnit> TypedUnit(const QString &text);

// The length in the unit with the unit's symbol, French style: "24 cm",
// "9,45 in", "240 mm"; at most two decimals (one for mm), no trailing zeros.
QString FormatLength(double mm, TLengthUnit unit);

// An area in cm² (in² for inches), French style with a non-breaking space
// before the unit: "12,5 cm²", "1,9 in²"; at most one decimal.
QString FormatArea(double mm2, TLengthUnit unit);

// The number with at most `decimals` decimals, the interface's decimal mark
// (a comma in French, a point in English) and no trailing zeros: "24",
// "9,45", "0".
QString DecimalText(double value, int decimals);

// The number alone, as FormatLength writes it: "24", "9,45".
QString FormatLengthValue(double mm, TLengthUnit unit);
