/*
 * Starts from TSettingValues' defaults and changes only what the locale decides: Letter paper for
 * the territories in UsesLetterPaper's list, and inch lengths when the locale measures in US
 * customary units. The two checks are independent, so a listed territory keeps metric lengths
 * unless its measurement system is US customary.
 */
#include "plan/LocaleDefaults.h"

#include <algorithm>
#include <array>

bool UsesLetterPaper(QLocale::Territory territory)
{
    static constexpr std::array Letter{
        QLocale::UnitedStates, QLocale::Canada, QLocale::Mexico,     QLocale::Chile,      QLocale::Colombia,
        QLocale::Venezuela,    QLocale::Belize, QLocale::CostaRica,  QLocale::ElSalvador, QLocale::Guatemala,
        QLocale::Nicaragua,    QLocale::Panama, QLocale::PuertoRico, QLocale::Philippines};
    return std::find(Letter.begin(), Letter.end(), territory) != Letter.end();
}

TSettingValues LocaleDefaults(const QLocale &locale)
{
    TSettingValues values;
    if (UsesLetterPaper(locale.territory()))
        values.Template.Page.PageSize = QPageSize(QPageSize::Letter);
    if (locale.measurementSystem() == QLocale::ImperialUSSystem) {
        TPlanSettings &plan = values.Template.Plan;
        plan.Unit = TLengthUnit::Inch;
        // Lengths are stored in mm, so a 9 in cake becomes 228.6 mm.
        plan.Diameter = 9 * MmPerInch;
        plan.RingWidth = 2 * MmPerInch;
        plan.PortionWidth = 1 * MmPerInch;
        values.Template.CustomPortion = {2 * MmPerInch, 1 * MmPerInch};
    }
    return values;
}
