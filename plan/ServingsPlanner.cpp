#include "plan/ServingsPlanner.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QString Parts(int n)
{
    return QStringLiteral("%1 %2").arg(n).arg(n > 1 ? QStringLiteral("parts") : QStringLiteral("part"));
}

// Degrees with at most two decimals and a French comma: "30°", "7,5°".
QString Degrees(double degrees)
{
    return FrenchNumber(degrees, 2) + QChar(0x00B0);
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
    switch (preset) {
    case TPortionPreset::Wedding:
        return QStringLiteral("Mariage");
    case TPortionPreset::Party:
        return QStringLiteral("Fête");
    case TPortionPreset::Generous:
        return QStringLiteral("Généreuse");
    case TPortionPreset::Custom:
        break;
    }
    return QStringLiteral("Personnalisée");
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
        if (name == Folded(PresetName(preset)))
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
        return QStringLiteral("%1 au bord, %2 chacune")
            .arg(FormatLength(r.RimWidth, unit), FormatArea(r.Area, unit));
    };
    QStringList lines;
    for (size_t j = 0; j < summary.Rings.size(); ++j) {
        const TRingSummary &r = summary.Rings[j];
        if (plan.Layout() == TPlanLayout::Wedges)
            lines << QStringLiteral("%1 %2 de %3, %4")
                         .arg(Parts(r.Pieces),
                              r.Pieces > 1 ? QStringLiteral("égales") : QStringLiteral("entière"),
                              Degrees(r.Angle), each(r));
        else if (r.Core)
            lines << QStringLiteral("Centre, rayon %1 : %2 de %3, %4")
                         .arg(FormatLength(r.Outer, unit), Parts(r.Pieces), Degrees(r.Angle), each(r));
        else
            lines << QStringLiteral("Anneau %1, de %2 à %3 du centre : %4 de %5")
                         .arg(QString::number(j + 1), FormatLengthValue(r.Outer, unit),
                              FormatLength(r.Inner, unit), Parts(r.Pieces), each(r));
    }
    const QString note = plan.AreaNote();
    if (!note.isEmpty())
        lines << note;
    lines << QStringLiteral("Total : ") + Parts(summary.Portions);
    return lines;
}
