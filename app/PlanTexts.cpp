#include "app/PlanTexts.h"

#include "app/ShareTexts.h"
#include "plan/CakeSize.h"
#include "plan/ServingsPlanner.h"

#include <QCoreApplication>
#include <cmath>

namespace {

QString Parts(int n)
{
    return (n > 1 ? QCoreApplication::translate("ServingsPlanner", "%1 parts")
                  : QCoreApplication::translate("ServingsPlanner", "%1 part"))
        .arg(n);
}

// Degrees with at most two decimals and the interface's decimal mark: "30°", "7,5°".
QString Degrees(double degrees)
{
    return DecimalText(degrees, 2) + QChar(0x00B0);
}

// The lines of a plan of another shape than round: one per row, or per
// band and the core.
QStringList GroupLines(const TPlanSummary &summary, TLengthUnit unit)
{
    QStringList lines;
    for (size_t j = 0; j < summary.Groups.size(); ++j) {
        const TGroupSummary &g = summary.Groups[j];
        const QString each = QCoreApplication::translate("ServingsPlanner", "%1 × %2, %3 chacune")
                                 .arg(FormatLengthValue(g.Length, unit), FormatLength(g.Width, unit),
                                      FormatArea(g.Area, unit));
        switch (g.Kind) {
        case TGroupKind::Band:
            lines << QCoreApplication::translate("ServingsPlanner",
                                                 "Bande %1, de %2 à %3 du centre : %4 de %5")
                         .arg(QString::number(j + 1), FormatLengthValue(g.Outer, unit),
                              FormatLength(g.Inner, unit), Parts(g.Pieces), each);
            break;
        case TGroupKind::Core:
            lines << QCoreApplication::translate("ServingsPlanner",
                                                 "Centre, %1 entre côtés : %2 de %3 chacune")
                         .arg(FormatLength(2 * g.Outer, unit), Parts(g.Pieces), FormatArea(g.Area, unit));
            break;
        default:
            lines << QCoreApplication::translate("ServingsPlanner", "Rangée %1 : %2 de %3")
                         .arg(QString::number(j + 1), Parts(g.Pieces), each);
            break;
        }
    }
    return lines;
}

} // namespace

QString ShapeName(TCakeShape shape)
{
    switch (shape) {
    case TCakeShape::Round:
        return QCoreApplication::translate("ServingsPlanner", "Rond");
    case TCakeShape::Square:
        return QCoreApplication::translate("ServingsPlanner", "Carré");
    case TCakeShape::Rectangle:
        return QCoreApplication::translate("ServingsPlanner", "Rectangle");
    case TCakeShape::Hexagon:
        return QCoreApplication::translate("ServingsPlanner", "Hexagone");
    case TCakeShape::Oval:
        break;
    }
    return QCoreApplication::translate("ServingsPlanner", "Ovale");
}

QString ShapedCakeText(const TPlanSettings &s)
{
    const QSizeF e = CakeExtent(s);
    const QString both =
        FormatLengthValue(e.width(), s.Unit) + QStringLiteral(" × ") + FormatLength(e.height(), s.Unit);
    switch (s.Shape) {
    case TCakeShape::Square:
        return QCoreApplication::translate("ServingsPlanner", "carré de %1")
            .arg(FormatLength(s.Length, s.Unit));
    case TCakeShape::Hexagon:
        return QCoreApplication::translate("ServingsPlanner", "hexagone de %1")
            .arg(FormatLength(s.Length, s.Unit));
    case TCakeShape::Rectangle:
        return QCoreApplication::translate("ServingsPlanner", "rectangle de %1").arg(both);
    case TCakeShape::Oval:
    case TCakeShape::Round:
        break;
    }
    return QCoreApplication::translate("ServingsPlanner", "ovale de %1").arg(both);
}

QString PlanLine(const TCuttingPlan &plan)
{
    const TPlanSettings &s = plan.Settings();
    const QString cake = plan.IsRound() ? QCoreApplication::translate("ServingsPlanner", "rond de %1")
                                              .arg(FormatLength(plan.Diameter(), s.Unit))
                                        : ShapedCakeText(s);
    return QCoreApplication::translate("ServingsPlanner", "Gâteau %1 : %2, %3 par part en moyenne")
        .arg(cake, Parts(plan.Parts()), FormatArea(plan.MeanArea(), s.Unit));
}

QString PartsText(int n)
{
    return Parts(n);
}

QString PresetName(TPortionPreset preset)
{
    switch (preset) {
    case TPortionPreset::Wedding:
        return QCoreApplication::translate("ServingsPlanner", "Mariage");
    case TPortionPreset::Party:
        return QCoreApplication::translate("ServingsPlanner", "Fête");
    case TPortionPreset::Generous:
        return QCoreApplication::translate("ServingsPlanner", "Généreuse");
    case TPortionPreset::Custom:
        break;
    }
    return QCoreApplication::translate("ServingsPlanner", "Personnalisée");
}

QStringList PlanSummaryLines(const TCuttingPlan &plan)
{
    const TLengthUnit unit = plan.Settings().Unit;
    const TPlanSummary summary = SummaryOf(plan);
    const auto each = [unit](const TRingSummary &r) {
        return QCoreApplication::translate("ServingsPlanner", "%1 au bord, %2 chacune")
            .arg(FormatLength(r.RimWidth, unit), FormatArea(r.Area, unit));
    };
    QStringList lines = ShareLines(summary, unit) + GroupLines(summary, unit);
    for (size_t j = 0; j < summary.Rings.size() && summary.Shares.empty(); ++j) {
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
    const QString note = AreaNoteText(plan);
    if (!note.isEmpty())
        lines << note;
    lines << QCoreApplication::translate("ServingsPlanner", "Total : %1").arg(Parts(summary.Portions));
    return lines;
}

QString NumbersWithheldText(const TCuttingPlan &plan)
{
    if (!plan.NumbersWithheld())
        return {};
    return QCoreApplication::translate("CuttingPlan",
                                       "Numéros non dessinés\u00a0: les parts sont trop étroites pour des "
                                       "chiffres d'au moins 2,5\u00a0mm.");
}

QString AreaNoteText(const TCuttingPlan &plan)
{
    const TLengthUnit unit = plan.Settings().Unit;
    const TAreaNote note = plan.AreaNote();
    switch (note.Kind) {
    case TAreaNote::TKind::SmallCore:
        return QCoreApplication::translate("CuttingPlan",
                                           "Le centre (rayon %1) est plus petit qu'une part\u00a0: une seule "
                                           "part de %2 au lieu de %3.")
            .arg(FormatLength(note.CoreRadius, unit), FormatArea(note.CoreArea, unit),
                 FormatArea(note.Footprint, unit));
    case TAreaNote::TKind::Spread:
        return QCoreApplication::translate(
                   "CuttingPlan",
                   "Avec ces largeurs, des parts s'écartent de %1\u00a0% de la surface moyenne.")
            .arg(std::lround(note.Spread * 100));
    case TAreaNote::TKind::None:
        break;
    }
    return {};
}

namespace {

// A length with one decimal (none in mm), as people say it: "6,3 cm", "2,5 in", "63 mm".
QString RoundLength(double mm, TLengthUnit unit)
{
    return DecimalText(mm / UnitLength(unit), unit == TLengthUnit::Millimetre ? 0 : 1) + QChar(0x00A0) +
           UnitSymbol(unit);
}

} // namespace

QString ProposalReason(double diameter, const TPortionSize &portion, TLengthUnit unit)
{
    const TWedgeCheck wedges = EqualWedges(diameter, portion);
    if (wedges.WideEnough)
        return QCoreApplication::translate("ServingsPlanner", "chaque part mesure %1 au bord")
            .arg(RoundLength(wedges.RimWidth, unit));
    // Two decimals where one would show the narrower wedge as wide as the portion.
    QString rim = RoundLength(wedges.RimWidth, unit), width = RoundLength(portion.Width, unit);
    if (rim == width) {
        rim = FormatLength(wedges.RimWidth, unit);
        width = FormatLength(portion.Width, unit);
    }
    return QCoreApplication::translate(
               "ServingsPlanner", "des parts égales ne mesureraient que %1 au bord, moins qu'une portion "
                                  "de %2")
        .arg(rim, width);
}

QString ProposalReasonLine(double diameter, const TPortionSize &portion, TLengthUnit unit)
{
    const QString reason = ProposalReason(diameter, portion, unit);
    return (EqualWedges(diameter, portion).WideEnough
                ? QCoreApplication::translate("ServingsPlanner", "Parts égales : %1.")
                : QCoreApplication::translate("ServingsPlanner", "Anneaux : %1."))
        .arg(reason);
}

QString LengthNotUnderstood(const QString &text)
{
    return QCoreApplication::translate(
               "Length", "Longueur non reconnue\u00a0: «\u00a0%1\u00a0». Exemples\u00a0: 24 cm, "
                         "240 mm, 9,5 in.")
        .arg(text.trimmed());
}

QStringList PlanNotes(const TCuttingPlan &plan)
{
    QStringList notes;
    for (const QString &note : {NumbersWithheldText(plan), AreaNoteText(plan)})
        if (!note.isEmpty())
            notes << note;
    return notes;
}
