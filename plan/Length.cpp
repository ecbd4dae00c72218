/*
 * Converts lengths between millimetres and the display units, reads lengths people type, and
 * writes lengths and areas as text. TypedUnit and ParseLength both run the text through
 * MatchLength's single pattern, so they accept exactly the same texts. Every formatter ends in
 * DecimalText, which applies the translated decimal mark.
 */
#include "plan/Length.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>

double UnitLength(TLengthUnit unit)
{
    switch (unit) {
    case TLengthUnit::Millimetre:
        return 1;
    case TLengthUnit::Centimetre:
        return 10;
    case TLengthUnit::Inch:
        break;
    }
    // Inch leaves the switch, so any value other than millimetre or centimetre counts as an inch.
    return MmPerInch;
}

QString UnitSymbol(TLengthUnit unit)
{
    switch (unit) {
    case TLengthUnit::Millimetre:
        return QStringLiteral("mm");
    case TLengthUnit::Centimetre:
        return QStringLiteral("cm");
    case TLengthUnit::Inch:
        break;
    }
    return QStringLiteral("in");
}

namespace {

// A number and an optional unit: captures 1 and 2.
QRegularExpressionMatch MatchLength(const QString &text)
{
    // Static, so the pattern is built once; "po" and a double quote both mean inches, and case is
    // ignored.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([+-]?(?:\d+(?:[.,]\d*)?|[.,]\d+))\s*(mm|cm|m|in|po|")?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text);
}

} // namespace

std::optional<TLengthUnit> TypedUnit(const QString &text)
{
    const QString unit = MatchLength(text).captured(2).toLower();
    if (unit.isEmpty())
        return std::nullopt;
    if (unit == QLatin1String("mm"))
        return TLengthUnit::Millimetre;
    // Metres are reported as centimetres because the enum has no metre unit; ParseLength still
    // scales them by 1000.
    if (unit == QLatin1String("cm") || unit == QLatin1String("m"))
        return TLengthUnit::Centimetre;
    return TLengthUnit::Inch;
}

std::optional<double> ParseLength(const QString &text, TLengthUnit defaultUnit)
{
    const QRegularExpressionMatch m = MatchLength(text);
    if (!m.hasMatch())
        return std::nullopt;
    QString number = m.captured(1);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const QString unit = m.captured(2).toLower();
    TLengthUnit u = defaultUnit;
    // Metres skip UnitLength and are converted here: "1,2 m" gives 1.2 x 1000 = 1200 mm.
    if (unit == QLatin1String("mm"))
        u = TLengthUnit::Millimetre;
    else if (unit == QLatin1String("cm"))
        u = TLengthUnit::Centimetre;
    else if (unit == QLatin1String("m"))
        return value * 1000;
    else if (!unit.isEmpty())
        u = TLengthUnit::Inch;
    return value * UnitLength(u);
}

QString DecimalText(double value, int decimals)
{
    QString s = QString::number(value, 'f', decimals);
    if (s.contains(QLatin1Char('.'))) {
        // Zeros are trimmed only after a decimal point, so 9.450 gives "9.45" and 24.00 gives
        // "24", but 240 stays "240".
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    // A small negative value that rounds to zero would otherwise show as "-0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    s.replace(QLatin1Char('.'), QCoreApplication::translate("Length", ",", "decimal mark"));
    return s;
}

QString FormatLengthValue(double mm, TLengthUnit unit)
{
    return DecimalText(mm / UnitLength(unit), unit == TLengthUnit::Millimetre ? 1 : 2);
}

QString FormatLength(double mm, TLengthUnit unit)
{
    return FormatLengthValue(mm, unit) + QChar(0x00A0) + UnitSymbol(unit);
}

QString FormatArea(double mm2, TLengthUnit unit)
{
    const bool inches = unit == TLengthUnit::Inch;
    // For example, 1250 mm² over 10 x 10 gives 12.5, written "12,5 cm²" with a French decimal
    // comma.
    const double side = inches ? MmPerInch : 10;
    return DecimalText(mm2 / (side * side), 1) +
           (inches ? QStringLiteral("\u00A0in²") : QStringLiteral("\u00A0cm²"));
}
