#pragma once

#include "plan/TemplateSettings.h"

#include <QObject>
#include <QString>

class TIniFile;
class TIniUpdate;

// The settings a project file stores, the file they were last loaded from or
// saved to, and whether they changed since. Owned by the main window, whose
// fields edit it; every change is signalled, so views follow it.
//
// Adding a setting: a member with its getter, setter and signal, and one line
// each in ReadSettings and WriteSettings (its INI section and key names live in
// app/Strings.h).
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

    // The true-size template's settings (app/ProjectTemplate.h), the plan's
    // clamped; a change marks the project modified.
    const TTemplateSettings &TemplateSettings() const { return FTemplateSettings; }
    void SetTemplateSettings(const TTemplateSettings &value);

    // The project file last loaded or saved; empty before the first.
    const QString &FileName() const { return FFileName; }
    // True when the settings were edited since start, the last load or the last save.
    bool Modified() const { return FModified; }
    void SetModified(bool value);

    // Reads the settings (a missing file or key gives the defaults); never raises.
    void Load(const QString &FileName);
    // Writes the settings; raises EIniFileException, and then the file name and
    // the modified flag stay as they were.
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
    void ReadSettings(const TIniFile &ini);
    void WriteSettings(TIniUpdate &update) const;
    void SetFileName(const QString &fileName);

    static constexpr int kDefaultPartsCount = 10;
    static constexpr int kDefaultStartAngle = 0;

    int FPartsCount = kDefaultPartsCount;
    int FStartAngle = kDefaultStartAngle;
    TTemplateSettings FTemplateSettings;
    QString FFileName;
    bool FModified = false;
};
