#include "app/ShareTexts.h"

#include "plan/Length.h"

#include <QCoreApplication>
#include <cmath>

QString SharesRefusalText(const TSharesRefusal &refusal)
{
    using TReason = TSharesRefusal::TReason;
    switch (refusal.Reason) {
    case TReason::Empty:
        return QCoreApplication::translate("ShareTexts", "Aucun convive\u00a0: écrivez par exemple «\u00a0"
                                                         "10 adultes, 6 enfants à ½ part\u00a0».");
    case TReason::NotUnderstood:
        return QCoreApplication::translate(
                   "ShareTexts",
                   "«\u00a0%1\u00a0» n'est pas une part\u00a0: un poids (2), un pourcentage (25 %), un "
                   "groupe (10x1) ou des convives (6 enfants à ½ part), précédé d'un nom si l'on veut "
                   "(Marie 2).")
            .arg(refusal.Item);
    case TReason::NotPositive:
        return QCoreApplication::translate(
                   "ShareTexts", "«\u00a0%1\u00a0»\u00a0: une part compte au moins un et pèse plus que zéro.")
            .arg(refusal.Item);
    case TReason::TooMany:
        return QCoreApplication::translate("ShareTexts",
                                           "%1 parts\u00a0: c'est plus que les %2 parts d'un gâteau.")
            .arg(refusal.Count)
            .arg(MaxShares);
    case TReason::PercentSum:
        return QCoreApplication::translate("ShareTexts", "Les pourcentages font %1 au lieu de 100\u00a0%.")
            .arg(SharePercent(refusal.Sum / 100));
    case TReason::MixedPercent:
        break;
    }
    return QCoreApplication::translate(
               "ShareTexts", "«\u00a0%1\u00a0»\u00a0: les parts sont toutes en pourcentages ou aucune.")
        .arg(refusal.Item);
}

QString SharePercent(double part)
{
    return DecimalText(part * 100, 2) + QStringLiteral("\u00a0%");
}

QStringList ShareLines(const TPlanSummary &summary, TLengthUnit unit)
{
    QStringList lines;
    const std::vector<TShareSummary> &shares = summary.Shares;
    for (size_t first = 0; first < shares.size();) {
        const TShareSummary &s = shares[first];
        size_t last = first;
        while (last + 1 < shares.size() && shares[last + 1].Label == s.Label &&
               std::fabs(shares[last + 1].Part - s.Part) <= 1e-12)
            ++last;
        const QString values =
            (last > first ? QCoreApplication::translate("ShareTexts", "%1 chacune, %2, %3 au bord, %4")
                          : QCoreApplication::translate("ShareTexts", "%1, %2, %3 au bord, %4"))
                .arg(SharePercent(s.Part), DecimalText(s.Angle, 2) + QChar(0x00B0),
                     FormatLength(s.RimWidth, unit), FormatArea(s.Area, unit));
        const QString label = s.Label.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(s.Label);
        lines << (last > first ? (last == first + 1
                                      ? QCoreApplication::translate("ShareTexts", "Parts %1 et %2%3 : %4")
                                      : QCoreApplication::translate("ShareTexts", "Parts %1 à %2%3 : %4"))
                                     .arg(first + 1)
                                     .arg(last + 1)
                               : QCoreApplication::translate("ShareTexts", "Part %1%2 : %3").arg(first + 1))
                     .arg(label, values);
        first = last + 1;
    }
    return lines;
}
