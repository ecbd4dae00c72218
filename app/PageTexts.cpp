#include "app/PageTexts.h"

#include "app/PlanTexts.h"
#include "plan/Length.h"
#include "platform/Exceptions.h"

#include <QCoreApplication>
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
