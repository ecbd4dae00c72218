#pragma once

#include "plan/PlanSettings.h"

#include <QObject>
#include <QString>

class TIniBytes;
class TIniUpdate;

// The settings a project file stores, the file they were last loaded from or
// saved to, and whether they changed since. Owned by the main window, whose
// fields edit it; every change is signalled, so views follow it.
//
// The file's keys are the settings schema's (app/ProjectFile.h); every key is
// saved in the same single replacement of the file.
class TProject : public QObject {
    Q_OBJECT
public:
    explicit TProject(QObject *parent = nullptr);

    // As the user typed them: not clamped to the fields' bounds.
    int PartsCount() const { return FPartsCount; }
    void SetPartsCount(int value);
    // Degrees.
    int StartAngle() const { return FStartAngle; }
    void SetStartAngle(int value);

    // The true-size template's settings, brought within their ranges
    // (ClampSettings); a change marks the project modified. A new project
    // starts from the system locale's (LocaleDefaults).
    const TTemplateSettings &TemplateSettings() const { return FTemplateSettings; }
    void SetTemplateSettings(const TTemplateSettings &value);

    // The project file last loaded or saved; empty before the first.
    const QString &FileName() const { return FFileName; }
    // True when the settings were edited since start, the last load or the last save.
    bool Modified() const { return FModified; }
    void SetModified(bool value);

    // Reads the settings of a project file: a missing key or a value that is
    // not a number gives the default (out-of-range values are the fields' to
    // clamp). Raises EFileError, and then nothing changes (values, file name,
    // modified flag), when the file cannot be read (missing, not a regular
    // file, no permission: "Impossible de lire le fichier « name » : cause.")
    // or is no project, being larger than kMaxProjectBytes or without a
    // [CircleValues] section ("« name » n'est pas un projet Tranchel."); name
    // is the file's name without its folder. Never waits on a pipe.
    void Load(const QString &FileName);
    // Writes every setting in one replacement of the file (TIniUpdate): the
    // file holds the old project or the new one, never a mix. Raises
    // EIniFileException, and then the file, the file name and the modified
    // flag stay as they were.
    void Save(const QString &FileName);

signals:
    void PartsCountChanged(int value);
    void StartAngleChanged(int value);
    void TemplateSettingsChanged();
    void FileNameChanged(const QString &fileName);
    void ModifiedChanged(bool modified);
    // After Load has set every value, before the modified flag is cleared:
    // the moment for views that are also editors to show the loaded values.
    void Loaded();

private:
    void ReadSettings(const TIniBytes &ini);
    // Gathers every key of the project into one update of its file.
    void WriteSettings(TIniUpdate &update) const;
    void SetFileName(const QString &fileName);

    // Far more than any project file holds; a larger file is not read at all.
    static constexpr qint64 kMaxProjectBytes = 1024 * 1024;

    int FPartsCount = TSettingValues().Parts;
    int FStartAngle = TSettingValues().StartAngle;
    TTemplateSettings FTemplateSettings;
    QString FFileName;
    bool FModified = false;
};
