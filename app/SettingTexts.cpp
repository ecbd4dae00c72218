#include "app/SettingTexts.h"

#include "app/PlanTexts.h"
#include "app/ShareTexts.h"
#include "plan/Tiers.h"

#include <QCoreApplication>

namespace {

QString Bound(const TSetting &setting, double value, TLengthUnit unit)
{
    // Lengths of a few millimetres whatever the plan's unit.
    if (setting.Kind == TSettingKind::Rulers || setting.Id == TSettingId::Kerf)
        return FormatLength(value, TLengthUnit::Millimetre);
    return setting.Kind == TSettingKind::Length || setting.Kind == TSettingKind::Paper
               ? FormatLength(value, unit)
               : QString::number(value);
}

QString NotUnderstood(const TSetting &setting, const TSettingRefusal &refusal)
{
    const QString &text = refusal.Text;
    switch (setting.Kind) {
    case TSettingKind::Integer:
    case TSettingKind::Flag:
        return QCoreApplication::translate("CliExport", "«\u00a0%1\u00a0» n'est pas un nombre entier.")
            .arg(text);
    case TSettingKind::Length:
        return LengthNotUnderstood(text);
    case TSettingKind::Paper:
        return QCoreApplication::translate("SettingTexts",
                                           "«\u00a0%1\u00a0» n'est pas un papier\u00a0: A4, A3, A5, Letter, "
                                           "Legal... ou largeur x hauteur (210x297mm).")
            .arg(text);
    case TSettingKind::Shares:
        return SharesRefusalText(
            refusal.Shares.value_or(TSharesRefusal{TSharesRefusal::TReason::NotUnderstood, text}));
    case TSettingKind::Rulers:
        return QCoreApplication::translate("SettingTexts",
                                           "« %1 » n'est pas une mesure des règles : une "
                                           "longueur pour les deux ou horizontale x verticale "
                                           "(97.5x98.2, en mm).")
            .arg(text);
    case TSettingKind::Tiers:
        return QCoreApplication::translate(
                   "SettingTexts",
                   "«\u00a0%1\u00a0» n'est pas une pièce montée\u00a0: de 1 à %2 étages, chacun plus petit "
                   "que celui du dessous, séparés par des virgules, une forme après deux-points "
                   "(15,20,25cm ou 15cm:rond,20cm:carre,30x20cm:rectangle).")
            .arg(text)
            .arg(MaxTiers);
    case TSettingKind::Word:
        break;
    }
    if (!setting.Covers.empty())
        return QCoreApplication::translate("CliExport",
                                           "«\u00A0%1\u00A0» n'est pas une portion\u00A0: mariage, fete, "
                                           "genereuse ou longueur x largeur (5x2.5, 50mmx25mm).")
            .arg(text);
    return QCoreApplication::translate(
               "SettingTexts", "«\u00a0%1\u00a0» n'est pas reconnu\u00a0; les valeurs possibles sont %2.")
        .arg(text, SettingWords(setting).join(QStringLiteral(", ")));
}

} // namespace

QString RefusalText(const TSettingRefusal &refusal, TLengthUnit unit)
{
    const TSetting &setting = Setting(refusal.Setting);
    if (refusal.Reason == TSettingRefusal::TReason::NotUnderstood)
        return NotUnderstood(setting, refusal);
    if (setting.Kind == TSettingKind::Rulers)
        return QCoreApplication::translate("SettingTexts",
                                           "« %1 » : chaque règle mesurée de %2 à %3 donne une "
                                           "correction de 110 % à 90 % ; au-delà, l'impression "
                                           "est ajustée à la page : imprimez à 100 %.")
            .arg(refusal.Text, Bound(setting, refusal.Range.Min, unit),
                 Bound(setting, refusal.Range.Max, unit));
    if (setting.Kind == TSettingKind::Paper)
        return QCoreApplication::translate("SettingTexts",
                                           "«\u00a0%1\u00a0»\u00a0: chaque côté du papier mesure de %2 à %3.")
            .arg(refusal.Text, Bound(setting, refusal.Range.Min, unit),
                 Bound(setting, refusal.Range.Max, unit));
    return QCoreApplication::translate("SettingTexts",
                                       "«\u00a0%1\u00a0» est hors de l'intervalle de %2 à %3.")
        .arg(refusal.Text, Bound(setting, refusal.Range.Min, unit), Bound(setting, refusal.Range.Max, unit));
}
