#include "plan/ServingsPlanner.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QString Parts(int n)
{
    return (n > 1 ? QCoreApplication::translate("ServingsPlanner", "%1 parts")
                  : QCoreApplication::translate("ServingsPlanner", "%1 part"))
        .arg(n);
}

// The presets' names, French source texts of the interface's names.
const char *const PresetSourceNames[] = {
    QT_TRANSLATE_NOOP("ServingsPlanner", "Mariage"), QT_TRANSLATE_NOOP("ServingsPlanner", "Fête"),
    QT_TRANSLATE_NOOP("ServingsPlanner", "Généreuse"), QT_TRANSLATE_NOOP("ServingsPlanner", "Personnalisée")};

const char *PresetSourceName(TPortionPreset preset)
{
    switch (preset) {
    case TPortionPreset::Wedding:
        return PresetSourceNames[0];
    case TPortionPreset::Party:
        return PresetSourceNames[1];
    case TPortionPreset::Generous:
        return PresetSourceNames[2];
    case TPortionPreset::Custom:
        break;
    }
    return PresetSourceNames[3];
}

// Degrees with at most two decimals and the interface's decimal mark: "30°", "7,5°".
QString Degrees(double degrees)
{
    return DecimalText(degrees, 2) + QChar(0x00B0);
}

// A name without its accents and case, for matching typed preset names.
QString Folded(const QString &text)
{
    QString s = text.trimmed().toLower().normalized(QString::NormalizationForm_D);
    s.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    return s;
}

} // namespace

QString PresetName(TPortionPreset preset)
{
    return QCoreApplication::translate("ServingsPlanner", PresetSourceName(preset));
}

TPortionSize PresetSize(TPortionPreset preset, const TPortionSize &custom)
{
    switch (preset) {
    case TPortionPreset::Wedding:
        return {50, 25};
    case TPortionPreset::Party:
        return {50, 40};
    case TPortionPreset::Generous:
        return {75, 50};
    case TPortionPreset::Custom:
        break;
    }
    return custom;
}

std::optional<TPortionSize> ParsePortion(const QString &text, TLengthUnit defaultUnit)
{
    const QString name = Folded(text);
    for (TPortionPreset preset : {TPortionPreset::Wedding, TPortionPreset::Party, TPortionPreset::Generous})
        if (name == Folded(PresetName(preset)) || name == Folded(QString::fromUtf8(PresetSourceName(preset))))
            return PresetSize(preset);
    const QStringList sides = text.split(QRegularExpression(QStringLiteral("[xX\u00D7]")));
    if (sides.size() != 2)
        return std::nullopt;
    const std::optional<double> length = ParseLength(sides[0], defaultUnit);
    const std::optional<double> width = ParseLength(sides[1], defaultUnit);
    if (!length || !width || *length <= 0 || *width <= 0)
        return std::nullopt;
    return TPortionSize{*length, *width};
}

TPortionSize Clamped(const TPortionSize &portion)
{
    const TPortionSize fallback;
    const auto clamp = [](double value, double otherwise) {
        return std::clamp(std::isnan(value) ? otherwise : value, MinPortionLength, MaxPortionLength);
    };
    return {clamp(portion.Length, fallback.Length), clamp(portion.Width, fallback.Width)};
}

int WedgesFor(double diameter, const TPortionSize &portion)
{
    const double r = diameter / 2;
    const double n = std::numbers::pi * r * r / (portion.Length * portion.Width);
    if (!std::isfinite(n))
        return std::isnan(n) ? MinParts : MaxParts;
    return int(std::clamp(std::round(n), double(MinParts), double(MaxParts)));
}

TCuttingPlan ProposedPlan(const TPlanSettings &base, const TPortionSize &portion, int startAngle)
{
    TPlanSettings s = Clamped(base);
    if (s.Diameter <= MaxWedgeDiameter) {
        s.Layout = TPlanLayout::Wedges;
        return TCuttingPlan(s, WedgesFor(s.Diameter, portion), startAngle);
    }
    s.Layout = TPlanLayout::Rings;
    s.RingWidth = portion.Length;
    s.PortionWidth = portion.Width;
    return TCuttingPlan(s, MinParts, startAngle);
}

TPlanSummary SummaryOf(const TCuttingPlan &plan)
{
    TPlanSummary summary;
    summary.Portions = plan.Parts();
    for (const TPlanRing &ring : plan.Rings())
        summary.Rings.push_back({ring.IsCore(), ring.Outer, ring.Inner, ring.Pieces, ring.PieceAngle(),
                                 ring.RimWidth(), ring.PieceArea()});
    return summary;
}

QStringList PlanSummaryLines(const TCuttingPlan &plan)
{
    const TLengthUnit unit = plan.Settings().Unit;
    const TPlanSummary summary = SummaryOf(plan);
    const auto each = [unit](const TRingSummary &r) {
        return QCoreApplication::translate("ServingsPlanner", "%1 au bord, %2 chacune")
            .arg(FormatLength(r.RimWidth, unit), FormatArea(r.Area, unit));
    };
    QStringList lines;
    for (size_t j = 0; j < summary.Rings.size(); ++j) {
        const TRingSummary &r = summary.Rings[j];
        if (plan.Layout() == TPlanLayout::Wedges)
            lines << (r.Pieces > 1
                          ? QCoreApplication::translate("ServingsPlanner", "%1 parts égales de %2, %3")
                          : QCoreApplication::translate("ServingsPlanner", "%1 part entière de %2, %3"))
                         .arg(QString::number(r.Pieces), Degrees(r.Angle), each(r));
        else if (r.Core)
            lines << QCoreApplication::translate("ServingsPlanner", "Centre, rayon %1 : %2 de %3, %4")
                         .arg(FormatLength(r.Outer, unit), Parts(r.Pieces), Degrees(r.Angle), each(r));
        else
            lines << QCoreApplication::translate("ServingsPlanner",
                                                 "Anneau %1, de %2 à %3 du centre : %4 de %5")
                         .arg(QString::number(j + 1), FormatLengthValue(r.Outer, unit),
                              FormatLength(r.Inner, unit), Parts(r.Pieces), each(r));
    }
    const QString note = plan.AreaNote();
    if (!note.isEmpty())
        lines << note;
    lines << QCoreApplication::translate("ServingsPlanner", "Total : %1").arg(Parts(summary.Portions));
    return lines;
}
