#include "app/Project.h"

#include "app/ProjectFile.h"
#include "plan/LocaleDefaults.h"
#include "plan/SettingsSchema.h"
#include "platform/ErrorText.h"
#include "platform/FileReader.h"
#include "settings/IniFiles.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString NotAProjectMessage(const QString &name)
{
    return QCoreApplication::translate("TProject", "« %1 » n'est pas un projet Tranchel.").arg(name);
}

} // namespace

TProject::TProject(QObject *parent)
    : QObject(parent), FTemplateSettings(LocaleDefaults(QLocale::system()).Template)
{
}

void TProject::SetPartsCount(int value)
{
    if (value == FPartsCount)
        return;
    FPartsCount = value;
    emit PartsCountChanged(value);
}

void TProject::SetStartAngle(int value)
{
    if (value == FStartAngle)
        return;
    FStartAngle = value;
    emit StartAngleChanged(value);
}

void TProject::SetTemplateSettings(const TTemplateSettings &value)
{
    TSettingValues values;
    values.Template = value;
    ClampSettings(values, TClampScope::ReadFromFile);
    const TTemplateSettings &settings = values.Template;
    if (settings == FTemplateSettings)
        return;
    FTemplateSettings = settings;
    emit TemplateSettingsChanged();
    SetModified(true);
}

void TProject::SetModified(bool value)
{
    if (value == FModified)
        return;
    FModified = value;
    emit ModifiedChanged(value);
}

void TProject::SetFileName(const QString &fileName)
{
    if (fileName == FFileName)
        return;
    FFileName = fileName;
    emit FileNameChanged(fileName);
}

void TProject::Load(const QString &FileName)
{
    const QString name = QFileInfo(FileName).fileName();
    QByteArray bytes;
    const TReadResult read = ReadFileBounded(FileName, kMaxProjectBytes, bytes);
    if (read.Status == TReadStatus::TooLarge)
        throw EFileError(NotAProjectMessage(name), read.Cause());
    if (!read.Ok())
        throw EFileError(QCoreApplication::translate("TProject", "Impossible de lire le fichier « %1 » : %2.")
                             .arg(name, read.Cause()),
                         read.Cause());
    const TIniBytes ini(bytes);
    if (!ini.HasSection(Setting(TSettingId::Parts).Section))
        throw EFileError(NotAProjectMessage(name), QString());

    ReadSettings(ini);
    SetFileName(FileName);
    emit Loaded();
    // Last: the editors' echoes of the loaded values are not edits.
    SetModified(false);
}

void TProject::Save(const QString &FileName)
{
    TIniUpdate update(FileName);
    WriteSettings(update);
    update.Commit();
    SetFileName(FileName);
    SetModified(false);
}

void TProject::ReadSettings(const TIniBytes &ini)
{
    const TSettingValues values = ReadProjectSettings(ini);
    SetPartsCount(values.Parts);
    SetStartAngle(values.StartAngle);
    SetTemplateSettings(values.Template);
}

void TProject::WriteSettings(TIniUpdate &update) const
{
    TSettingValues values;
    values.Parts = FPartsCount;
    values.StartAngle = FStartAngle;
    values.Template = FTemplateSettings;
    WriteProjectSettings(update, values);
}
