#include "app/ProjectFile.h"

#include "plan/SettingsSchema.h"
#include "settings/IniFiles.h"

#include <cmath>
#include <optional>

namespace {

// A finite decimal number of mm, with a point or a comma (an exponent
// too, as any number the file may hold); nothing otherwise.
std::optional<double> ReadMillimetres(const TIniBytes &ini, const TSetting &setting)
{
    QString text = ini.ReadString(setting.Section, setting.Key, QString()).trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

TSettingValues ReadProjectSettings(const TIniBytes &ini, const TSettingValues &defaults)
{
    TSettingValues values = defaults;
    for (const TSetting &s : SettingsSchema()) {
        if (s.Section.isEmpty())
            continue;
        switch (s.Kind) {
        case TSettingKind::Integer:
            s.Set(values, ini.ReadInteger(s.Section, s.Key, int(s.Default())));
            break;
        case TSettingKind::Flag:
            s.Set(values, ini.ReadInteger(s.Section, s.Key, int(s.Default())) != 0);
            break;
        case TSettingKind::Length:
            if (const std::optional<double> mm = ReadMillimetres(ini, s))
                s.Set(values, *mm);
            break;
        case TSettingKind::Word:
        case TSettingKind::Paper:
        case TSettingKind::Shares:
        case TSettingKind::Rulers:
        case TSettingKind::Tiers:
            // What cannot be read keeps the default.
            (void)ReadSetting(s, ini.ReadString(s.Section, s.Key, QString()), TLengthUnit::Millimetre,
                              values);
            break;
        }
    }
    ClampSettings(values, TClampScope::ReadFromFile);
    return values;
}

void WriteProjectSettings(TIniUpdate &update, const TSettingValues &values)
{
    for (const TSetting &s : SettingsSchema())
        if (!s.Section.isEmpty())
            update.WriteString(s.Section, s.Key, SettingText(s, values));
}
