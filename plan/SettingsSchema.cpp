/*
 * Declares every setting once as a TSetting entry: its kind, project-file section and key,
 * command-line option, uses, range, and accessors that carry its member as a double. The readers,
 * checks and writers are built on that table. ReadSetting parses text by the entry's kind into a
 * TSettingValues, possibly filling the entries it covers. CheckRange refuses, and ClampSetting
 * corrects, values against ranges computed from the values themselves, and SettingText writes text
 * that ReadSetting reads back. Setting(id) indexes the table, so its entries stay in TSettingId
 * order.
 */
#include "plan/SettingsSchema.h"

#include "plan/CakeSize.h"
#include "plan/Tiers.h"
#include "platform/IntConvert.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSizeF>
#include <algorithm>
#include <cmath>

namespace {

// A member as the schema's number, and back.
template <class T> double AsNumber(T value)
{
    // Enums go through their int value and bools become 0 or 1, so one double carries every member
    // type.
    if constexpr (std::is_enum_v<T>)
        return double(int(value));
    else
        return double(value);
}

template <class T> T FromNumber(double x)
{
    // Back from a double: an enum goes through int, a bool is true for any nonzero value, and
    // other types convert plainly, so an int member takes 12.7 as 12.
    if constexpr (std::is_enum_v<T>)
        return T(int(x));
    else if constexpr (std::is_same_v<T, bool>)
        return x != 0;
    else
        return T(x);
}

// Half of Diameter whatever the shape, as CentreCircle's range uses it.
double Radius(const TSettingValues &v)
{
    return v.Template.Plan.Diameter / 2;
}

// The widest a ring or a row may be, and the cake's longest extent.
double Reach(const TSettingValues &v)
{
    return CakeReach(v.Template.Plan);
}

double Extent(const TSettingValues &v)
{
    return CakeExtent(v.Template.Plan).width();
}

// The accessors of one member of TSettingValues, for the entries below.
#define GET(member) [](const TSettingValues &v) { return AsNumber(v.member); }
// decltype of the member picks FromNumber's target type, so the same macro serves ints, doubles,
// bools and enums.
#define SET(member) [](TSettingValues &v, double x) { v.member = FromNumber<decltype(v.member)>(x); }

// Entries are pushed in TSettingId order, which Setting(id) relies on: an entry inserted out of
// place misaligns every lookup after it. Members left out of a designated initializer keep
// TSetting's defaults, such as an empty Option for a setting with no command-line form.
std::vector<TSetting> MakeSchema()
{
    const QString circle = QStringLiteral("CircleValues"), tpl = QStringLiteral("Template");
    // Each word maps one enum value to its spellings; its first spelling is the one SettingText
    // writes.
    const auto word = [](auto value, std::initializer_list<const char *> spellings) {
        TSettingWord w;
        w.Value = int(value);
        for (const char *s : spellings)
            w.Spellings << QString::fromUtf8(s);
        return w;
    };
    // A setting the template uses is also counted as used by its pages.
    constexpr unsigned Template = UseTemplate | UsePages;
    using enum TSettingId;
    using K = TSettingKind;

    std::vector<TSetting> s;
    // Parts and StartAngle set ClampedOnRead false, so ClampSettings leaves them out unless its
    // scope is All.
    s.push_back({.Id = Parts,
                 .Kind = K::Integer,
                 .Section = circle,
                 .Key = QStringLiteral("PartsCount"),
                 .Option = QStringLiteral("parts"),
                 .Uses = UsePicture | Template,
                 .Range =
                     [](const TSettingValues &) {
                         return TSettingRange{MinParts, MaxParts};
                     },
                 .Get = GET(Parts),
                 .Set = SET(Parts),
                 .ClampedOnRead = false});
    s.push_back({.Id = StartAngle,
                 .Kind = K::Integer,
                 .Section = circle,
                 .Key = QStringLiteral("RotationAngle"),
                 .Option = QStringLiteral("angle"),
                 .Uses = UsePicture | Template,
                 .Range =
                     [](const TSettingValues &) {
                         return TSettingRange{0, 359};
                     },
                 .Get = GET(StartAngle),
                 .Set = SET(StartAngle),
                 .ClampedOnRead = false});
    s.push_back({.Id = Diameter,
                 .Kind = K::Length,
                 .Section = tpl,
                 .Key = QStringLiteral("Diameter"),
                 .Option = QStringLiteral("diameter"),
                 .Uses = Template | UsePlan,
                 .Range =
                     [](const TSettingValues &) {
                         return TSettingRange{MinDiameter, MaxDiameter};
                     },
                 .Get = GET(Template.Plan.Diameter),
                 .Set = SET(Template.Plan.Diameter)});
    // Spellings are compared after FoldedWord, so an accented or capitalised "Carré" matches
    // "carre".
    s.push_back(
        {.Id = Shape,
         .Kind = K::Word,
         .Section = tpl,
         .Key = QStringLiteral("Shape"),
         .Option = QStringLiteral("shape"),
         .Uses = Template | UsePlan,
         .Words = {word(TCakeShape::Round, {"round", "rond"}), word(TCakeShape::Square, {"square", "carre"}),
                   word(TCakeShape::Rectangle, {"rectangle", "sheet"}),
                   word(TCakeShape::Hexagon, {"hexagon", "hexagone"}),
                   word(TCakeShape::Oval, {"oval", "ovale"})},
         .Get = GET(Template.Plan.Shape),
         .Set = SET(Template.Plan.Shape)});
    // Length and Width share the diameter's range.
    const auto side = [](const TSettingValues &) { return TSettingRange{MinDiameter, MaxDiameter}; };
    // Covers Width: one length under the dimensions option sets both sides, and "30x20" sets
    // Length to 30 and Width to 20 in the bare unit.
    s.push_back({.Id = Length,
                 .Kind = K::Length,
                 .Section = tpl,
                 .Key = QStringLiteral("Length"),
                 .Option = QStringLiteral("dimensions"),
                 .Uses = Template | UsePlan,
                 .Covers = {Width},
                 .Range = side,
                 .Get = GET(Template.Plan.Length),
                 .Set = SET(Template.Plan.Length)});
    // With no Option, Width is reached on the command line only through Length's pair.
    s.push_back({.Id = Width,
                 .Kind = K::Length,
                 .Section = tpl,
                 .Key = QStringLiteral("Width"),
                 .Range = side,
                 .Get = GET(Template.Plan.Width),
                 .Set = SET(Template.Plan.Width)});
    s.push_back({.Id = Unit,
                 .Kind = K::Word,
                 .Section = tpl,
                 .Key = QStringLiteral("Unit"),
                 .Option = QStringLiteral("unit"),
                 .Uses = Template | UsePlan,
                 .Words = {word(TLengthUnit::Millimetre, {"mm"}), word(TLengthUnit::Centimetre, {"cm"}),
                           word(TLengthUnit::Inch, {"in", "po", "inch", "pouce"})},
                 .Get = GET(Template.Plan.Unit),
                 .Set = SET(Template.Plan.Unit)});
    s.push_back({.Id = Numbers,
                 .Kind = K::Flag,
                 .Section = tpl,
                 .Key = QStringLiteral("Numbers"),
                 .Option = QStringLiteral("numbers"),
                 .Uses = Template,
                 .Get = GET(Template.Plan.Numbers),
                 .Set = SET(Template.Plan.Numbers)});
    s.push_back({.Id = CentreMark,
                 .Kind = K::Flag,
                 .Section = tpl,
                 .Key = QStringLiteral("CentreMark"),
                 .Option = QStringLiteral("centre-mark"),
                 .Uses = Template,
                 .Get = GET(Template.Plan.CentreMark),
                 .Set = SET(Template.Plan.CentreMark)});
    // The range follows the diameter held when it is evaluated; ClampSettings clamps Diameter
    // first, because it comes earlier in the table.
    s.push_back({.Id = CentreCircle,
                 .Kind = K::Length,
                 .Section = tpl,
                 .Key = QStringLiteral("CentreCircle"),
                 .Option = QStringLiteral("centre-circle"),
                 .Uses = Template,
                 .Range =
                     [](const TSettingValues &v) {
                         return TSettingRange{0, Radius(v) * MaxCentreCircleShare};
                     },
                 .Get = GET(Template.Plan.CentreCircle),
                 .Set = SET(Template.Plan.CentreCircle)});
    // No accessors and no Range: the paper is a QPageSize, handled by its own branch in
    // ReadSetting, CheckRange, ClampSetting and SettingText.
    s.push_back({.Id = Paper,
                 .Kind = K::Paper,
                 .Section = tpl,
                 .Key = QStringLiteral("Paper"),
                 .Option = QStringLiteral("paper"),
                 .Uses = UsePages | UseCalibration});
    s.push_back({.Id = Strip,
                 .Kind = K::Flag,
                 .Section = tpl,
                 .Key = QStringLiteral("Strip"),
                 .Option = QStringLiteral("strip"),
                 .Uses = UsePages,
                 .Get = GET(Template.Page.CircumferenceStrip),
                 .Set = SET(Template.Page.CircumferenceStrip)});
    s.push_back({.Id = CutFile,
                 .Kind = K::Flag,
                 .Section = tpl,
                 .Key = QStringLiteral("CutFile"),
                 .Option = QStringLiteral("cut-file"),
                 .Uses = UseDrawing,
                 .Get = GET(Template.File.CutFile),
                 .Set = SET(Template.File.CutFile)});
    s.push_back({.Id = Pieces,
                 .Kind = K::Flag,
                 .Section = tpl,
                 .Key = QStringLiteral("Pieces"),
                 .Option = QStringLiteral("pieces"),
                 .Uses = UseDrawing,
                 .Get = GET(Template.File.Pieces),
                 .Set = SET(Template.File.Pieces)});
    s.push_back({.Id = Kerf,
                 .Kind = K::Length,
                 .Section = tpl,
                 .Key = QStringLiteral("Kerf"),
                 .Option = QStringLiteral("kerf"),
                 .Uses = UseDrawing,
                 .Range =
                     [](const TSettingValues &) {
                         return TSettingRange{0, MaxKerf};
                     },
                 .Get = GET(Template.File.Kerf),
                 .Set = SET(Template.File.Kerf)});
    s.push_back({.Id = Layout,
                 .Kind = K::Word,
                 .Section = tpl,
                 .Key = QStringLiteral("Layout"),
                 .Option = QStringLiteral("layout"),
                 .Uses = Template,
                 .Words = {word(TPlanLayout::Wedges, {"wedges", "parts"}),
                           word(TPlanLayout::Rings, {"rings", "anneaux"})},
                 .Get = GET(Template.Plan.Layout),
                 .Set = SET(Template.Plan.Layout)});
    // The lower bound never passes Reach. A cake whose reach is below MinRingWidth therefore gets
    // the one-value range [Reach, Reach] rather than an inverted one.
    s.push_back({.Id = RingWidth,
                 .Kind = K::Length,
                 .Section = tpl,
                 .Key = QStringLiteral("RingWidth"),
                 .Option = QStringLiteral("ring-width"),
                 .Uses = Template,
                 .Range =
                     [](const TSettingValues &v) {
                         return TSettingRange{std::min(MinRingWidth, Reach(v)), Reach(v)};
                     },
                 .Get = GET(Template.Plan.RingWidth),
                 .Set = SET(Template.Plan.RingWidth)});
    s.push_back({.Id = PortionWidth,
                 .Kind = K::Length,
                 .Section = tpl,
                 .Key = QStringLiteral("PortionWidth"),
                 .Option = QStringLiteral("portion-width"),
                 .Uses = Template,
                 .Range =
                     [](const TSettingValues &v) {
                         // The least width keeps the piece count within MaxParts. Pieces of
                         // RingWidth by w cover the cake in area / (RingWidth · w) pieces, so w
                         // must reach area / (MaxParts · RingWidth). MinPortionWidth, capped at
                         // the extent, is the floor, and the outer min keeps the bounds ordered.
                         // RingWidth precedes this entry, so it is clamped first.
                         const double d = Extent(v);
                         const double least =
                             std::max(std::min(MinPortionWidth, d),
                                      CakeArea(v.Template.Plan) / (MaxParts * v.Template.Plan.RingWidth));
                         return TSettingRange{std::min(least, d), d};
                     },
                 .Get = GET(Template.Plan.PortionWidth),
                 .Set = SET(Template.Plan.PortionWidth)});
    s.push_back({.Id = Stagger,
                 .Kind = K::Flag,
                 .Section = tpl,
                 .Key = QStringLiteral("Stagger"),
                 .Option = QStringLiteral("stagger"),
                 .Uses = Template,
                 .Get = GET(Template.Plan.Stagger),
                 .Set = SET(Template.Plan.Stagger)});
    // Covers the custom sizes: a pair such as "60x30" selects Custom and sets CustomLength, then
    // CustomWidth.
    s.push_back({.Id = Portion,
                 .Kind = K::Word,
                 .Section = tpl,
                 .Key = QStringLiteral("Portion"),
                 .Option = QStringLiteral("portion"),
                 .Uses = Template | UsePlan,
                 .Words = {word(TPortionPreset::Wedding, {"wedding", "mariage"}),
                           word(TPortionPreset::Party, {"party", "fete"}),
                           word(TPortionPreset::Generous, {"generous", "genereuse"}),
                           word(TPortionPreset::Custom, {"custom", "personnalisee"})},
                 .Covers = {CustomLength, CustomWidth},
                 .Get = GET(Template.Portion),
                 .Set = SET(Template.Portion)});
    // With no Option, the custom sizes come from the command line only through Portion's pair.
    s.push_back({.Id = CustomLength,
                 .Kind = K::Length,
                 .Section = tpl,
                 .Key = QStringLiteral("CustomLength"),
                 .Range =
                     [](const TSettingValues &) {
                         return TSettingRange{MinPortionLength, MaxPortionLength};
                     },
                 .Get = GET(Template.CustomPortion.Length),
                 .Set = SET(Template.CustomPortion.Length)});
    s.push_back({.Id = CustomWidth,
                 .Kind = K::Length,
                 .Section = tpl,
                 .Key = QStringLiteral("CustomWidth"),
                 .Range =
                     [](const TSettingValues &) {
                         return TSettingRange{MinPortionLength, MaxPortionLength};
                     },
                 .Get = GET(Template.CustomPortion.Width),
                 .Set = SET(Template.CustomPortion.Width)});
    // Like Tiers, read and written by its own branches; ClampSetting clears a list ReadShares
    // refuses.
    s.push_back({.Id = Shares,
                 .Kind = K::Shares,
                 .Section = tpl,
                 .Key = QStringLiteral("Shares"),
                 .Option = QStringLiteral("shares"),
                 .Uses = UsePicture | Template | UsePlan});
    s.push_back({.Id = Tiers,
                 .Kind = K::Tiers,
                 .Section = tpl,
                 .Key = QStringLiteral("Tiers"),
                 .Option = QStringLiteral("tiers"),
                 .Uses = Template | UsePlan});
    s.push_back({.Id = KeepTop,
                 .Kind = K::Flag,
                 .Section = tpl,
                 .Key = QStringLiteral("KeepTop"),
                 .Option = QStringLiteral("keep-top"),
                 .Uses = Template | UsePlan,
                 .Get = GET(Template.KeepTop),
                 .Set = SET(Template.KeepTop)});
    s.push_back({.Id = Guests,
                 .Kind = K::Integer,
                 .Section = tpl,
                 .Key = QStringLiteral("Guests"),
                 .Option = QStringLiteral("guests"),
                 .Uses = UsePlan,
                 .Range =
                     [](const TSettingValues &) {
                         return TSettingRange{MinGuests, MaxGuests};
                     },
                 .Get = GET(Template.Guests),
                 .Set = SET(Template.Guests)});
    s.push_back({.Id = Reserve,
                 .Kind = K::Integer,
                 .Section = tpl,
                 .Key = QStringLiteral("Reserve"),
                 .Option = QStringLiteral("reserve"),
                 .Uses = UsePlan,
                 .Range =
                     [](const TSettingValues &) {
                         return TSettingRange{0, MaxReserve};
                     },
                 .Get = GET(Template.Reserve),
                 .Set = SET(Template.Reserve)});
    // No Section or Key, so this entry has no project-file place; only its option sets it.
    s.push_back({.Id = PictureSize,
                 .Kind = K::Integer,
                 .Option = QStringLiteral("size"),
                 .Uses = UsePicture,
                 .Range =
                     [](const TSettingValues &) {
                         return TSettingRange{16, 8000};
                     },
                 .Get = GET(PictureSize),
                 .Set = SET(PictureSize)});
    // The rulers a correction within [MinCorrection, MaxCorrection] makes true.
    const auto rulers = [](const TSettingValues &) {
        // The factor is CalibrationRuler over the measured length under no correction. Rulers from
        // 100/1.1 ≈ 90.9 mm to 100/0.9 ≈ 111.1 mm therefore keep it within bounds.
        return TSettingRange{CalibrationRuler / MaxCorrection, CalibrationRuler / MinCorrection};
    };
    // One length sets both rulers; "99x101" sets the horizontal ruler to 99 and the vertical to
    // 101.
    s.push_back({.Id = Correction,
                 .Kind = K::Rulers,
                 .Option = QStringLiteral("correction"),
                 .Uses = UsePages | UseCalibration,
                 .Covers = {CorrectionVertical},
                 .Range = rulers,
                 .Get = GET(MeasuredHorizontal),
                 .Set = SET(MeasuredHorizontal)});
    // Read with Correction, and refused in its words.
    s.push_back({.Id = CorrectionVertical,
                 .Kind = K::Rulers,
                 .Range = rulers,
                 .Get = GET(MeasuredVertical),
                 .Set = SET(MeasuredVertical)});
    return s;
}

#undef GET
#undef SET

} // namespace

const std::vector<TSetting> &SettingsSchema()
{
    // Built on the first call; C++ initialises a function-local static once, and the returned
    // reference stays valid for the program's life.
    static const std::vector<TSetting> schema = MakeSchema();
    return schema;
}

const TSetting &Setting(TSettingId id)
{
    // The entries follow the ids' order.
    return SettingsSchema()[size_t(id)];
}

// Linear search for the first entry with this option. Entries without one never match, and nullptr
// tells an unknown option.
const TSetting *SettingOfOption(const QString &option)
{
    for (const TSetting &s : SettingsSchema())
        if (!s.Option.isEmpty() && s.Option == option)
            return &s;
    return nullptr;
}

QString FoldedWord(const QString &text)
{
    // Trims, lowercases, splits accented letters into base and mark (NFD) and drops the marks: "
    // Fête" becomes "fete".
    QString s = text.trimmed().toLower().normalized(QString::NormalizationForm_D);
    static const QRegularExpression marks(QStringLiteral("\\p{Mn}"));
    s.remove(marks);
    return s;
}

// Every spelling of every word in table order, for example mm, cm, in, po, inch, pouce for Unit.
QStringList SettingWords(const TSetting &setting)
{
    QStringList words;
    for (const TSettingWord &w : setting.Words)
        words << w.Spellings;
    return words;
}

namespace {

TSettingRefusal Refusal(const TSetting &setting, TSettingRefusal::TReason reason, const QString &text,
                        TSettingRange range = {})
{
    return {reason, setting.Id, text, range};
}

// Two lengths "LxW" ("x", "X" or "×" between them), each positive.
std::optional<std::pair<double, double>> TwoLengths(const QString &text, TLengthUnit bareUnit)
{
    // The text must split into exactly two sides; "30" or "1x2x3" is refused.
    static const QRegularExpression times(QStringLiteral("[xX\u00D7]"));
    QStringList sides = text.split(times);
    if (sides.size() != 2)
        return std::nullopt;
    // A unit after the second length alone is the first's too.
    static const QRegularExpression unit(QStringLiteral("[^0-9.,\\s]+\\s*$"));
    // "30x20cm" becomes "30cm" and "20cm"; a first side that already carries a unit keeps it.
    const QRegularExpressionMatch second = unit.match(sides[1]);
    if (second.hasMatch() && !unit.match(sides[0]).hasMatch())
        sides[0] += second.captured();
    const std::optional<double> a = ParseLength(sides[0], bareUnit);
    const std::optional<double> b = ParseLength(sides[1], bareUnit);
    // A zero, negative or unreadable side refuses the whole pair.
    if (!a || !b || *a <= 0 || *b <= 0)
        return std::nullopt;
    return std::pair{*a, *b};
}

std::optional<TSettingRefusal> ReadInteger(const TSetting &setting, const QString &text,
                                           TSettingValues &values)
{
    // No range is checked here; that is left to CheckRange or ClampSetting.
    if (const std::optional<int> n = TryStrToInt(text)) {
        setting.Set(values, *n);
        return std::nullopt;
    }
    // A whole number that 32 bits cannot hold is out of any range of ours.
    static const QRegularExpression whole(QStringLiteral("^ *[+-]?[0-9]+$"));
    // "99999999999" overflows int, so it is refused as out of range, with the entry's range; "12a"
    // is refused as not understood.
    if (whole.match(text).hasMatch())
        return Refusal(setting, TSettingRefusal::TReason::OutOfRange, text, setting.Range(values));
    return Refusal(setting, TSettingRefusal::TReason::NotUnderstood, text);
}

} // namespace

std::optional<QPageSize> ReadPaper(const QString &text)
{
    // Tried in order: an empty text fails, and "lettre" names Letter. Next comes any QPageSize key
    // compared in lower case ("a4" for A4), then two lengths in mm by default, such as "210x297".
    const QString name = FoldedWord(text);
    if (name.isEmpty())
        return std::nullopt;
    if (name == QLatin1String("lettre"))
        return QPageSize(QPageSize::Letter);
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto pageId = QPageSize::PageSizeId(id);
        if (pageId != QPageSize::Custom && name == QPageSize::key(pageId).toLower())
            return QPageSize(pageId);
    }
    const std::optional<std::pair<double, double>> sides = TwoLengths(text, TLengthUnit::Millimetre);
    if (!sides)
        return std::nullopt;
    return QPageSize(QSizeF(sides->first, sides->second), QPageSize::Millimeter);
}

std::optional<TSettingRefusal> ReadSetting(const TSetting &setting, const QString &text, TLengthUnit bareUnit,
                                           TSettingValues &values)
{
    using enum TSettingRefusal::TReason;
    // Sets values only on success and checks no range; every failure returns a refusal naming the
    // entry and the text, with values left as they were.
    switch (setting.Kind) {
    case TSettingKind::Integer:
        return ReadInteger(setting, text, values);
    case TSettingKind::Length:
        // A single length fills the entry and every entry it covers: a dimensions value of 250 mm
        // sets Length and Width alike.
        if (const std::optional<double> mm = ParseLength(text, bareUnit)) {
            setting.Set(values, *mm);
            for (TSettingId covered : setting.Covers)
                Setting(covered).Set(values, *mm);
            return std::nullopt;
        }
        // Only a covering entry accepts a pair. The first value goes to the entry itself, the
        // second to its first covered entry.
        if (!setting.Covers.empty())
            if (const auto sides = TwoLengths(text, bareUnit)) {
                setting.Set(values, sides->first);
                Setting(setting.Covers.front()).Set(values, sides->second);
                return std::nullopt;
            }
        return Refusal(setting, NotUnderstood, text);
    case TSettingKind::Flag:
        // Any integer is a flag, nonzero meaning on; a word such as "yes" is not understood.
        if (const std::optional<int> n = TryStrToInt(text)) {
            setting.Set(values, *n != 0);
            return std::nullopt;
        }
        return Refusal(setting, NotUnderstood, text);
    case TSettingKind::Word: {
        const QString folded = FoldedWord(text);
        for (const TSettingWord &w : setting.Words)
            for (const QString &spelling : w.Spellings)
                if (folded == FoldedWord(spelling)) {
                    setting.Set(values, w.Value);
                    return std::nullopt;
                }
        // A portion of its own sizes: length along the radius, then width.
        if (setting.Covers.size() == 2)
            if (const auto sides = TwoLengths(text, bareUnit)) {
                setting.Set(values, int(TPortionPreset::Custom));
                Setting(setting.Covers[0]).Set(values, sides->first);
                Setting(setting.Covers[1]).Set(values, sides->second);
                return std::nullopt;
            }
        return Refusal(setting, NotUnderstood, text);
    }
    case TSettingKind::Paper:
        if (const std::optional<QPageSize> paper = ReadPaper(text)) {
            values.Template.Page.PageSize = *paper;
            return std::nullopt;
        }
        return Refusal(setting, NotUnderstood, text);
    case TSettingKind::Shares: {
        const TShareList read = ReadShares(text);
        if (!read.Refusal) {
            // Kept as typed, trimmed, once ReadShares accepts it; a refusal carries ReadShares'
            // own reason.
            values.Template.Plan.Shares = text.trimmed();
            return std::nullopt;
        }
        TSettingRefusal refusal = Refusal(setting, NotUnderstood, text);
        refusal.Shares = read.Refusal;
        return refusal;
    }
    case TSettingKind::Tiers:
        // An empty text is a single cake.
        if (text.trimmed().isEmpty()) {
            values.Template.Tiers.clear();
            return std::nullopt;
        }
        if (const std::optional<std::vector<TTier>> tiers = ReadTiers(text, bareUnit)) {
            values.Template.Tiers = *tiers;
            return std::nullopt;
        }
        return Refusal(setting, NotUnderstood, text);
    case TSettingKind::Rulers: {
        // Lengths here default to mm, whatever bareUnit says.
        const std::optional<double> both = ParseLength(text, TLengthUnit::Millimetre);
        const auto sides =
            both ? std::optional(std::pair{*both, *both}) : TwoLengths(text, TLengthUnit::Millimetre);
        if (!sides)
            return Refusal(setting, NotUnderstood, text);
        setting.Set(values, sides->first);
        // The vertical ruler read alone (no Covers) takes the first length.
        if (!setting.Covers.empty())
            Setting(setting.Covers.front()).Set(values, sides->second);
        return std::nullopt;
    }
    }
    // Reached for a kind the switch does not name.
    return Refusal(setting, NotUnderstood, text);
}

std::optional<TSettingRefusal> CheckRange(const TSetting &setting, const TSettingValues &values)
{
    // Paper: each side in mm must lie in PaperSideRange; the refusal carries that range and no
    // text.
    if (setting.Kind == TSettingKind::Paper) {
        const QSizeF size = values.Template.Page.PageSize.size(QPageSize::Millimeter);
        if (PaperSideRange.Contains(size.width()) && PaperSideRange.Contains(size.height()))
            return std::nullopt;
        return Refusal(setting, TSettingRefusal::TReason::OutOfRange, QString(), PaperSideRange);
    }
    if (!setting.Range)
        return std::nullopt;
    // The range comes from the current values, so CentreCircle is judged against the diameter
    // already read.
    const TSettingRange range = setting.Range(values);
    if (range.Contains(setting.Get(values)))
        return std::nullopt;
    return Refusal(setting, TSettingRefusal::TReason::OutOfRange, QString(), range);
}

void ClampSetting(const TSetting &setting, TSettingValues &values)
{
    if (setting.Kind == TSettingKind::Paper) {
        QPageSize &paper = values.Template.Page.PageSize;
        // An invalid page size takes the default of a fresh TSettingValues. An out-of-range one
        // gets each side clamped to PaperSideRange and becomes a size in mm.
        if (!paper.isValid()) {
            paper = TSettingValues().Template.Page.PageSize;
        } else if (CheckRange(setting, values)) {
            const QSizeF size = paper.size(QPageSize::Millimeter);
            const auto side = [](double x) { return std::clamp(x, PaperSideRange.Min, PaperSideRange.Max); };
            paper = QPageSize(QSizeF(side(size.width()), side(size.height())), QPageSize::Millimeter);
        }
        return;
    }
    if (setting.Kind == TSettingKind::Shares) {
        // Unreadable shares are dropped, which leaves equal wedges.
        if (ReadShares(values.Template.Plan.Shares).Refusal)
            values.Template.Plan.Shares.clear();
        return;
    }
    if (setting.Kind == TSettingKind::Tiers) {
        // Tiers that are not a stack (IsStack) are dropped, which leaves a single cake.
        if (!values.Template.Tiers.empty() && !IsStack(values.Template.Tiers))
            values.Template.Tiers.clear();
        return;
    }
    if (!setting.Range)
        return;
    double x = setting.Get(values);
    // std::clamp passes NaN through, so NaN is replaced by the entry's default before clamping.
    // Likewise, a CentreCircle of 200 on a 240 mm cake is brought down to 120 ×
    // MaxCentreCircleShare.
    if (std::isnan(x))
        x = setting.Default();
    const TSettingRange range = setting.Range(values);
    setting.Set(values, std::clamp(x, range.Min, range.Max));
}

void ClampSettings(TSettingValues &values, TClampScope scope)
{
    // Table order matters: Diameter, Length and Width are clamped before the ranges that depend on
    // them, and RingWidth before PortionWidth.
    for (const TSetting &setting : SettingsSchema())
        if (scope == TClampScope::All || setting.ClampedOnRead)
            ClampSetting(setting, values);
}

QString SettingText(const TSetting &setting, const TSettingValues &values)
{
    // The shortest text that reads back to the same double: 250 gives "250", 2.5 gives "2.5".
    const auto number = [](double x) { return QString::number(x, 'g', QLocale::FloatingPointShortest); };
    switch (setting.Kind) {
    case TSettingKind::Integer:
        return QString::number(int(setting.Get(values)));
    case TSettingKind::Length:
    case TSettingKind::Rulers:
        return number(setting.Get(values));
    case TSettingKind::Flag:
        return setting.Get(values) != 0 ? QStringLiteral("1") : QStringLiteral("0");
    case TSettingKind::Word: {
        const int value = int(setting.Get(values));
        for (const TSettingWord &w : setting.Words)
            if (w.Value == value)
                return w.Spellings.front();
        // A value that no word has is written as the first word, which reads back as that word.
        return setting.Words.front().Spellings.front();
    }
    case TSettingKind::Shares:
        return values.Template.Plan.Shares;
    case TSettingKind::Tiers:
        return TiersText(values.Template.Tiers);
    case TSettingKind::Paper:
        break;
    }
    const QPageSize &paper = values.Template.Page.PageSize;
    if (paper.id() != QPageSize::Custom)
        return paper.key();
    const QSizeF size = paper.size(QPageSize::Millimeter);
    // A custom paper is written as "210x297mm", which ReadPaper reads back through TwoLengths, the
    // unit being shared by both sides.
    return number(size.width()) + u'x' + number(size.height()) + QStringLiteral("mm");
}
