// The circle settings: the fields edit the project, the project's changes reach the charts.
#include "app/MainWindow.h"

#include "app/PieCharts.h"
#include "app/PlanView.h"
#include "app/Project.h"
#include "app/TemplatePreview.h"
#include "chart/ChartEngine.h"
#include "chart/Series.h"
#include "controls/SpinEdit.h"
#include "plan/CuttingPlan.h"

#include <algorithm>

void TfmMain::RebuildPie()
{
    Series1->Clear();
    // While the user types, the field may spell any count; the rebuild never
    // goes beyond the field's maximum (the field itself clamps on leaving).
    const int n = std::min(Project->PartsCount(), seChartPartsCount->MaxValue());
    AddSlices(*Series1, n, WedgeShares(Project->TemplateSettings().Plan));
    PieSeries1->Assign(*Series1);
    ShowPlan();
}

void TfmMain::ShowPlan()
{
    const TCuttingPlan plan(Project->TemplateSettings().Plan, Project->PartsCount(), Project->StartAngle());
    const bool shown = ShowsPlan(plan);
    if (shown) {
        PlanView1->ShowPlan(plan);
        PlanPreview1->SetDrawing(plan.Drawing());
    }
    PlanView1->setVisible(shown);
    PlanPreview1->setVisible(shown);
}

// A share list sets the part count: the field shows it and is not for
// typing while the list holds, and the project keeps the count too, as a
// program without shares would read it.
void TfmMain::ApplyShares()
{
    const std::vector<TShare> shares = WedgeShares(Project->TemplateSettings().Plan);
    seChartPartsCount->setEnabled(shares.empty());
    seChartPartsCount->setToolTip(shares.empty() ? QString()
                                                 : tr("Le nombre de parts suit la liste des parts inégales "
                                                      "du gabarit (Fichier, Imprimer le gabarit...)."));
    if (!shares.empty() && int(shares.size()) != Project->PartsCount()) {
        seChartPartsCount->SetValue(int(shares.size()));
        Project->SetPartsCount(int(shares.size()));
    }
    RebuildPie();
}

// Every edit of a field's text counts as a change of the project, even one
// that spells the same number again.
void TfmMain::seChartPartsCountChange()
{
    Project->SetPartsCount(seChartPartsCount->Value());
    Project->SetModified(true);
}

void TfmMain::seChartRotationAngleChange()
{
    Project->SetStartAngle(seChartRotationAngle->Value());
    Project->SetModified(true);
}

void TfmMain::ApplyStartAngle()
{
    Series1->SetRotationAngle(Project->StartAngle());
    PieSeries1->SetRotationAngle(Project->StartAngle());
    ShowPlan();
}

// A loaded value the field clamps comes back to the project as the field shows it.
void TfmMain::ShowProject()
{
    seChartPartsCount->SetValue(Project->PartsCount());
    seChartRotationAngle->SetValue(Project->StartAngle());
    Project->SetPartsCount(seChartPartsCount->Value());
    Project->SetStartAngle(seChartRotationAngle->Value());
    ApplyShares();
}
