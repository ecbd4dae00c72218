// The circle settings and the project file that stores them.
#include "app/MainWindow.h"

#include "app/Strings.h"
#include "chart/Chart.h"
#include "chart/Series.h"
#include "controls/SpinEdit.h"
#include "settings/IniFiles.h"

#include <algorithm>

void TfmMain::RebuildPie()
{
    Series1->Clear();
    // While the user types, the field may spell any count; the rebuild never
    // goes beyond the field's maximum (the field itself clamps on leaving).
    const int n = std::min(seChartPartsCount->Value(), seChartPartsCount->MaxValue());
    for (int i = 0; i < n; ++i)
        Series1->AddPie(100.0, QString(), clAutoColor);
    PieSeries1->Assign(*Series1);
}

void TfmMain::seChartPartsCountChange()
{
    RebuildPie();
    ValuesModified = true;
}

void TfmMain::seChartRotationAngleChange()
{
    Series1->SetRotationAngle(seChartRotationAngle->Value());
    PieSeries1->SetRotationAngle(seChartRotationAngle->Value());
    ValuesModified = true;
}

void TfmMain::LoadProject(const QString &FileName)
{
    {
        const TIniFile ini(FileName);
        seChartPartsCount->SetValue(ini.ReadInteger(Strings::CircleValues(), Strings::PartsCount(), 10));
        seChartRotationAngle->SetValue(ini.ReadInteger(Strings::CircleValues(), Strings::RotationAngle(), 0));
    }
    CurrentProjectFile = FileName;
    ValuesModified = false;
}

void TfmMain::SaveProject(const QString &FileName)
{
    {
        TIniFile ini(FileName);
        ini.WriteInteger(Strings::CircleValues(), Strings::PartsCount(), seChartPartsCount->Value());
        ini.WriteInteger(Strings::CircleValues(), Strings::RotationAngle(), seChartRotationAngle->Value());
    }
    CurrentProjectFile = FileName;
    ValuesModified = false;
}
