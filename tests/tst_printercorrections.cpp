// The printers' corrections: kept in the preferences file by queue name,
// read back tolerantly, and refused with the reason outside 90 % to 110 %.
#include "app/CalibrationTexts.h"
#include "app/PrinterCorrections.h"
#include "platform/Exceptions.h"
#include "settings/IniFiles.h"
#include "tests/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

using TSaves = QList<std::pair<QString, TPrinterCorrection>>;

// Compares to a thousandth of a percent: the file keeps the shortest text
// that reads back as the same double.
bool Same(const TPrinterCorrection &a, const TPrinterCorrection &b)
{
    return std::fabs(a.Horizontal - b.Horizontal) < 1e-12 && std::fabs(a.Vertical - b.Vertical) < 1e-12;
}

QString Text(const TPrinterCorrection &c)
{
    return QStringLiteral("%1x%2").arg(c.Horizontal, 0, 'g', 17).arg(c.Vertical, 0, 'g', 17);
}

QString Nb(QString text)
{
    return text.replace(u'~', u'\u00A0');
}

} // namespace

Q_DECLARE_METATYPE(TPrinterCorrection)

class TestPrinterCorrections : public QObject {
    Q_OBJECT
private slots:
    // Saves in turn, then each queue's correction read back: every queue
    // keeps its own, the last save of a queue wins, "none" is kept as 1x1,
    // the other sections of the preferences stay.
    void saveAndLoad_data()
    {
        QTest::addColumn<TSaves>("saves");
        QTest::addColumn<QString>("queue");
        QTest::addColumn<TPrinterCorrection>("expected");
        const TPrinterCorrection a{100 / 97.0, 100 / 98.5}, b{100 / 102.3, 100 / 101.1};
        const TSaves two{{"Bureau", a}, {"Cuisine_HP", b}};
        QTest::newRow("two queues, the first") << two << "Bureau" << a;
        QTest::newRow("two queues, the second") << two << "Cuisine_HP" << b;
        QTest::newRow("a queue never calibrated") << two << "Atelier" << TPrinterCorrection();
        QTest::newRow("saved again") << TSaves{{"Bureau", a}, {"Cuisine_HP", b}, {"Bureau", b}} << "Bureau"
                                     << b;
        QTest::newRow("reset") << TSaves{{"Bureau", a}, {"Bureau", {}}} << "Bureau" << TPrinterCorrection();
        QTest::newRow("the bounds") << TSaves{{"Bureau", {MinCorrection, MaxCorrection}}} << "Bureau"
                                    << TPrinterCorrection{MinCorrection, MaxCorrection};
        QTest::newRow("a name of other letters")
            << TSaves{{"Imprimante_étage", a}} << "Imprimante_étage" << a;
        QTest::newRow("no printer") << TSaves{{"Bureau", a}} << "" << TPrinterCorrection();
    }
    void saveAndLoad()
    {
        QFETCH(TSaves, saves);
        QFETCH(QString, queue);
        QFETCH(TPrinterCorrection, expected);
        QTemporaryDir dir;
        // The folder is missing at first, as for a first start of the program.
        const QString prefs = dir.filePath("config/tranchel/tranchel.ini");
        const QByteArray window = "[Window]\nWidth=800\n";
        QVERIFY(QDir().mkpath(dir.filePath("config/tranchel")));
        WriteFileBytes(prefs, window);
        for (const auto &[name, correction] : saves)
            SavePrinterCorrection(prefs, name, correction);
        const TPrinterCorrection read = LoadPrinterCorrection(prefs, queue);
        QVERIFY2(Same(read, expected), qPrintable(Text(read) + " instead of " + Text(expected)));
        QVERIFY(ReadFileBytes(prefs).startsWith(window));
    }

    // A queue name the file cannot keep: the writer's French message, the
    // file unchanged.
    void unwritableName()
    {
        QTemporaryDir dir;
        const QString prefs = dir.filePath("tranchel.ini");
        SavePrinterCorrection(prefs, "Bureau", {1.02, 1.03});
        const QByteArray before = ReadFileBytes(prefs);
        QString told;
        try {
            SavePrinterCorrection(prefs, "a=b", {1.02, 1.03});
        } catch (const EIniFileException &e) {
            told = e.Message();
        }
        QVERIFY2(told.startsWith("Impossible d'écrire dans " + prefs), qPrintable(told));
        QCOMPARE(ReadFileBytes(prefs), before);
    }

    // Whatever the section holds, reading gives a correction within its
    // range or none, never a failure; a good key among broken ones is read.
    void brokenPreferences_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TPrinterCorrection>("expected");
        const TPrinterCorrection none;
        const auto section = [](const QByteArray &line) { return "[PrinterCorrections]\n" + line + "\n"; };
        QTest::newRow("good") << section("Bureau=1.03x0.98") << TPrinterCorrection{1.03, 0.98};
        QTest::newRow("words") << section("Bureau=beaucoup") << none;
        QTest::newRow("one factor") << section("Bureau=1.03") << none;
        QTest::newRow("second factor missing") << section("Bureau=1.03x") << none;
        QTest::newRow("three factors") << section("Bureau=1.03x0.98x1") << none;
        QTest::newRow("decimal comma") << section("Bureau=1,03x0,98") << none;
        QTest::newRow("above 110 %") << section("Bureau=1.2x1") << none;
        QTest::newRow("below 90 %") << section("Bureau=1x0.5") << none;
        QTest::newRow("zero") << section("Bureau=0x0") << none;
        QTest::newRow("not numbers") << section("Bureau=nanxinf") << none;
        QTest::newRow("empty") << section("Bureau=") << none;
        QTest::newRow("in another section") << QByteArray("[Window]\nBureau=1.03x0.98\n") << none;
        QTest::newRow("no end of line")
            << QByteArray("[PrinterCorrections]\nBureau=1.03x0.98") << TPrinterCorrection{1.03, 0.98};
        QTest::newRow("among broken lines")
            << QByteArray("garbage\n[PrinterCorrections\n[PrinterCorrections]\n=1x1\nBureau=1.03x0.98\n")
            << TPrinterCorrection{1.03, 0.98};
        QTest::newRow("NUL bytes") << QByteArray("[PrinterCorrections]\nBureau=1.0\0\0x1\n", 36) << none;
        QTest::newRow("empty file") << QByteArray() << none;
    }
    void brokenPreferences()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TPrinterCorrection, expected);
        QTemporaryDir dir;
        const QString prefs = dir.filePath("tranchel.ini");
        WriteFileBytes(prefs, bytes);
        const TPrinterCorrection read = LoadPrinterCorrection(prefs, "Bureau");
        QVERIFY2(Same(read, expected), qPrintable(Text(read)));
        // A new correction is kept all the same, the rest of the file with it.
        SavePrinterCorrection(prefs, "Bureau", {1.05, 1.05});
        QVERIFY(Same(LoadPrinterCorrection(prefs, "Bureau"), {1.05, 1.05}));
    }

    // No file, or a folder where the file should be.
    void noPreferencesFile()
    {
        QTemporaryDir dir;
        QVERIFY(LoadPrinterCorrection(dir.filePath("missing.ini"), "Bureau").IsNone());
        QVERIFY(LoadPrinterCorrection(dir.path(), "Bureau").IsNone());
    }

    // The lengths of the two 100 mm rulers: the correction they give under
    // the one in force, or the reason they are refused.
    void measuredRulers_data()
    {
        QTest::addColumn<double>("horizontal");
        QTest::addColumn<double>("vertical");
        QTest::addColumn<TPrinterCorrection>("inForce");
        QTest::addColumn<TPrinterCorrection>("expected");
        QTest::addColumn<QString>("refusal");
        const TPrinterCorrection none;
        const QString fitted = "~: l'impression a sans doute été ajustée à la page. Imprimez à 100~% et "
                               "mesurez de nouveau.";
        QTest::newRow("97 x 98.5 mm")
            << 97.0 << 98.5 << none << TPrinterCorrection{100 / 97.0, 100 / 98.5} << "";
        QTest::newRow("true size") << 100.0 << 100.0 << none << none << "";
        QTest::newRow("checked under a correction") << 99.0 << 101.0 << TPrinterCorrection{1.03, 1.02}
                                                    << TPrinterCorrection{1.03 / 0.99, 1.02 / 1.01} << "";
        QTest::newRow("just within 110 %")
            << 90.91 << 100.0 << none << TPrinterCorrection{100 / 90.91, 1} << "";
        QTest::newRow("horizontal at 89 mm")
            << 89.0 << 100.0 << none << none
            << "La règle horizontale mesurée à 89~mm demanderait une correction de 112,4~%, hors de 90~% à "
               "110~%" +
                   fitted;
        QTest::newRow("vertical at 112 mm")
            << 100.0 << 112.0 << none << none
            << "La règle verticale mesurée à 112~mm demanderait une correction de 89,3~%, hors de 90~% à "
               "110~%" +
                   fitted;
        QTest::newRow("both wrong: the horizontal told")
            << 80.0 << 120.0 << none << none
            << "La règle horizontale mesurée à 80~mm demanderait une correction de 125~%, hors de 90~% à "
               "110~%" +
                   fitted;
        QTest::newRow("within alone, beyond with the correction in force")
            << 96.0 << 100.0 << TPrinterCorrection{1.06, 1} << none
            << "La règle horizontale mesurée à 96~mm demanderait une correction de 110,4~%, hors de 90~% à "
               "110~%" +
                   fitted;
        QTest::newRow("zero") << 0.0 << 100.0 << none << none
                              << "La règle horizontale doit mesurer plus de 0 mm.";
        QTest::newRow("negative") << 100.0 << -3.0 << none << none
                                  << "La règle verticale doit mesurer plus de 0 mm.";
    }
    void measuredRulers()
    {
        QFETCH(double, horizontal);
        QFETCH(double, vertical);
        QFETCH(TPrinterCorrection, inForce);
        QFETCH(TPrinterCorrection, expected);
        QFETCH(QString, refusal);
        const TMeasuredCorrection m = MeasuredCorrection(horizontal, vertical, inForce);
        QCOMPARE(m.Refusal ? CorrectionRefusalText(*m.Refusal) : QString(), Nb(refusal));
        if (!m.Refusal)
            QVERIFY2(Same(m.Correction, expected), qPrintable(Text(m.Correction)));
    }

    // The correction in force as the dialogs show it: the lengths the
    // printer makes of the 100 mm rulers without it, as a share of 100 mm.
    void correctionText_data()
    {
        QTest::addColumn<TPrinterCorrection>("correction");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << TPrinterCorrection() << "Aucune correction de l'imprimante";
        QTest::newRow("97 x 98.5 mm measured")
            << TPrinterCorrection{100 / 97.0, 100 / 98.5} << "Correction de l'imprimante~: 97,0~% × 98,5~%";
        QTest::newRow("one axis") << TPrinterCorrection{1, 100 / 101.2}
                                  << "Correction de l'imprimante~: 100,0~% × 101,2~%";
        QTest::newRow("the bounds") << TPrinterCorrection{MaxCorrection, MinCorrection}
                                    << "Correction de l'imprimante~: 90,9~% × 111,1~%";
    }
    void correctionText()
    {
        QFETCH(TPrinterCorrection, correction);
        QFETCH(QString, text);
        QCOMPARE(CorrectionText(correction), Nb(text));
    }
};

QTEST_MAIN(TestPrinterCorrections)
#include "tst_printercorrections.moc"
