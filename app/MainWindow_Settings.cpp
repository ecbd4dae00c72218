// The circle settings: the fields edit the project, the project's changes reach the charts.
#include "app/MainWindow.h"

#include "app/Project.h"
#include "chart/ChartEngine.h"
#include "chart/Series.h"
#include "controls/SpinEdit.h"

#include <algorithm>

void TfmMain::RebuildPie()
{
    Series1->Clear();
    // While the user types, the field may spell any count; the rebuild never
    // goes beyond the field's maximum (the field itself clamps on leaving).
    const int n = std::min(Project->PartsCount(), seChartPartsCount->MaxValue());
    for (int i = 0; i < n; ++i)
        Series1->AddPie(100.0, QString(), clAutoColor);
    PieSeries1->Assign(*Series1);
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
}

// A loaded value the field clamps comes back to the project as the field shows it.
void TfmMain::ShowProject()
{
    seChartPartsCount->SetValue(Project->PartsCount());
    seChartRotationAngle->SetValue(Project->StartAngle());
    Project->SetPartsCount(seChartPartsCount->Value());
    Project->SetStartAngle(seChartRotationAngle->Value());
}
