#include "app/PlanTexts.h"
#include "app/TemplateDialog.h"
#include "app/TemplatePreview.h"
#include "plan/SettingsSchema.h"
#include "tests/ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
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

// Types text into a named field and leaves it.
void Type(TTemplateDialog &dialog, const char *name, const QString &text)
{
    auto *field = dialog.findChild<QLineEdit *>(name);
    QVERIFY(field);
    field->setText(text);
    emit field->editingFinished();
}

QPushButton *Button(TTemplateDialog &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

void Choose(TTemplateDialog &dialog, const char *combo, int data)
{
    auto *box = dialog.findChild<QComboBox *>(combo);
    box->setCurrentIndex(box->findData(data));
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
        QCOMPARE(texts, QStringList({"Vérifier la calibration...", "Appliquer", "Proposer",
                                     "Ajouter un étage", "Retirer", "Proposer", "Aperçu...", "Imprimer...",
                                     "Exporter PDF...", "Exporter SVG...", "Exporter DXF...", "Fermer"}));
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
        QCOMPARE(dialog.Plan().StartAngle(), 0);
    }

    void diameterEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("kept");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("in cm") << "30" << 300.0 << "30" << QString();
        QTest::newRow("decimal comma") << "24,5" << 245.0 << "24,5" << QString();
        QTest::newRow("other unit, which the plan takes") << "150 mm" << 150.0 << "150" << QString();
        QTest::newRow("zero") << "0" << 10.0 << "1"
                              << QStringLiteral("Diamètre ramené à 1\u00A0cm (de 1\u00A0cm à 200\u00A0cm).");
        QTest::newRow("negative") << "-5" << 10.0 << "1"
                                  << QStringLiteral(
                                         "Diamètre ramené à 1\u00A0cm (de 1\u00A0cm à 200\u00A0cm).");
        QTest::newRow("too large") << "5000 mm" << 2000.0 << "2000"
                                   << QStringLiteral(
                                          "Diamètre ramené à 2000\u00A0mm (de 10\u00A0mm à 2000\u00A0mm).");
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

    // Ring and portion widths typed in the plan's unit: clamped with a
    // French message, letters refused with the length message.
    void ringWidthsEntry_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("ring");
        QTest::addColumn<double>("portion");
        QTest::addColumn<QString>("message");
        const QString nb = QStringLiteral("\u00A0");
        QTest::newRow("ring 6 cm") << "ringWidth"
                                   << "6" << 60.0 << 25.0 << QString();
        QTest::newRow("ring 0") << "ringWidth"
                                << "0" << 10.0 << 25.0
                                << "Largeur d'anneau ramenée à 1" + nb + "cm (de 1" + nb + "cm à 12" + nb +
                                       "cm).";
        QTest::newRow("ring wider than the radius")
            << "ringWidth"
            << "20" << 120.0 << 25.0
            << "Largeur d'anneau ramenée à 12" + nb + "cm (de 1" + nb + "cm à 12" + nb + "cm).";
        QTest::newRow("ring letters") << "ringWidth"
                                      << "abc" << 50.0 << 25.0 << LengthNotUnderstood("abc");
        QTest::newRow("portion 30 mm") << "portionWidth"
                                       << "30 mm" << 50.0 << 30.0 << QString();
        QTest::newRow("portion larger than the cake")
            << "portionWidth"
            << "50" << 50.0 << 240.0
            << "Largeur de part ramenée à 24" + nb + "cm (de 1" + nb + "cm à 24" + nb + "cm).";
        QTest::newRow("portion letters") << "portionWidth"
                                         << "large" << 50.0 << 25.0 << LengthNotUnderstood("large");
    }
    void ringWidthsEntry()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, ring);
        QFETCH(double, portion);
        QFETCH(QString, message);
        TTemplateDialog dialog;
        Choose(dialog, "layout", int(TPlanLayout::Rings));
        QVERIFY(dialog.findChild<QLineEdit *>("ringWidth")->isEnabled());
        Type(dialog, qPrintable(field), typed);
        QCOMPARE(dialog.Settings().Plan.RingWidth, ring);
        QCOMPARE(dialog.Settings().Plan.PortionWidth, portion);
        QVERIFY(dialog.Plan().Parts() >= 1);
        if (message.isEmpty())
            QVERIFY(!dialog.Message().contains(QStringLiteral("ramenée")));
        else
            QVERIFY2(dialog.Message().startsWith(message), qPrintable(dialog.Message()));
    }

    // "Appliquer": up to 20 cm a wedge plan whose part count goes to the
    // main window, beyond it numbered rings of the portion's size.
    void plannerApplies_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("signalled");
        QTest::newRow("15 cm party") << "15" << int(TPortionPreset::Party) << int(TPlanLayout::Wedges) << 9
                                     << 9;
        QTest::newRow("40 cm wedding")
            << "40" << int(TPortionPreset::Wedding) << int(TPlanLayout::Rings) << 100 << -1;
        QTest::newRow("30 cm generous")
            << "30" << int(TPortionPreset::Generous) << int(TPlanLayout::Rings) << 19 << -1;
    }
    void plannerApplies()
    {
        QFETCH(QString, diameter);
        QFETCH(int, preset);
        QFETCH(int, layout);
        QFETCH(int, parts);
        QFETCH(int, signalled);
        TTemplateDialog dialog;
        dialog.SetPie(8, 0);
        QSignalSpy spy(&dialog, &TTemplateDialog::partsCountApplied);
        TypeDiameter(dialog, diameter);
        Choose(dialog, "portionPreset", preset);
        QCOMPARE(dialog.Settings().Portion, TPortionPreset(preset));
        QVERIFY(dialog.findChild<QLabel *>("proposal")->text().contains(QString::number(parts)));
        QCOMPARE(dialog.Plan().Parts(), 8); // nothing changes before "Appliquer"
        dialog.findChild<QPushButton *>("applyPlanner")->click();
        QCOMPARE(int(dialog.Plan().Layout()), layout);
        QCOMPARE(dialog.Plan().Parts(), parts);
        QCOMPARE(spy.size(), signalled > 0 ? 1 : 0);
        if (signalled > 0)
            QCOMPARE(spy.front().front().toInt(), signalled);
        QVERIFY2(dialog.Servings().endsWith(QStringLiteral("Total : %1 parts").arg(parts)),
                 qPrintable(dialog.Servings()));
        QCOMPARE(dialog.Servings(), PlanSummaryLines(dialog.Plan()).join('\n'));
        QCOMPARE(dialog.findChild<QComboBox *>("layout")->currentData().toInt(), layout);
        // Rings are numbered; wedges keep the numbers off.
        QCOMPARE(dialog.Plan().Settings().Numbers, layout == int(TPlanLayout::Rings));
    }

    void customPortion()
    {
        TTemplateDialog dialog;
        auto *length = dialog.findChild<QLineEdit *>("customLength");
        QVERIFY(!length->isEnabled());
        QCOMPARE(length->text(), "5");
        Choose(dialog, "portionPreset", int(TPortionPreset::Custom));
        QVERIFY(length->isEnabled());
        Type(dialog, "customLength", "6");
        Type(dialog, "customWidth", "30 mm");
        QCOMPARE(dialog.Settings().CustomPortion, (TPortionSize{60, 30}));
        Type(dialog, "customWidth", "x");
        QVERIFY(dialog.Message().startsWith(LengthNotUnderstood("x")));
        Type(dialog, "customWidth", "0");
        QCOMPARE(dialog.Settings().CustomPortion.Width, MinPortionLength);
        QVERIFY(dialog.Message().startsWith(QStringLiteral("Portion ramenée à 1\u00A0cm")));
        TypeDiameter(dialog, "30");
        dialog.findChild<QPushButton *>("applyPlanner")->click();
        QCOMPARE(dialog.Settings().Plan.RingWidth, 60.0);
        QCOMPARE(dialog.Settings().Plan.PortionWidth, 10.0);
    }

    void ringSettingsRoundTrip()
    {
        TTemplateSettings settings;
        settings.Plan.Layout = TPlanLayout::Rings;
        settings.Plan.RingWidth = 40;
        settings.Plan.PortionWidth = 30;
        settings.Plan.Stagger = true;
        settings.Portion = TPortionPreset::Custom;
        settings.CustomPortion = {1e6, 20};
        TTemplateDialog dialog;
        dialog.SetSettings(settings);
        TSettingValues clamped;
        clamped.Template = settings;
        ClampSettings(clamped);
        QCOMPARE(dialog.Settings().Plan, clamped.Template.Plan);
        QCOMPARE(dialog.Settings().CustomPortion, (TPortionSize{MaxPortionLength, 20}));
        QVERIFY(dialog.findChild<QCheckBox *>("stagger")->isChecked());
        QCOMPARE(dialog.findChild<QComboBox *>("portionPreset")->currentText(), "Personnalisée");
        QCOMPARE(dialog.findChild<QLineEdit *>("ringWidth")->text(), "4");
        settings.Portion = TPortionPreset(42);
        dialog.SetSettings(settings);
        QCOMPARE(dialog.Settings().Portion, TPortionPreset::Wedding);
    }

    // A paper the list lacks, standard or the project's own size, joins the
    // list and stays the settings' paper when another option changes, and
    // after another paper is chosen it can be chosen again.
    void paperTheListLacks_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("A2") << int(QPageSize::A2) << QSizeF();
        QTest::newRow("300 x 200 mm") << int(QPageSize::Custom) << QSizeF(300, 200);
    }
    void paperTheListLacks()
    {
        QFETCH(int, paper);
        QFETCH(QSizeF, size);
        const QPageSize page = size.isEmpty()
                                   ? QPageSize(QPageSize::PageSizeId(paper))
                                   : QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        TTemplateSettings settings;
        settings.Page.PageSize = page;
        TTemplateDialog dialog;
        dialog.SetSettings(settings);
        auto *papers = dialog.findChild<QComboBox *>("paper");
        QCOMPARE(papers->currentText(), page.name());
        QCOMPARE(papers->count(), 5);
        for (QCheckBox *box : dialog.findChildren<QCheckBox *>())
            if (box->text() == "Bande de circonférence")
                box->setChecked(true);
        QVERIFY(dialog.Settings().Page.CircumferenceStrip);
        QCOMPARE(dialog.Settings().Page.PageSize, page);
        papers->setCurrentIndex(0);
        QCOMPARE(dialog.Settings().Page.PageSize.id(), QPageSize::A4);
        papers->setCurrentIndex(4);
        QCOMPARE(dialog.Settings().Page.PageSize, page);
    }

    // A project's paper that refuses the template joins the list of papers
    // and the message says why; the print preview, printing and the PDF
    // export show the reason in the error box, open no print dialog and
    // write no file.
    void refusedPaper_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("reason");
        QTest::newRow("A8, too small") << int(QPageSize::A8) << 240.0 << "A8"
                                       << "Ce papier (52 × 74 mm) est trop petit pour le gabarit et sa règle "
                                          "de 10 cm\u00A0: il en faut un "
                                          "d'au moins 132 × 75 mm, dans un sens ou dans l'autre.";
        QTest::newRow("2 m on A6, too many pages")
            << int(QPageSize::A6) << 2000.0 << "A6"
            << "Le gabarit demanderait 582 pages sur ce papier\u00A0: choisissez un papier plus grand.";
    }
    void refusedPaper()
    {
        QFETCH(int, paper);
        QFETCH(double, diameter);
        QFETCH(QString, shown);
        QFETCH(QString, reason);
        TTemplateSettings settings;
        settings.Page.PageSize = QPageSize(QPageSize::PageSizeId(paper));
        settings.Plan.Diameter = diameter;
        TTemplateDialog dialog;
        dialog.SetSettings(settings);
        QCOMPARE(dialog.findChild<QComboBox *>("paper")->currentText(), shown);
        QCOMPARE(dialog.Message(), reason);

        const QTemporaryDir dir;
        const QString pdf = dir.filePath("gabarit.pdf");
        const auto errorBox = [](QString *text) {
            return [text](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY(box);
                *text = box->text();
                box->accept();
            };
        };
        for (const QString button : {"Aperçu...", "Imprimer...", "Exporter PDF..."}) {
            QString told;
            if (button == "Exporter PDF...")
                OnNextModal([&](QWidget *modal) {
                    OnNextModal(errorBox(&told));
                    ChooseFile(modal, pdf);
                });
            else
                OnNextModal(errorBox(&told));
            Button(dialog, button)->click();
            QCOMPARE(told, reason);
        }
        QVERIFY(!QFile::exists(pdf));
    }

    // The share list typed: the plan, the table and the servings follow it;
    // a refused list stays in its field with the reason, the plan keeps the
    // last list; the guests propose a list; a ring plan takes none.
    void shares()
    {
        TTemplateDialog dialog;
        dialog.SetPie(8, 0);
        auto *table = dialog.findChild<QTableWidget *>("shareTable");
        QCOMPARE(table->rowCount(), 0);
        Type(dialog, "shares", "Marie 2, 1, 1, 1");
        QCOMPARE(dialog.Settings().Plan.Shares, "Marie 2, 1, 1, 1");
        QCOMPARE(dialog.Plan().Parts(), 4);
        QCOMPARE(dialog.Plan().CutAngle(1), 144.0);
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(0, 0)->text(), "1 Mar");
        QCOMPARE(table->item(0, 1)->text(), "40 %");
        QCOMPARE(table->item(0, 2)->text(), "144°");
        QCOMPARE(table->item(3, 3)->text(), "15,08 cm");
        QCOMPARE(table->item(3, 4)->text(), "90,5 cm²");
        QVERIFY(dialog.Servings().startsWith("Part 1 (Mar) : 40 %, 144°"));
        QVERIFY(dialog.Message().contains("4 parts depuis 0°"));

        Type(dialog, "shares", "50 %, 20 %");
        QCOMPARE(dialog.findChild<QLineEdit *>("shares")->text(), "50 %, 20 %");
        QVERIFY(dialog.Message().contains("Les pourcentages font 70 % au lieu de 100 %."));
        QCOMPARE(dialog.Settings().Plan.Shares, "Marie 2, 1, 1, 1");

        Type(dialog, "guests", "10 adultes, 6 enfants à ½ part");
        dialog.findChild<QPushButton *>("proposeShares")->click();
        QCOMPARE(dialog.findChild<QLineEdit *>("shares")->text(), "adultes 10x1, enfants 6x0.5");
        QCOMPARE(dialog.Plan().Parts(), 16);
        QCOMPARE(table->rowCount(), 16);
        QVERIFY(!dialog.Message().contains("pourcentages"));
        Type(dialog, "guests", "des adultes");
        dialog.findChild<QPushButton *>("proposeShares")->click();
        QVERIFY(dialog.Message().contains("« des adultes » n'est pas une part"));
        QCOMPARE(dialog.Plan().Parts(), 16);

        Choose(dialog, "layout", int(TPlanLayout::Rings));
        QVERIFY(!dialog.findChild<QLineEdit *>("shares")->isEnabled());
        QVERIFY(dialog.Plan().Shares().empty());
        Choose(dialog, "layout", int(TPlanLayout::Wedges));
        Type(dialog, "shares", "");
        QCOMPARE(dialog.Plan().Parts(), 8);
        QCOMPARE(table->rowCount(), 0);
    }

    // The dialog on a 40 cm cake in rings of wedding portions, as a person
    // sees it; the picture goes to TRANCHEL_SCREENSHOT when it is set. The
    // preview crosses the four circles on each side of the centre.
    void ringPlanOnShow()
    {
        TTemplateDialog dialog;
        dialog.SetPie(8, 0);
        TypeDiameter(dialog, "40");
        dialog.findChild<QPushButton *>("applyPlanner")->click();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shot = dialog.grab().toImage();
        if (const QByteArray path = qgetenv("TRANCHEL_SCREENSHOT"); !path.isEmpty())
            QVERIFY(shot.save(QString::fromLocal8Bit(path)));
        QVERIFY(dialog.findChild<QLabel *>("servings")->isVisible());
        QVERIFY(dialog.Servings().startsWith(QStringLiteral("Anneau 1, de 20 à 15")));
        auto *preview = dialog.findChild<TTemplatePreview *>("preview");
        const QImage image = preview->grab().toImage();
        const int y = image.height() / 2 + 3; // clear of the centre mark's stroke
        int crossings = 0;
        bool inside = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool dark = qGray(image.pixel(x, y)) < 160;
            crossings += dark && !inside;
            inside = dark;
        }
        QVERIFY2(crossings >= 8, qPrintable(QString::number(crossings)));
    }

    // A cake of another shape: its dimensions instead of the diameter, the
    // round cake's layout fields off, the plan cut in the planner's portion
    // and its rows or bands in the servings; settings kept.
    void shapedCake_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("servings"); // the first line's start
        QTest::addColumn<int>("parts");
        QTest::newRow("sheet 12 x 18 in") << int(TCakeShape::Rectangle) << "18 in"
                                          << "12in"
                                          << "Rangée 1 : 18 parts de 5,08 × 2,54" << 108;
        QTest::newRow("square 20") << int(TCakeShape::Square) << "20"
                                   << ""
                                   << "Rangée 1 : 8 parts" << 32;
        QTest::newRow("hexagon 30") << int(TCakeShape::Hexagon) << "30"
                                    << ""
                                    << "Bande 1, de 15 à 10\u00a0cm du centre : " << 0;
        QTest::newRow("oval 30 x 20") << int(TCakeShape::Oval) << "300 mm"
                                      << "20"
                                      << "Rangée 1 : " << 0;
    }
    void shapedCake()
    {
        QFETCH(int, shape);
        QFETCH(QString, length);
        QFETCH(QString, width);
        QFETCH(QString, servings);
        QFETCH(int, parts);
        TTemplateDialog dialog;
        dialog.SetPie(8, 30);
        Choose(dialog, "shape", shape);
        QVERIFY(!dialog.findChild<QLineEdit *>("diameter")->isEnabled());
        QVERIFY(!dialog.findChild<QComboBox *>("layout")->isEnabled());
        QVERIFY(dialog.findChild<QLineEdit *>("length")->isEnabled());
        const bool sides = shape == int(TCakeShape::Rectangle) || shape == int(TCakeShape::Oval);
        QCOMPARE(dialog.findChild<QLineEdit *>("width")->isEnabled(), sides);
        if (sides && shape == int(TCakeShape::Rectangle)) {
            Choose(dialog, "portionPreset", int(TPortionPreset::Custom));
            Type(dialog, "customLength", "2 in");
            Type(dialog, "customWidth", "1 in");
        }
        Type(dialog, "length", length);
        if (sides)
            Type(dialog, "width", width);
        const TCuttingPlan plan = dialog.Plan();
        QCOMPARE(plan.Shape(), TCakeShape(shape));
        QCOMPARE(plan.StartAngle(), 0);
        QVERIFY2(dialog.Servings().startsWith(servings), qPrintable(dialog.Servings()));
        if (parts)
            QCOMPARE(plan.Parts(), parts);
        QVERIFY(dialog.Servings().endsWith(QString("Total : %1 parts").arg(plan.Parts())));
        QVERIFY2(dialog.Message().startsWith(QString("%1 parts, ").arg(plan.Parts())),
                 qPrintable(dialog.Message()));
        const TTemplateSettings settings = dialog.Settings();
        TTemplateDialog again;
        again.SetSettings(settings);
        QCOMPARE(again.Settings(), settings);
        QCOMPARE(again.Plan().Parts(), plan.Parts());
        // The screen with the dialog of a sheet cake, taken by ImageMagick's
        // import when asked for.
        if (const QByteArray path = qgetenv("TRANCHEL_SHAPE_SCREENSHOT");
            !path.isEmpty() && shape == int(TCakeShape::Rectangle)) {
            TTemplateSettings numbered = dialog.Settings();
            numbered.Plan.Numbers = true;
            dialog.SetSettings(numbered);
            dialog.resize(1150, 720);
            dialog.move(0, 0);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTest::qWait(300);
            QCOMPARE(QProcess::execute("import", {"-window", "root", QString::fromLocal8Bit(path)}), 0);
        }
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
