#include "app/CliTiers.h"

#include "app/CliOutput.h"
#include "app/PageTexts.h"
#include "app/PlanTexts.h"
#include "app/TierExport.h"
#include "app/TierTexts.h"
#include "plan/PlanExport.h"
#include "platform/FileWriter.h"

#include <QCoreApplication>

namespace {

TStackPlan StackOf(const TExportValues &values)
{
    const TTemplateSettings &t = values.Settings.Template;
    return PlanStack(t.Plan, t.Tiers, values.Portion, t.KeepTop);
}

} // namespace

bool PrintTierPlan(const TCommandLine &line, const TExportValues &values)
{
    const TTemplateSettings &t = values.Settings.Template;
    if (line.Given(TSettingId::Guests)) {
        const std::vector<TStackProposal> proposals =
            ProposeStacks({t.Guests, t.Reserve, values.Portion, t.Plan, t.KeepTop});
        if (proposals.empty())
            throw Exception(QCoreApplication::translate("CliTiers",
                                                        "Aucune pièce montée de %1 étages au plus, en moules "
                                                        "standard, ne sert %2 parts.")
                                .arg(MaxTiers)
                                .arg(PortionsNeeded(t.Guests, t.Reserve)));
        QStringList lines;
        for (const TStackProposal &p : proposals)
            lines << ProposalLine(p, t.Plan);
        PrintOutput(lines.join(u'\n') + u'\n');
        return true;
    }
    if (t.Tiers.empty())
        return false;
    PrintOutput(StackPlanLines(StackOf(values)).join(u'\n') + u'\n');
    return true;
}

bool WriteTieredExport(const QString &fileName, TExportFormat format, const TExportValues &values)
{
    const TSettingValues &v = values.Settings;
    return WriteTieredFile(fileName, format, v.Template, values.Portion,
                           MeasuredCorrection(v.MeasuredHorizontal, v.MeasuredVertical).Correction);
}
