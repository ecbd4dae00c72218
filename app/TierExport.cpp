#include "app/TierExport.h"

#include "app/PageTexts.h"
#include "app/TierTexts.h"
#include "plan/PlanExport.h"
#include "plan/TierPages.h"
#include "platform/FileWriter.h"

bool WriteTieredFile(const QString &fileName, TExportFormat format, const TTemplateSettings &settings,
                     const TPortionSize &portion, const TPrinterCorrection &correction)
{
    if (settings.Tiers.empty() || !IsTemplateFormat(format))
        return false;
    const TStackPlan stack = PlanStack(settings.Plan, settings.Tiers, portion, settings.KeepTop);
    if (format == TExportFormat::Pdf) {
        WriteWholeFile(fileName,
                       CompositionsPdf(TieredCompositions(stack, settings.Page), PdfTitle(), correction));
        return true;
    }
    for (size_t i = 0; i < stack.Plans.size(); ++i) {
        const QString name = TierFileName(fileName, int(i));
        if (format == TExportFormat::Svg)
            ExportPlanSvg(stack.Plans[i], settings.File, name);
        else
            ExportPlanDxf(stack.Plans[i], settings.File, name);
    }
    return true;
}
