#include "app/TemplateDialog.h"
#include "app/TemplatePreview.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Types text into the diameter field and leaves it, as a person would.
void TypeDiameter(TTemplateDialog &dialog, const QString &text)
{
    auto *field = dialog.findChild<QLineEdit *>("diameter");
    field->setText(text);
    emit field->editingFinished();
}

QString Field(TTemplateDialog &dialog)
{
    return dialog.findChild<QLineEdit *>("diameter")->text();
}

} // namespace

class TestTemplateDialog : public QObject {
    Q_OBJECT
private slots:
    void buildsWithItsButtons()
    {
        TTemplateDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Gabarit à taille réelle"));
        QStringList texts;
        for (const QPushButton *b : dialog.findChildren<QPushButton *>())
            texts << b->text();
        QCOMPARE(texts, QStringList({"Appliquer", "Aperçu...", "Imprimer...", "Exporter PDF...",
                                     "Exporter SVG...", "Exporter DXF...", "Fermer"}));
        // The defaults: 24 cm, cuts only, centre mark on.
        QCOMPARE(Field(dialog), "24");
        QCOMPARE(dialog.Settings().Plan, TPlanSettings());
        QCOMPARE(dialog.Settings().Plan.Diameter, 240.0);
        QVERIFY(dialog.Settings().Plan.CentreMark);
        QVERIFY(!dialog.Settings().Plan.Numbers);
    }

    void pieFromOutside()
    {
        TTemplateDialog dialog;
        dialog.SetPie(12, 90);
        QCOMPARE(dialog.Plan().Parts(), 12);
        QCOMPARE(dialog.Plan().StartAngle(), 90);
        QVERIFY(dialog.Message().contains(QStringLiteral("12 parts depuis 90°")));
        dialog.SetPie(5000, -90);
        QCOMPARE(dialog.Plan().Parts(), 1000);
        QCOMPARE(dialog.Plan().StartAngle(), 270);
    }

    void diameterEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("kept");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("in cm") << "30" << 300.0 << "30" << QString();
        QTest::newRow("decimal comma") << "24,5" << 245.0 << "24,5" << QString();
        QTest::newRow("other unit") << "150 mm" << 150.0 << "15" << QString();
        QTest::newRow("zero") << "0" << 10.0 << "1"
                              << QStringLiteral("Diamètre ramené à 1\u00A0cm (de 1\u00A0cm à 200\u00A0cm).");
        QTest::newRow("negative") << "-5" << 10.0 << "1"
                                  << QStringLiteral(
                                         "Diamètre ramené à 1\u00A0cm (de 1\u00A0cm à 200\u00A0cm).");
        QTest::newRow("too large") << "5000 mm" << 2000.0 << "200"
                                   << QStringLiteral(
                                          "Diamètre ramené à 200\u00A0cm (de 1\u00A0cm à 200\u00A0cm).");
        QTest::newRow("letters") << "abc" << 240.0 << "24" << LengthNotUnderstood("abc");
        QTest::newRow("empty") << "" << 240.0 << "24" << LengthNotUnderstood("");
    }
    void diameterEntry()
    {
        QFETCH(QString, typed);
        QFETCH(double, kept);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        TTemplateDialog dialog;
        TypeDiameter(dialog, typed);
        QCOMPARE(dialog.Settings().Plan.Diameter, kept);
        QCOMPARE(Field(dialog), shown);
        if (message.isEmpty())
            QVERIFY(!dialog.Message().contains(QStringLiteral("ramené")));
        else
            QVERIFY2(dialog.Message().startsWith(message), qPrintable(dialog.Message()));
    }

    void unitChangeShowsTheSameLength()
    {
        TTemplateDialog dialog;
        auto *unit = dialog.findChild<QComboBox *>("unit");
        unit->setCurrentIndex(unit->findData(int(TLengthUnit::Inch)));
        QCOMPARE(Field(dialog), "9,45");
        QCOMPARE(dialog.Settings().Plan.Diameter, 240.0);
        TypeDiameter(dialog, "10");
        QCOMPARE(dialog.Settings().Plan.Diameter, 254.0);
    }

    void settingsRoundTrip()
    {
        TTemplateSettings settings;
        settings.Plan.Diameter = 5000;
        settings.Plan.Numbers = true;
        settings.Plan.CentreCircle = 12;
        settings.Page.PageSize = QPageSize(QPageSize::A3);
        settings.Page.CircumferenceStrip = true;
        TTemplateDialog dialog;
        dialog.SetSettings(settings);
        QCOMPARE(dialog.Settings().Plan.Diameter, 2000.0);
        QCOMPARE(dialog.Settings().Plan.CentreCircle, 12.0);
        QVERIFY(dialog.Settings().Plan.Numbers);
        QCOMPARE(dialog.Settings().Page.PageSize.id(), QPageSize::A3);
        QVERIFY(dialog.Settings().Page.CircumferenceStrip);
        QCOMPARE(dialog.findChild<QComboBox *>("paper")->currentText(), "A3");
    }

    // The preview paints the outline across its middle, and a cut from the
    // centre towards 3 o'clock (start angle 0).
    void previewPaints()
    {
        TTemplateDialog dialog;
        dialog.SetPie(4, 0);
        auto *preview = dialog.findChild<TTemplatePreview *>("preview");
        preview->resize(200, 200);
        const QImage image = preview->grab().toImage();
        const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 160; };
        int row = 0, column = 0;
        for (int x = 0; x < image.width(); ++x)
            row += dark(x, image.height() / 2 + 20) ? 1 : 0;
        for (int y = 0; y < image.height(); ++y)
            column += dark(image.width() * 3 / 4, y) ? 1 : 0;
        QVERIFY(row >= 2);                                         // the outline's two sides
        QVERIFY(column >= 1);                                      // the cut towards 3 o'clock
        QVERIFY(!dark(image.width() * 3 / 4, image.height() / 4)); // inside a portion
    }
};

QTEST_MAIN(TestTemplateDialog)
#include "tst_templatedialog.moc"
