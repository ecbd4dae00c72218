// The template dialog's tiered cake section: tiers added, resized and
// removed, a stack that is no stack refused, the planner's proposals
// chosen, and the dialog keeping what the box tells it.
#include "app/TemplateDialog.h"
#include "app/TierBox.h"
#include "app/TierExport.h"
#include "app/TierTexts.h"
#include "plan/ServingsPlanner.h"
#include "plan/TierPages.h"
#include "plan/Tiers.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(TTemplateSettings)

class TestTierBox : public QObject {
    Q_OBJECT

private slots:
    // With a stack the dialog's preview and servings are the stack's: all
    // tiers side by side at true size, one block per tier and the total.
    void dialogShowsTheStack()
    {
        TTemplateDialog dialog;
        TTemplateSettings settings;
        settings.Tiers = *ReadTiers(QStringLiteral("25,20,15cm"), TLengthUnit::Centimetre);
        dialog.SetSettings(settings);
        const TStackPlan stack = PlanStack(settings.Plan, settings.Tiers,
                                           PresetSize(settings.Portion, settings.CustomPortion), false);
        QCOMPARE(dialog.Servings(), StackPlanLines(stack).join(u'\n'));
        const QRectF bounds = StackDrawing(stack).Bounds;
        QVERIFY(bounds.width() > 250 + 200 + 150);
        QVERIFY(bounds.height() > 250 && bounds.height() < 251);
    }

    // The dialog's exports of a stack: one SVG or DXF per tier, a PDF with
    // the summary page first; nothing for a single cake.
    void tieredFiles_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("svg") << int(TExportFormat::Svg) << QStringList{"g-1.svg", "g-2.svg", "g-3.svg"};
        QTest::newRow("dxf") << int(TExportFormat::Dxf) << QStringList{"g-1.dxf", "g-2.dxf", "g-3.dxf"};
        QTest::newRow("pdf") << int(TExportFormat::Pdf) << QStringList{"g.pdf"};
    }
    void tieredFiles()
    {
        QFETCH(int, format);
        QFETCH(QStringList, files);
        QTemporaryDir dir;
        const QString name = dir.filePath("g." + files.first().section(u'.', -1));
        TTemplateSettings single;
        QVERIFY(
            !WriteTieredFile(name, TExportFormat(format), single, PresetSize(TPortionPreset::Wedding, {})));
        QVERIFY(QDir(dir.path()).isEmpty());
        TTemplateSettings stack;
        stack.Tiers = *ReadTiers(QStringLiteral("25,20,15cm"), TLengthUnit::Centimetre);
        QVERIFY(WriteTieredFile(name, TExportFormat(format), stack, PresetSize(TPortionPreset::Wedding, {})));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
        if (format == int(TExportFormat::Pdf)) {
            // The summary, then at least a page per tier.
            QProcess info;
            info.start("pdfinfo", {name});
            QVERIFY(info.waitForFinished(30000));
            const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
            QVERIFY(pages.match(info.readAllStandardOutput()).captured(1).toInt() >= 4);
        }
    }

    // Each press of "Ajouter un étage" puts a tier 5 cm smaller on top;
    // "Retirer" takes the chosen one off.
    void addAndRemove()
    {
        TTierBox box;
        box.ShowSettings({});
        QSignalSpy told(&box, &TTierBox::settingsChanged);
        auto *add = box.findChild<QPushButton *>("addTier");
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(told.size(), 3);
        TTemplateSettings last = told.last().first().value<TTemplateSettings>();
        QCOMPARE(last.Tiers.size(), size_t(3));
        QCOMPARE(last.Tiers[0].Length, 200.0);
        QCOMPARE(last.Tiers[2].Length, 100.0);
        auto *table = box.findChild<QTableWidget *>("tiers");
        QCOMPARE(table->rowCount(), 3);
        table->setCurrentCell(1, 1);
        QTest::mouseClick(box.findChild<QPushButton *>("removeTier"), Qt::LeftButton);
        last = told.last().first().value<TTemplateSettings>();
        QCOMPARE(last.Tiers.size(), size_t(2));
        QCOMPARE(last.Tiers[1].Length, 100.0);
        QVERIFY(box.findChild<QLabel *>("tierNote")->text().startsWith("Total : "));
    }

    // A size typed in the plan's unit; a tier as large as the one under it
    // is refused in the note and not told.
    void typedSizes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("kept");
        QTest::newRow("smaller") << "12" << true;
        QTest::newRow("as large as the bottom") << "25" << false;
        QTest::newRow("not a length") << "grand" << false;
    }
    void typedSizes()
    {
        QFETCH(QString, typed);
        QFETCH(bool, kept);
        TTemplateSettings settings;
        settings.Tiers = {{TCakeShape::Round, 250, 250}, {TCakeShape::Round, 150, 150}};
        TTierBox box;
        box.ShowSettings(settings);
        QSignalSpy told(&box, &TTierBox::settingsChanged);
        box.findChild<QTableWidget *>("tiers")->item(1, 1)->setText(typed);
        QCOMPARE(told.size(), kept ? 1 : 0);
        if (kept)
            QCOMPARE(told.last().first().value<TTemplateSettings>().Tiers[1].Length, typed.toDouble() * 10);
        else
            QVERIFY(!box.findChild<QLabel *>("tierNote")->text().startsWith("Total"));
    }

    // The planner's proposals for the guests, the reserve and the kept top;
    // a double click chooses one as the stack.
    void proposals()
    {
        TTemplateSettings settings;
        TTierBox box;
        box.ShowSettings(settings);
        box.findChild<QSpinBox *>("tierGuests")->setValue(120);
        box.findChild<QSpinBox *>("reserve")->setValue(10);
        box.findChild<QCheckBox *>("keepTop")->setChecked(true);
        QTest::mouseClick(box.findChild<QPushButton *>("proposeTiers"), Qt::LeftButton);
        auto *list = box.findChild<QListWidget *>("proposals");
        const std::vector<TStackProposal> proposals =
            ProposeStacks({120, 10, PresetSize(settings.Portion), settings.Plan, true});
        QCOMPARE(list->count(), int(proposals.size()));
        QCOMPARE(list->item(0)->text(), ProposalLine(proposals[0], settings.Plan));
        QSignalSpy told(&box, &TTierBox::settingsChanged);
        emit list->itemDoubleClicked(list->item(1));
        QCOMPARE(told.size(), 1);
        const TTemplateSettings chosen = told.last().first().value<TTemplateSettings>();
        QCOMPARE(chosen.Tiers, proposals[1].Tiers);
        QVERIFY(chosen.KeepTop);
        QCOMPARE(chosen.Guests, 120);
        QCOMPARE(chosen.Reserve, 10);
    }

    // The dialog keeps the box's stack in its settings; the screen with a
    // three-tier stack and its proposals, taken by ImageMagick's import when
    // asked for.
    void dialogKeepsStack()
    {
        TTemplateDialog dialog;
        TTemplateSettings settings;
        settings.Tiers = {
            {TCakeShape::Round, 250, 250}, {TCakeShape::Round, 200, 200}, {TCakeShape::Round, 150, 150}};
        settings.Guests = 60;
        dialog.SetSettings(settings);
        auto *box = dialog.findChild<TTierBox *>();
        QVERIFY(box);
        QCOMPARE(box->findChild<QTableWidget *>("tiers")->rowCount(), 3);
        box->findChild<QCheckBox *>("keepTop")->setChecked(true);
        QVERIFY(dialog.Settings().KeepTop);
        QCOMPARE(dialog.Settings().Tiers, settings.Tiers);
        if (const QByteArray path = qgetenv("TRANCHEL_TIERS_SCREENSHOT"); !path.isEmpty()) {
            QTest::mouseClick(box->findChild<QPushButton *>("proposeTiers"), Qt::LeftButton);
            dialog.resize(1150, 1000);
            dialog.move(0, 0);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTest::qWait(300);
            QCOMPARE(QProcess::execute("import", {"-window", "root", QString::fromLocal8Bit(path)}), 0);
        }
    }
};

QTEST_MAIN(TestTierBox)
#include "tst_tierbox.moc"
