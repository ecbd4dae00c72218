#include "app/CalibrationTexts.h"

#include "app/PageTexts.h"
#include "plan/Length.h"
#include "platform/Exceptions.h"

#include <QCoreApplication>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("CalibrationTexts", text);
}

QString Percent(double factor)
{
    return DecimalText(factor * 100, 1) + QStringLiteral("\u00a0%");
}

// The share with one decimal even when it is whole: "97,0 %".
QString OneDecimal(double share)
{
    return QString::number(share * 100, 'f', 1)
               .replace(QLatin1Char('.'), QCoreApplication::translate("Length", ",", "decimal mark")) +
           QStringLiteral("\u00a0%");
}

} // namespace

TCalibrationTexts CalibrationTexts(const QString &printer, const TPrinterCorrection &correction)
{
    TCalibrationTexts t;
    t.Title = Tr(QT_TRANSLATE_NOOP("CalibrationTexts", "Page de calibration de l'imprimante"));
    t.Horizontal = Tr(QT_TRANSLATE_NOOP("CalibrationTexts", "Règle horizontale\u00a0: 100 mm"));
    t.Vertical = Tr(QT_TRANSLATE_NOOP("CalibrationTexts", "Règle verticale\u00a0: 100 mm"));
    t.Inches = Tr(QT_TRANSLATE_NOOP("CalibrationTexts", "Règle de 4 pouces (101,6 mm)"));
    t.Card = Tr(QT_TRANSLATE_NOOP("CalibrationTexts", "Carte bancaire\u00a0: 85,60 × 53,98 mm"));
    t.Steps << Tr(QT_TRANSLATE_NOOP("CalibrationTexts",
                                    "1. Imprimez à 100\u00a0% (taille réelle), sans ajustement à la page."))
            << Tr(QT_TRANSLATE_NOOP("CalibrationTexts",
                                    "2. Mesurez chaque règle de 100 mm d'un grand trait à l'autre."))
            << Tr(QT_TRANSLATE_NOOP(
                   "CalibrationTexts",
                   "3. Saisissez les deux longueurs\u00a0: Fichier › Calibrer l'imprimante..."))
            << Tr(QT_TRANSLATE_NOOP("CalibrationTexts",
                                    "Une carte bancaire doit couvrir son contour exactement."));
    const QString printed =
        printer.isEmpty() ? CorrectionText(correction)
                          : Tr(QT_TRANSLATE_NOOP("CalibrationTexts", "Imprimante «\u00a0%1\u00a0» — %2"))
                                .arg(printer, CorrectionText(correction));
    t.Steps << printed;
    return t;
}

TCalibrationPage ComposedCalibrationPage(const QPageSize &paper, const QString &printer,
                                         const TPrinterCorrection &correction)
{
    TCalibrationPage page =
        ComposeCalibrationPage(paper, TPageOptions().Margin, CalibrationTexts(printer, correction));
    if (page.Composition.Refusal)
        throw Exception(PageRefusalText(*page.Composition.Refusal));
    return page;
}

QString CorrectionText(const TPrinterCorrection &correction)
{
    if (correction.IsNone())
        return Tr(QT_TRANSLATE_NOOP("CalibrationTexts", "Aucune correction de l'imprimante"));
    return Tr(QT_TRANSLATE_NOOP("CalibrationTexts", "Correction de l'imprimante\u00a0: %1 × %2"))
        .arg(OneDecimal(1 / correction.Horizontal), OneDecimal(1 / correction.Vertical));
}

QString CorrectionRefusalText(const TCorrectionRefusal &refusal)
{
    const QString ruler = refusal.Horizontal ? Tr(QT_TRANSLATE_NOOP("CalibrationTexts", "horizontale"))
                                             : Tr(QT_TRANSLATE_NOOP("CalibrationTexts", "verticale"));
    if (!(refusal.Measured > 0))
        return Tr(QT_TRANSLATE_NOOP("CalibrationTexts", "La règle %1 doit mesurer plus de 0 mm.")).arg(ruler);
    return Tr(QT_TRANSLATE_NOOP(
                  "CalibrationTexts",
                  "La règle %1 mesurée à %2 demanderait une correction de %3, hors de %4 à %5\u00a0: "
                  "l'impression a sans doute été ajustée à la page. Imprimez à 100\u00a0% et mesurez "
                  "de nouveau."))
        .arg(ruler, FormatLength(refusal.Measured, TLengthUnit::Millimetre), Percent(refusal.Factor),
             Percent(MinCorrection), Percent(MaxCorrection));
}

QString CalibrationTitle()
{
    return Tr(QT_TRANSLATE_NOOP("CalibrationTexts", "Page de calibration de l'imprimante"));
}
