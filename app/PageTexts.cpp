#include "app/PageTexts.h"

#include "app/PlanTexts.h"
#include "plan/Length.h"
#include "plan/PlanLegend.h"
#include "plan/ServingsPlanner.h"
#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <cmath>
#include <numbers>

namespace {

QString PlanTitle(const TCuttingPlan &plan)
{
    const int n = plan.Parts();
    if (!plan.IsRound())
        return (n > 1 ? QCoreApplication::translate("PageTexts", "Gabarit d'un %1, %2 parts")
                      : QCoreApplication::translate("PageTexts", "Gabarit d'un %1, %2 part"))
            .arg(ShapedCakeText(plan.Settings()), QString::number(n));
    const bool rings = plan.Layout() == TPlanLayout::Rings;
    const char *format = n > 1 ? (rings ? QT_TRANSLATE_NOOP("PageTexts", "Gabarit de %1, %2 parts en anneaux")
                                        : QT_TRANSLATE_NOOP("PageTexts", "Gabarit de %1, %2 parts"))
                               : (rings ? QT_TRANSLATE_NOOP("PageTexts", "Gabarit de %1, %2 part en anneaux")
                                        : QT_TRANSLATE_NOOP("PageTexts", "Gabarit de %1, %2 part"));
    return QCoreApplication::translate("PageTexts", format)
        .arg(FormatLength(plan.Diameter(), plan.Settings().Unit), QString::number(n));
}

QString Parts(int n)
{
    return (n > 1 ? QCoreApplication::translate("PageTexts", "%1 parts")
                  : QCoreApplication::translate("PageTexts", "%1 part"))
        .arg(n);
}

// "Gâteau rond de 40 cm, 52 parts, portion mariage 5 × 2,5 cm": the
// portion for the plans cut in portions (rings, other shapes), named after
// the preset of the same size.
QString Heading(const TCuttingPlan &plan)
{
    const TPlanSettings &s = plan.Settings();
    const QString heading = plan.IsRound()
                                ? QCoreApplication::translate("PageTexts", "Gâteau rond de %1, %2")
                                      .arg(FormatLength(plan.Diameter(), s.Unit), Parts(plan.Parts()))
                                : QCoreApplication::translate("PageTexts", "Gâteau %1, %2")
                                      .arg(ShapedCakeText(s), Parts(plan.Parts()));
    if (plan.IsRound() && plan.Layout() == TPlanLayout::Wedges)
        return heading;
    const QString size =
        FormatLengthValue(s.RingWidth, s.Unit) + QStringLiteral(" × ") + FormatLength(s.PortionWidth, s.Unit);
    for (TPortionPreset preset : {TPortionPreset::Wedding, TPortionPreset::Party, TPortionPreset::Generous}) {
        const TPortionSize p = PresetSize(preset, {}, s.Unit);
        if (std::abs(p.Length - s.RingWidth) < 0.01 && std::abs(p.Width - s.PortionWidth) < 0.01)
            return QCoreApplication::translate("PageTexts", "%1, portion %2 %3")
                .arg(heading, PresetName(preset).toLower(), size);
    }
    return QCoreApplication::translate("PageTexts", "%1, portion %2").arg(heading, size);
}

// A line of the legend: "Anneau 1 : de 0 à 5 cm du bord, 44 parts".
QString LegendText(const TLegendLine &line, int number, TLengthUnit unit)
{
    const QString from = FormatLengthValue(line.FromEdge, unit), to = FormatLength(line.ToEdge, unit);
    const QString n = QString::number(number), parts = Parts(line.Pieces);
    switch (line.Kind) {
    case TGroupKind::Ring:
        return QCoreApplication::translate("PageTexts", "Anneau %1\u00a0: de %2 à %3 du bord, %4")
            .arg(n, from, to, parts);
    case TGroupKind::Band:
        return QCoreApplication::translate("PageTexts", "Bande %1\u00a0: de %2 à %3 du bord, %4")
            .arg(n, from, to, parts);
    case TGroupKind::Row:
        return QCoreApplication::translate("PageTexts", "Rangée %1\u00a0: de %2 à %3 du bord, %4")
            .arg(n, from, to, parts);
    case TGroupKind::Core:
        return QCoreApplication::translate("PageTexts", "Centre\u00a0: à partir de %1 du bord, %2")
            .arg(FormatLength(line.FromEdge, unit), parts);
    case TGroupKind::Wedges:
        break;
    }
    return QCoreApplication::translate("PageTexts", "Parts\u00a0: du bord au centre (%1), %2")
        .arg(FormatLength(line.ToEdge, unit), parts);
}

// The cutting order, one short step a line, from the edge in.
QStringList CuttingSteps(const std::vector<TLegendLine> &legend)
{
    QStringList steps;
    const auto step = [&](const QString &text) {
        steps << QStringLiteral("%1. %2").arg(QString::number(steps.size() + 1), text);
    };
    bool rows = false;
    for (size_t j = 0; j < legend.size(); ++j) {
        const TLegendLine &line = legend[j];
        const QString n = QString::number(j + 1);
        switch (line.Kind) {
        case TGroupKind::Ring:
            step(QCoreApplication::translate("PageTexts", "Coupez le cercle de l'anneau %1, puis ses parts.")
                     .arg(n));
            break;
        case TGroupKind::Band:
            step(QCoreApplication::translate("PageTexts", "Coupez le contour de la bande %1, puis ses parts.")
                     .arg(n));
            break;
        case TGroupKind::Core:
            step(line.Pieces > 1
                     ? QCoreApplication::translate("PageTexts", "Coupez le centre en dernier, part par part.")
                     : QCoreApplication::translate("PageTexts", "Servez le centre entier, en dernier."));
            break;
        case TGroupKind::Row:
            rows = true;
            break;
        case TGroupKind::Wedges:
            step(QCoreApplication::translate("PageTexts", "Coupez de la croix au bord, part par part."));
            break;
        }
    }
    if (rows) {
        step(QCoreApplication::translate("PageTexts",
                                         "Coupez les rangées d'un bord à l'autre, le long des traits."));
        step(QCoreApplication::translate("PageTexts", "Coupez chaque rangée en ses parts."));
    }
    return steps;
}

// The heading, the legend and the cutting order.
QStringList Notice(const TCuttingPlan &plan)
{
    const std::vector<TLegendLine> legend = PlanLegend(plan);
    QStringList lines{Heading(plan)};
    for (size_t j = 0; j < legend.size(); ++j)
        lines << LegendText(legend[j], int(j + 1), plan.Settings().Unit);
    lines << QCoreApplication::translate("PageTexts", "Ordre de coupe\u00a0:") << CuttingSteps(legend);
    return lines;
}

} // namespace

TPageTexts PageTexts(const TCuttingPlan &plan)
{
    TPageTexts texts;
    texts.Title = PlanTitle(plan);
    texts.Notes = PlanNotes(plan);
    texts.Calibration = QCoreApplication::translate(
        "PageTexts",
        "Ce trait doit mesurer 10 cm. Imprimez à 100 % (taille réelle), sans ajustement à la page.");
    texts.PageFormat =
        QCoreApplication::translate("PageTexts", "Page %1/%2 — %3", "page, page count, what the page shows");
    texts.TileFormat =
        QCoreApplication::translate("PageTexts", "ligne %1, colonne %2 — %3", "a tile's row, column, title");
    texts.Strip = QCoreApplication::translate("PageTexts", "bande de circonférence (%1)")
                      .arg(FormatLength(std::numbers::pi * plan.Diameter(), plan.Settings().Unit));
    texts.PieceFormat = QCoreApplication::translate("PageTexts", "Morceau %1/%2");
    // Short enough to stay at its full height on a tile page of A4 or A5.
    texts.Joining = QCoreApplication::translate(
        "PageTexts", "Superposez les bandes grises, croix sur croix (2↔3 : pages 2 et 3).");
    texts.NeighboursFormat = QStringLiteral("%1↔%2");
    texts.Notice = Notice(plan);
    texts.NoticeTopic = QCoreApplication::translate("PageTexts", "mode d'emploi");
    texts.NoticeFormat =
        QCoreApplication::translate("PageTexts", "Légende, ordre de coupe et assemblage : page %1.");
    texts.Assembly = QStringList{
        QCoreApplication::translate("PageTexts", "Assemblage des pages\u00a0:"),
        QCoreApplication::translate("PageTexts", "1. Posez les pages comme sur le plan ci-dessous."),
        QCoreApplication::translate("PageTexts",
                                    "2. Superposez les bandes grises de deux pages voisines, croix sur croix "
                                    "(2↔3\u00a0: pages 2 et 3)."),
        QCoreApplication::translate("PageTexts", "3. Scotchez les pages, puis découpez le contour.")};
    return texts;
}

QString PdfTitle()
{
    return QCoreApplication::translate("PageTexts", "Gabarit à taille réelle");
}

QString PageRefusalText(const TPageRefusal &refusal)
{
    if (refusal.Kind == TPageRefusalKind::TooManyPages)
        return QCoreApplication::translate(
                   "PageTexts",
                   "Le gabarit demanderait %1 pages sur ce papier\u00a0: choisissez un papier plus grand.")
            .arg(refusal.Pages);
    const auto mm = [](double value) { return DecimalText(value, 1); };
    return QCoreApplication::translate(
               "PageTexts", "Ce papier (%1 × %2 mm) est trop petit pour le gabarit et sa règle de "
                            "10 cm\u00a0: il en faut un d'au moins %3 × %4 mm, dans un sens ou dans "
                            "l'autre.")
        .arg(mm(refusal.Paper.width()), mm(refusal.Paper.height()), mm(refusal.Needed.width()),
             mm(refusal.Needed.height()));
}

TComposition ComposedPages(const TCuttingPlan &plan, const TPageOptions &options)
{
    TComposition composition = ComposePages(plan, options, PageTexts(plan));
    if (composition.Refusal)
        throw Exception(PageRefusalText(*composition.Refusal));
    return composition;
}
