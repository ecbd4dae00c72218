// The settings schema: values read as a person writes them, refused or
// brought within their ranges, written back as the project file keeps them.
#include "app/CommandLineHelp.h"
#include "plan/SettingsSchema.h"

#include <QSet>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using TChange = std::function<void(TSettingValues &)>;

// Runs the change on default-built values, so each data row states its expected values as a
// difference from the defaults. An empty change therefore means "every field still at its
// default".
TSettingValues Changed(const TChange &change)
{
    TSettingValues v;
    change(v);
    return v;
}

} // namespace

// QFETCH needs these types registered as metatypes, because the data columns hold a TSettingId and
// a std::function.
Q_DECLARE_METATYPE(TSettingId)
Q_DECLARE_METATYPE(TChange)

class TestSettingsSchema : public QObject {
    Q_OBJECT
private slots:
    // Every setting's own spellings; a bare length in centimetres. A refused
    // text leaves the values as they were.
    void read_data()
    {
        QTest::addColumn<TSettingId>("id");
        QTest::addColumn<QString>("text");
        // An int rather than the enum, so that -1 can stand for "no refusal"; read() maps a
        // missing refusal to -1 before comparing.
        QTest::addColumn<int>("refusal"); // -1 none, else TSettingRefusal::TReason
        QTest::addColumn<TChange>("expected");
        using enum TSettingId;
        constexpr int none = -1, junk = int(TSettingRefusal::TReason::NotUnderstood),
                      beyond = int(TSettingRefusal::TReason::OutOfRange);
        // The change defaults to a no-op, so a refused row, or a row reading back a default,
        // expects the values to stay exactly as built.
        const auto row = [](
                             const char *name, TSettingId id, const QString &text, int refusal,
                             const TChange &change = [](TSettingValues &) {}) {
            QTest::newRow(name) << id << text << refusal << change;
        };
        row("parts", Parts, "12", none, [](TSettingValues &v) { v.Parts = 12; });
        // A leading "$" marks hexadecimal: "$10" reads as 16.
        row("parts in hexadecimal", Parts, "$10", none, [](TSettingValues &v) { v.Parts = 16; });
        // Reading does not check ranges: 0 lies below the 1..1000 of ranges(), yet it is stored
        // and not refused.
        row("parts out of range are stored", Parts, "0", none, [](TSettingValues &v) { v.Parts = 0; });
        // A number too large for 32 bits is refused as out of range, not as unreadable.
        row("parts beyond 32 bits", Parts, "99999999999", beyond);
        row("parts, a decimal", Parts, "1.5", junk);
        row("parts, empty", Parts, "", junk);
        // A bare number takes the default unit that read() passes (centimetres), and lengths are
        // stored in millimetres: 30 becomes 300.
        row("bare diameter in cm", Diameter, "30", none,
            [](TSettingValues &v) { v.Template.Plan.Diameter = 300; });
        row("diameter in metres", Diameter, "2m", none,
            [](TSettingValues &v) { v.Template.Plan.Diameter = 2000; });
        // A comma works as the decimal separator, and inches are converted: 9.5 × MmPerInch.
        row("diameter 9,5 in", Diameter, "9,5 in", none,
            [](TSettingValues &v) { v.Template.Plan.Diameter = 9.5 * MmPerInch; });
        row("negative diameter stored", Diameter, "-24cm", none,
            [](TSettingValues &v) { v.Template.Plan.Diameter = -240; });
        // Feet are not among the accepted units, so the whole text is refused.
        row("diameter in feet", Diameter, "1ft", junk);
        row("unit, the file's word", Unit, "mm", none,
            [](TSettingValues &v) { v.Template.Plan.Unit = TLengthUnit::Millimetre; });
        row("unit, French", Unit, "po", none,
            [](TSettingValues &v) { v.Template.Plan.Unit = TLengthUnit::Inch; });
        row("unit, English", Unit, "Inch", none,
            [](TSettingValues &v) { v.Template.Plan.Unit = TLengthUnit::Inch; });
        row("flag", Numbers, "1", none, [](TSettingValues &v) { v.Template.Plan.Numbers = true; });
        row("flag off", CentreMark, "0", none, [](TSettingValues &v) { v.Template.Plan.CentreMark = false; });
        row("flag, a word", Numbers, "yes", junk);
        row("layout, French", Layout, "ANNEAUX", none,
            [](TSettingValues &v) { v.Template.Plan.Layout = TPlanLayout::Rings; });
        row("layout, English", Layout, " rings ", none,
            [](TSettingValues &v) { v.Template.Plan.Layout = TPlanLayout::Rings; });
        // The expected change is empty, so reading "parts" must leave Layout at its default value.
        row("layout, French wedges", Layout, "parts", none, [](TSettingValues &) {});
        row("layout unknown", Layout, "spirale", junk);
        row("portion, file word", Portion, "party", none,
            [](TSettingValues &v) { v.Template.Portion = TPortionPreset::Party; });
        row("portion, French with accent", Portion, "Fête", none,
            [](TSettingValues &v) { v.Template.Portion = TPortionPreset::Party; });
        row("portion, French without", Portion, "GENEREUSE", none,
            [](TSettingValues &v) { v.Template.Portion = TPortionPreset::Generous; });
        row("portion, English", Portion, "generous", none,
            [](TSettingValues &v) { v.Template.Portion = TPortionPreset::Generous; });
        // Both lengths take the centimetre default: 5 × 2,5 becomes {50, 25} mm.
        row("portion LxW in cm", Portion, "5x2,5", none, [](TSettingValues &v) {
            v.Template.Portion = TPortionPreset::Custom;
            v.Template.CustomPortion = {50, 25};
        });
        // Each length may carry its own unit, and "×" is accepted as the separator as well as "x".
        row("portion with units and ×", Portion, "6 cm × 30 mm", none, [](TSettingValues &v) {
            v.Template.Portion = TPortionPreset::Custom;
            v.Template.CustomPortion = {60, 30};
        });
        row("portion of one length", Portion, "5", junk);
        row("portion of three lengths", Portion, "5x5x5", junk);
        // A zero or negative side is refused as unreadable, not as out of range.
        row("portion 0 wide", Portion, "5x0", junk);
        row("portion negative", Portion, "5x-2", junk);
        row("paper A3", Paper, "a3", none,
            [](TSettingValues &v) { v.Template.Page.PageSize = QPageSize(QPageSize::A3); });
        row("paper in French", Paper, "Lettre", none,
            [](TSettingValues &v) { v.Template.Page.PageSize = QPageSize(QPageSize::Letter); });
        row("paper Legal", Paper, "LEGAL", none,
            [](TSettingValues &v) { v.Template.Page.PageSize = QPageSize(QPageSize::Legal); });
        // Unlike Diameter, a paper size with bare numbers is taken in millimetres, even though the
        // default unit here is centimetres.
        row("paper by size", Paper, "100x150", none, [](TSettingValues &v) {
            v.Template.Page.PageSize = QPageSize(QSizeF(100, 150), QPageSize::Millimeter);
        });
        // 8.5 × 11 in is expected to match Letter; read() compares page sizes by their millimetre
        // size.
        row("paper in inches", Paper, "8.5inx11in", none,
            [](TSettingValues &v) { v.Template.Page.PageSize = QPageSize(QPageSize::Letter); });
        row("paper napkin", Paper, "napkin", junk);
        row("paper without height", Paper, "210x", junk);
        row("picture size", PictureSize, "400", none, [](TSettingValues &v) { v.PictureSize = 400; });
        // Only the surrounding spaces are trimmed; the inner text is stored as typed.
        row("shares, kept as typed", Shares, " Marie 2 ; 6 × 0,5 ", none,
            [](TSettingValues &v) { v.Template.Plan.Shares = "Marie 2 ; 6 × 0,5"; });
        row("shares, none", Shares, "", none);
        row("shares refused", Shares, "50 %, 20 %", junk);
        // A single unit at the end applies to every tier, and the tiers are stored largest first:
        // 15,20,25 cm becomes 250, 200, 150 mm.
        row("tiers, one unit for all", Tiers, "15,20,25cm", none, [](TSettingValues &v) {
            v.Template.Tiers = {
                {TCakeShape::Round, 250, 250}, {TCakeShape::Round, 200, 200}, {TCakeShape::Round, 150, 150}};
        });
        // Each tier keeps its own shape through the reordering: the 20 cm square goes first, ahead
        // of the 15 cm round one.
        row("tiers with shapes", Tiers, "15cm:rond,20cm:square", none, [](TSettingValues &v) {
            v.Template.Tiers = {{TCakeShape::Square, 200, 200}, {TCakeShape::Round, 150, 150}};
        });
        row("tiers, none", Tiers, "", none);
        row("tiers, junk", Tiers, "beaucoup", junk);
        // Tiers given smallest first are reordered, not refused: 10,30 becomes 300, 100.
        row("tiers upside down is still a stack", Tiers, "10,30", none, [](TSettingValues &v) {
            v.Template.Tiers = {{TCakeShape::Round, 300, 300}, {TCakeShape::Round, 100, 100}};
        });
        row("guests", Guests, "120", none, [](TSettingValues &v) { v.Template.Guests = 120; });
        row("reserve", Reserve, "10", none, [](TSettingValues &v) { v.Template.Reserve = 10; });
        row("keep top", KeepTop, "1", none, [](TSettingValues &v) { v.Template.KeepTop = true; });
        // Unlike Diameter, these numbers are stored as written (97 and 98.5) and are not scaled by
        // the centimetre default.
        row("rulers, both", Correction, "97x98.5", none, [](TSettingValues &v) {
            v.MeasuredHorizontal = 97;
            v.MeasuredVertical = 98.5;
        });
        // Found by the project reader's fuzz target: it has no other setting to fill.
        row("vertical ruler read alone", CorrectionVertical, "24,5cm", none,
            [](TSettingValues &v) { v.MeasuredVertical = 245; });
    }
    // Reads one text into default values, then checks the refusal and the resulting values.
    void read()
    {
        QFETCH(TSettingId, id);
        QFETCH(QString, text);
        QFETCH(int, refusal);
        QFETCH(TChange, expected);
        TSettingValues values;
        // ReadSetting writes into values and returns a refusal only when it rejects the text.
        const std::optional<TSettingRefusal> refused =
            ReadSetting(Setting(id), text, TLengthUnit::Centimetre, values);
        QCOMPARE(refused ? int(refused->Reason) : -1, refusal);
        // A refusal must name the setting and carry the exact text it was given.
        if (refused) {
            QCOMPARE(refused->Setting, id);
            QCOMPARE(refused->Text, text);
        }
        const TSettingValues wanted = Changed(expected);
        // Page sizes are compared by their size in millimetres; wanted's page size is then copied
        // over, so the whole-struct check below tests only the other fields.
        QCOMPARE(values.Template.Page.PageSize.size(QPageSize::Millimeter),
                 wanted.Template.Page.PageSize.size(QPageSize::Millimeter));
        values.Template.Page.PageSize = wanted.Template.Page.PageSize;
        // For a refused row, wanted equals the defaults, which shows that a refusal changes no
        // field.
        QVERIFY(values == wanted);
    }

    // Ranges follow the values before them: a ring is at most the cake's
    // radius, the centre circle half of it, and a portion's footprint is at
    // least the top over 1000 pieces.
    void ranges_data()
    {
        QTest::addColumn<TChange>("values");
        QTest::addColumn<TSettingId>("id");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        using enum TSettingId;
        // Builds values with a given diameter and ring width (50 mm by default), the two values
        // that the ranges below depend on.
        const auto cake = [](double d, double ring = 50) {
            return TChange([d, ring](TSettingValues &v) {
                v.Template.Plan.Diameter = d;
                v.Template.Plan.RingWidth = ring;
            });
        };
        QTest::newRow("parts") << cake(240) << Parts << 1.0 << 1000.0;
        QTest::newRow("angle") << cake(240) << StartAngle << 0.0 << 359.0;
        QTest::newRow("diameter") << cake(240) << Diameter << 10.0 << 2000.0;
        // The centre circle may be at most half the radius: for a 240 mm cake, 120 / 2 = 60.
        QTest::newRow("centre circle of 24 cm") << cake(240) << CentreCircle << 0.0 << 60.0;
        // The ring may be at most the radius: 240 / 2 = 120.
        QTest::newRow("ring of 24 cm") << cake(240) << RingWidth << 10.0 << 120.0;
        // A 16 mm cake has a radius of 8, which lies below the usual minimum of 10, so the minimum
        // drops to the maximum: the range is 8..8.
        QTest::newRow("ring of a 1.6 cm cake") << cake(16, 8) << RingWidth << 8.0 << 8.0;
        QTest::newRow("piece of 24 cm") << cake(240) << PortionWidth << 10.0 << 240.0;
        // The minimum width is the top's area over 1000 pieces, divided by the ring width: π ×
        // 1000² / 1000 / 10 ≈ 314.2 mm.
        QTest::newRow("piece of 2 m in 1 cm rings")
            << cake(2000, 10) << PortionWidth << std::numbers::pi * 1000 * 1000 / (1000 * 10) << 2000.0;
        QTest::newRow("custom portion") << cake(240) << CustomLength << 10.0 << 500.0;
        QTest::newRow("picture") << cake(240) << PictureSize << 16.0 << 8000.0;
        QTest::newRow("guests") << cake(240) << Guests << 1.0 << 5000.0;
        QTest::newRow("reserve") << cake(240) << Reserve << 0.0 << 100.0;
    }
    void ranges()
    {
        QFETCH(TChange, values);
        QFETCH(TSettingId, id);
        QFETCH(double, min);
        QFETCH(double, max);
        const TSettingValues v = Changed(values);
        // Range takes the whole set of values, because a setting's limits depend on the settings
        // before it.
        const TSettingRange range = Setting(id).Range(v);
        QCOMPARE(range.Min, min);
        QCOMPARE(range.Max, max);
    }

    // Out of range and not a number: CheckRange refuses, ClampSettings brings
    // in, in the schema's order (the ring after the diameter it depends on);
    // reading a file leaves the window's fields their own values.
    void clamp_data()
    {
        QTest::addColumn<TChange>("values");
        QTest::addColumn<TSettingId>("refused"); // the first CheckRange refuses
        QTest::addColumn<TChange>("all");
        QTest::addColumn<TChange>("file");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        using enum TSettingId;
        // 5000 lies above the 2000 mm maximum, so Diameter is the first refusal. Clamping in
        // schema order brings the diameter to 2000 first, and only then the ring to its new radius
        // of 1000. In full scope PortionWidth also ends at 25, while the file scope leaves it at
        // its default.
        QTest::newRow("diameter then ring") << TChange([](TSettingValues &v) {
            v.Template.Plan.Diameter = 5000;
            v.Template.Plan.RingWidth = 1500;
        }) << Diameter << TChange([](TSettingValues &v) {
            v.Template.Plan.Diameter = 2000;
            v.Template.Plan.RingWidth = 1000;
            v.Template.Plan.PortionWidth = 25;
        }) << TChange([](TSettingValues &v) {
            v.Template.Plan.Diameter = 2000;
            v.Template.Plan.RingWidth = 1000;
        });
        // A NaN fails the range check too. Both scopes are expected to leave these fields equal to
        // their defaults.
        QTest::newRow("not a number") << TChange([nan](TSettingValues &v) {
            v.Template.Plan.Diameter = nan;
            v.Template.CustomPortion.Width = nan;
        }) << Diameter << TChange([](TSettingValues &) {})
                                      << TChange([](TSettingValues &) {});
        // Parts comes first in schema order, so it is the refusal reported. The full scope clamps
        // Parts to 1 and StartAngle to 359; reading a file keeps both as given.
        QTest::newRow("the window's fields") << TChange([](TSettingValues &v) {
            v.Parts = 0;
            v.StartAngle = 400;
        }) << Parts << TChange([](TSettingValues &v) {
            v.Parts = 1;
            v.StartAngle = 359;
        }) << TChange([](TSettingValues &v) {
            v.Parts = 0;
            v.StartAngle = 400;
        });
        // The paper is clamped in both scopes: a width of 5 is raised to 20 mm, and a height of
        // 3000 is lowered to 2000 mm.
        QTest::newRow("tiny paper") << TChange([](TSettingValues &v) {
            v.Template.Page.PageSize = QPageSize(QSizeF(5, 3000), QPageSize::Millimeter);
        }) << Paper << TChange([](TSettingValues &v) {
            v.Template.Page.PageSize = QPageSize(QSizeF(20, 2000), QPageSize::Millimeter);
        }) << TChange([](TSettingValues &v) {
            v.Template.Page.PageSize = QPageSize(QSizeF(20, 2000), QPageSize::Millimeter);
        });
    }
    void clamp()
    {
        QFETCH(TChange, values);
        QFETCH(TSettingId, refused);
        QFETCH(TChange, all);
        QFETCH(TChange, file);
        const TSettingValues given = Changed(values);
        std::optional<TSettingRefusal> first;
        // Keeps only the first refusal in schema order; once one is found, later settings are not
        // checked.
        for (const TSetting &s : SettingsSchema())
            if (!first)
                first = CheckRange(s, given);
        QVERIFY(first);
        QCOMPARE(first->Setting, refused);
        QCOMPARE(int(first->Reason), int(TSettingRefusal::TReason::OutOfRange));

        // Compares only the fields these rows touch, with page sizes compared by their size in
        // millimetres.
        const auto same = [](const TSettingValues &a, const TSettingValues &b) {
            return a.Template.Page.PageSize.size(QPageSize::Millimeter) ==
                       b.Template.Page.PageSize.size(QPageSize::Millimeter) &&
                   a.Parts == b.Parts && a.StartAngle == b.StartAngle && a.Template.Plan == b.Template.Plan &&
                   a.Template.CustomPortion == b.Template.CustomPortion;
        };
        TSettingValues clamped = given;
        ClampSettings(clamped);
        QVERIFY(same(clamped, Changed(all)));
        // After a full clamp, no setting may be refused.
        for (const TSetting &s : SettingsSchema())
            QVERIFY(!CheckRange(s, clamped));
        // Starts again from the unclamped values, so the file scope is tested on its own.
        clamped = given;
        ClampSettings(clamped, TClampScope::ReadFromFile);
        QVERIFY(same(clamped, Changed(file)));
    }

    // What a project file writes reads back the same.
    void textRoundTrip_data()
    {
        QTest::addColumn<TChange>("values");
        QTest::newRow("defaults") << TChange([](TSettingValues &) {});
        // Values at their range limits, a length that never terminates in decimal (100/3), a
        // custom page size, and non-default words for each kind.
        QTest::newRow("every kind") << TChange([](TSettingValues &v) {
            v.Parts = 1000;
            v.StartAngle = 359;
            v.Template.Plan.Diameter = 100.0 / 3;
            v.Template.Plan.Unit = TLengthUnit::Inch;
            v.Template.Plan.Numbers = true;
            v.Template.Plan.CentreMark = false;
            v.Template.Plan.Layout = TPlanLayout::Rings;
            v.Template.Page.PageSize = QPageSize(QSizeF(123.4, 56.7), QPageSize::Millimeter);
            v.Template.Portion = TPortionPreset::Custom;
            v.Template.CustomPortion = {12.5, 499.9};
            v.Template.Plan.Shares = "Marie 50 %; 2 x 25 %";
            v.Template.Tiers = {{TCakeShape::Rectangle, 400, 300}, {TCakeShape::Round, 100.0 / 3, 100.0 / 3}};
            v.Template.KeepTop = true;
            v.Template.Guests = 250;
            v.Template.Reserve = 15;
        });
    }
    void textRoundTrip()
    {
        QFETCH(TChange, values);
        const TSettingValues written = Changed(values);
        TSettingValues read;
        // Only settings with a section go into the project file. Reading uses millimetres as the
        // default unit, so bare numbers written in millimetres come back unscaled.
        for (const TSetting &s : SettingsSchema())
            if (!s.Section.isEmpty())
                QVERIFY(!ReadSetting(s, SettingText(s, written), TLengthUnit::Millimetre, read));
        QCOMPARE(read.Template.Page.PageSize.size(QPageSize::Millimeter),
                 written.Template.Page.PageSize.size(QPageSize::Millimeter));
        // The page size is checked above by its millimetre size. PictureSize is copied over, so
        // the round trip does not depend on it passing through the file.
        read.Template.Page.PageSize = written.Template.Page.PageSize;
        read.PictureSize = written.PictureSize;
        QVERIFY(read == written);
    }

    // The schema holds together: one entry per id in the ids' order, options
    // and keys unique, each option explained by the help, every default in
    // its range.
    void integrity()
    {
        QSet<QString> options, keys;
        int index = 0;
        for (const TSetting &s : SettingsSchema()) {
            // Each entry's position must equal its id's number, so entries can be reached by id
            // and are listed in id order.
            QCOMPARE(int(s.Id), index++);
            if (!s.Option.isEmpty()) {
                QVERIFY2(!options.contains(s.Option), qPrintable(s.Option));
                options << s.Option;
                bool explained = false;
                // An option counts as explained if any help entry lists it with its "--" prefix.
                for (const TOptionHelp &help : CommandLineOptions())
                    explained = explained || help.Names.contains(QStringLiteral("--") + s.Option);
                QVERIFY2(explained, qPrintable(s.Option));
            }
            if (!s.Key.isEmpty()) {
                // Keys must be unique per section/key pair, so the same key may appear in
                // different sections.
                QVERIFY2(!keys.contains(s.Section + '/' + s.Key), qPrintable(s.Key));
                keys << s.Section + '/' + s.Key;
            }
            // Each default must lie within its own range, as computed from the default values.
            QVERIFY2(!CheckRange(s, TSettingValues()), qPrintable(s.Key + s.Option));
            // A Word setting must have spellings, and no other kind may have any.
            QCOMPARE(s.Kind == TSettingKind::Word, !s.Words.empty());
        }
        QCOMPARE(SettingOfOption(QStringLiteral("ring-width"))->Id, TSettingId::RingWidth);
        // No setting answers to "no-numbers".
        QVERIFY(!SettingOfOption(QStringLiteral("no-numbers")));
    }
};

// The GUI-less main suffices here: these tests use no widgets.
QTEST_GUILESS_MAIN(TestSettingsSchema)
#include "tst_settingsschema.moc"
