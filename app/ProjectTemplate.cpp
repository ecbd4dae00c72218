#include "app/ProjectTemplate.h"

#include "settings/IniFiles.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace {

QString Section()
{
    return QStringLiteral("Template");
}

// The key names, in the order they are written.
const char *const KeyDiameter = "Diameter";
const char *const KeyUnit = "Unit";
const char *const KeyNumbers = "Numbers";
const char *const KeyCentreMark = "CentreMark";
const char *const KeyCentreCircle = "CentreCircle";
const char *const KeyPaper = "Paper";
const char *const KeyStrip = "Strip";
const char *const KeyLayout = "Layout";
const char *const KeyRingWidth = "RingWidth";
const char *const KeyPortionWidth = "PortionWidth";
const char *const KeyStagger = "Stagger";
const char *const KeyPortion = "Portion";
const char *const KeyCustomLength = "CustomLength";
const char *const KeyCustomWidth = "CustomWidth";

// The values of Layout and Portion, each with the setting it names.
constexpr std::array<std::pair<const char *, TPlanLayout>, 2> LayoutKeys{{
    {"wedges", TPlanLayout::Wedges},
    {"rings", TPlanLayout::Rings},
}};
constexpr std::array<std::pair<const char *, TPortionPreset>, 4> PortionKeys{{
    {"wedding", TPortionPreset::Wedding},
    {"party", TPortionPreset::Party},
    {"generous", TPortionPreset::Generous},
    {"custom", TPortionPreset::Custom},
}};

QString Key(const char *name)
{
    return QString::fromLatin1(name);
}

// A finite decimal number, with a point or a comma; nothing otherwise.
std::optional<double> ReadNumber(const TIniBytes &ini, const char *key)
{
    QString text = ini.ReadString(Section(), Key(key), QString()).trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool ReadFlag(const TIniBytes &ini, const char *key, bool fallback)
{
    return ini.ReadInteger(Section(), Key(key), fallback ? 1 : 0) != 0;
}

QString UnitKey(TLengthUnit unit)
{
    return UnitSymbol(unit);
}

TLengthUnit ReadUnit(const TIniBytes &ini, TLengthUnit fallback)
{
    const QString text = ini.ReadString(Section(), Key(KeyUnit), QString()).trimmed();
    for (TLengthUnit u : {TLengthUnit::Millimetre, TLengthUnit::Centimetre, TLengthUnit::Inch})
        if (text.compare(UnitKey(u), Qt::CaseInsensitive) == 0)
            return u;
    return fallback;
}

// The setting whose key the value is, letter case and spaces aside.
template <typename T, size_t N>
T ReadChoice(const TIniBytes &ini, const char *key, const std::array<std::pair<const char *, T>, N> &keys,
             T fallback)
{
    const QString text = ini.ReadString(Section(), Key(key), QString()).trimmed();
    for (const auto &[name, value] : keys)
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return value;
    return fallback;
}

template <typename T, size_t N>
QString ChoiceKey(const std::array<std::pair<const char *, T>, N> &keys, T value)
{
    for (const auto &[name, v] : keys)
        if (v == value)
            return QLatin1String(name);
    return QLatin1String(keys.front().first);
}

// A standard paper by its key ("A4", "Letter"), letter case aside.
QPageSize ReadPaper(const TIniBytes &ini, const QPageSize &fallback)
{
    const QString text = ini.ReadString(Section(), Key(KeyPaper), QString()).trimmed();
    if (text.isEmpty())
        return fallback;
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto pageId = QPageSize::PageSizeId(id);
        if (pageId != QPageSize::Custom && text.compare(QPageSize::key(pageId), Qt::CaseInsensitive) == 0)
            return QPageSize(pageId);
    }
    return fallback;
}

// The shortest text that reads back as the same double: "240", "33.333333333333336".
QString NumberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

TTemplateSettings ReadTemplateSection(const TIniBytes &ini)
{
    TTemplateSettings s;
    TPlanSettings &p = s.Plan;
    p.Diameter = ReadNumber(ini, KeyDiameter).value_or(p.Diameter);
    p.Unit = ReadUnit(ini, p.Unit);
    p.Numbers = ReadFlag(ini, KeyNumbers, p.Numbers);
    p.CentreMark = ReadFlag(ini, KeyCentreMark, p.CentreMark);
    p.CentreCircle = ReadNumber(ini, KeyCentreCircle).value_or(p.CentreCircle);
    p.Layout = ReadChoice(ini, KeyLayout, LayoutKeys, p.Layout);
    p.RingWidth = ReadNumber(ini, KeyRingWidth).value_or(p.RingWidth);
    p.PortionWidth = ReadNumber(ini, KeyPortionWidth).value_or(p.PortionWidth);
    p.Stagger = ReadFlag(ini, KeyStagger, p.Stagger);
    p = Clamped(p);
    s.Page.PageSize = ReadPaper(ini, s.Page.PageSize);
    s.Page.CircumferenceStrip = ReadFlag(ini, KeyStrip, s.Page.CircumferenceStrip);
    s.Portion = ReadChoice(ini, KeyPortion, PortionKeys, s.Portion);
    TPortionSize &custom = s.CustomPortion;
    custom.Length = ReadNumber(ini, KeyCustomLength).value_or(custom.Length);
    custom.Width = ReadNumber(ini, KeyCustomWidth).value_or(custom.Width);
    custom = Clamped(custom);
    return s;
}

void WriteTemplateSection(TIniUpdate &update, const TTemplateSettings &settings)
{
    const TPlanSettings &p = settings.Plan;
    update.WriteString(Section(), Key(KeyDiameter), NumberText(p.Diameter));
    update.WriteString(Section(), Key(KeyUnit), UnitKey(p.Unit));
    update.WriteBool(Section(), Key(KeyNumbers), p.Numbers);
    update.WriteBool(Section(), Key(KeyCentreMark), p.CentreMark);
    update.WriteString(Section(), Key(KeyCentreCircle), NumberText(p.CentreCircle));
    const QPageSize &paper = settings.Page.PageSize;
    update.WriteString(Section(), Key(KeyPaper),
                       paper.id() == QPageSize::Custom ? QPageSize::key(QPageSize::A4) : paper.key());
    update.WriteBool(Section(), Key(KeyStrip), settings.Page.CircumferenceStrip);
    update.WriteString(Section(), Key(KeyLayout), ChoiceKey(LayoutKeys, p.Layout));
    update.WriteString(Section(), Key(KeyRingWidth), NumberText(p.RingWidth));
    update.WriteString(Section(), Key(KeyPortionWidth), NumberText(p.PortionWidth));
    update.WriteBool(Section(), Key(KeyStagger), p.Stagger);
    update.WriteString(Section(), Key(KeyPortion), ChoiceKey(PortionKeys, settings.Portion));
    update.WriteString(Section(), Key(KeyCustomLength), NumberText(settings.CustomPortion.Length));
    update.WriteString(Section(), Key(KeyCustomWidth), NumberText(settings.CustomPortion.Width));
}
