#include "app/ProjectFile.h"
#include "plan/Length.h"
#include "plan/LocaleDefaults.h"
#include "plan/ServingsPlanner.h"
#include "settings/IniFiles.h"

#include <QTest>

// The unit and paper a person starts with, from the locale, until a project
// file or a choice says otherwise; the portions' sizes in inches.
class TestLocaleDefaults : public QObject {
    Q_OBJECT
private slots:
    void localeDefaults_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<TLengthUnit>("unit");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<double>("diameter");
        QTest::newRow("en_US") << "en_US" << TLengthUnit::Inch << QPageSize::Letter << 228.6;
        QTest::newRow("en_GB") << "en_GB" << TLengthUnit::Centimetre << QPageSize::A4 << 240.0;
        QTest::newRow("fr_FR") << "fr_FR" << TLengthUnit::Centimetre << QPageSize::A4 << 240.0;
        QTest::newRow("fr_CA") << "fr_CA" << TLengthUnit::Centimetre << QPageSize::Letter << 240.0;
        QTest::newRow("en_CA") << "en_CA" << TLengthUnit::Centimetre << QPageSize::Letter << 240.0;
        QTest::newRow("es_MX") << "es_MX" << TLengthUnit::Centimetre << QPageSize::Letter << 240.0;
        QTest::newRow("de_DE") << "de_DE" << TLengthUnit::Centimetre << QPageSize::A4 << 240.0;
        QTest::newRow("C") << "C" << TLengthUnit::Centimetre << QPageSize::A4 << 240.0;
    }
    void localeDefaults()
    {
        QFETCH(QString, locale);
        QFETCH(TLengthUnit, unit);
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(double, diameter);
        const TSettingValues v = LocaleDefaults(QLocale(locale));
        QCOMPARE(v.Template.Plan.Unit, unit);
        QCOMPARE(v.Template.Page.PageSize.id(), paper);
        QCOMPARE(v.Template.Plan.Diameter, diameter);
        // Inches come as whole inches: rings of 2 in, pieces of 1 in.
        if (unit == TLengthUnit::Inch) {
            QCOMPARE(FormatLength(v.Template.Plan.RingWidth, unit), QStringLiteral("2\u00a0in"));
            QCOMPARE(FormatLength(v.Template.Plan.PortionWidth, unit), QStringLiteral("1\u00a0in"));
        }
        // Everything else is the plain default.
        TSettingValues rest = v;
        rest.Template.Plan = TPlanSettings();
        rest.Template.Page.PageSize = QPageSize(QPageSize::A4);
        rest.Template.CustomPortion = TPortionSize();
        QCOMPARE(rest, TSettingValues());
    }

    // A project file's own unit and paper win over the locale's; the keys it
    // lacks take the locale's.
    void projectFileWins_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<TLengthUnit>("unit");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::newRow("explicit") << QByteArray("[CircleValues]\n[Template]\nUnit=cm\nPaper=A4\n")
                                  << TLengthUnit::Centimetre << QPageSize::A4;
        QTest::newRow("missing") << QByteArray("[CircleValues]\nPartsCount=8\n") << TLengthUnit::Inch
                                 << QPageSize::Letter;
        QTest::newRow("unit only") << QByteArray("[CircleValues]\n[Template]\nUnit=mm\n")
                                   << TLengthUnit::Millimetre << QPageSize::Letter;
    }
    void projectFileWins()
    {
        QFETCH(QByteArray, file);
        QFETCH(TLengthUnit, unit);
        QFETCH(QPageSize::PageSizeId, paper);
        const TSettingValues v = ReadProjectSettings(TIniBytes(file), LocaleDefaults(QLocale("en_US")));
        QCOMPARE(v.Template.Plan.Unit, unit);
        QCOMPARE(v.Template.Page.PageSize.id(), paper);
    }

    void presetsInInches_data()
    {
        QTest::addColumn<TPortionPreset>("preset");
        QTest::addColumn<QString>("inches");
        QTest::addColumn<QString>("centimetres");
        QTest::newRow("wedding") << TPortionPreset::Wedding << "2 x 1"
                                 << "5 x 2,5";
        QTest::newRow("party") << TPortionPreset::Party << "2 x 1,5"
                               << "5 x 4";
        QTest::newRow("generous") << TPortionPreset::Generous << "3 x 2"
                                  << "7,5 x 5";
    }
    // Length x width as the dialog shows them: round numbers in either unit.
    void presetsInInches()
    {
        QFETCH(TPortionPreset, preset);
        QFETCH(QString, inches);
        QFETCH(QString, centimetres);
        const auto shown = [&](TLengthUnit unit) {
            const TPortionSize size = PresetSize(preset, {}, unit);
            return FormatLengthValue(size.Length, unit) + " x " + FormatLengthValue(size.Width, unit);
        };
        QCOMPARE(shown(TLengthUnit::Inch), inches);
        QCOMPARE(shown(TLengthUnit::Centimetre), centimetres);
        QCOMPARE(PresetSize(preset, {}, TLengthUnit::Millimetre), PresetSize(preset));
    }

    void typedUnit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unit"); // -1 for none
        QTest::newRow("16in") << "16in" << int(TLengthUnit::Inch);
        QTest::newRow("16 po") << "16 po" << int(TLengthUnit::Inch);
        QTest::newRow("16\"") << "16\"" << int(TLengthUnit::Inch);
        QTest::newRow("240 MM") << "240 MM" << int(TLengthUnit::Millimetre);
        QTest::newRow("24cm") << "24cm" << int(TLengthUnit::Centimetre);
        QTest::newRow("1,2 m") << "1,2 m" << int(TLengthUnit::Centimetre);
        QTest::newRow("bare") << "24" << -1;
        QTest::newRow("no length") << "24 pieds" << -1;
    }
    void typedUnit()
    {
        QFETCH(QString, text);
        QFETCH(int, unit);
        const std::optional<TLengthUnit> typed = TypedUnit(text);
        QCOMPARE(typed ? int(*typed) : -1, unit);
    }
};

QTEST_MAIN(TestLocaleDefaults)
#include "tst_localedefaults.moc"
