#include "app/MainWindow.h"
#include "app/Project.h"
#include "app/TemplateDialog.h"
#include "chart/Series.h"
#include "controls/SpinEdit.h"
#include "tests/ModalDriver.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

// "Imprimer le gabarit..." in the main window: its place, its shortcut, the
// dialog it opens on the project's pie, the settings it hands back, and the
// file names the exports propose.
class TestTemplateCommand : public QObject {
    Q_OBJECT
    std::unique_ptr<TfmMain> window;

    static void clickClose(QWidget *modal)
    {
        for (QPushButton *b : modal->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Fermer")) {
                b->click();
                return;
            }
        QFAIL("no button Fermer");
    }

private slots:
    void init()
    {
        window = std::make_unique<TfmMain>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void afterTheMetafileExport()
    {
        const QList<QAction *> items = window->mnuFiles->actions();
        const qsizetype at = items.indexOf(window->ActChartExportAsMetafile);
        QVERIFY(at >= 0);
        QCOMPARE(items.value(at + 1), window->ActFilePrintTemplate);
        QCOMPARE(window->ActFilePrintTemplate->text(), QStringLiteral("Imprimer le gabarit..."));
        QCOMPARE(window->ActFilePrintTemplate->shortcut(), QKeySequence(QKeySequence::Print));
        QVERIFY(window->ActFilePrintTemplate->isEnabled());
    }

    // The shortcut opens the dialog on the pie of the main window's fields;
    // closing it gives its settings to the project, a change marking it modified.
    void shortcutOpensTheDialogOnThePie()
    {
        window->seChartPartsCount->SetValue(12);
        window->seChartRotationAngle->SetValue(30);
        window->Project->SetModified(false);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        bool seen = false;
        OnNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<TTemplateDialog *>(modal);
            QVERIFY(dialog);
            seen = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Gabarit à taille réelle"));
            QCOMPARE(dialog->Plan().Parts(), 12);
            QCOMPARE(dialog->Plan().StartAngle(), 30);
            QCOMPARE(dialog->Settings(), window->Project->TemplateSettings());
            auto *diameter = dialog->findChild<QLineEdit *>(QStringLiteral("diameter"));
            diameter->setText(QStringLiteral("18"));
            emit diameter->editingFinished();
            clickClose(modal);
        });
        QTest::keySequence(window.get(), QKeySequence::Print);
        QTRY_VERIFY(seen);
        QCOMPARE(window->Project->TemplateSettings().Plan.Diameter, 180.0);
        QVERIFY(window->Project->Modified());
    }

    // "Appliquer" of the servings planner: a wedge plan's count goes to the
    // field, both pies and the project, modified, before the dialog closes;
    // a ring plan leaves the part count alone.
    void plannerSetsThePartCount_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("parts"); // the main window's after "Appliquer"
        QTest::addColumn<bool>("modified");
        QTest::newRow("15 cm wedding") << "15" << int(TPortionPreset::Wedding) << 12 << 14 << true;
        QTest::newRow("15 cm party") << "15" << int(TPortionPreset::Party) << 12 << 9 << true;
        QTest::newRow("15 cm generous") << "15" << int(TPortionPreset::Generous) << 12 << 5 << true;
        QTest::newRow("15 cm, the count it has") << "15" << int(TPortionPreset::Wedding) << 14 << 14 << false;
        QTest::newRow("40 cm wedding, rings") << "40" << int(TPortionPreset::Wedding) << 12 << 12 << false;
    }
    void plannerSetsThePartCount()
    {
        QFETCH(QString, diameter);
        QFETCH(int, preset);
        QFETCH(int, before);
        QFETCH(int, parts);
        QFETCH(bool, modified);
        window->seChartPartsCount->SetValue(before);
        window->Project->SetModified(false);
        bool seen = false;
        OnNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<TTemplateDialog *>(modal);
            QVERIFY(dialog);
            seen = true;
            auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("diameter"));
            field->setText(diameter);
            emit field->editingFinished();
            auto *presets = dialog->findChild<QComboBox *>(QStringLiteral("portionPreset"));
            presets->setCurrentIndex(presets->findData(preset));
            dialog->findChild<QPushButton *>(QStringLiteral("applyPlanner"))->click();
            QCOMPARE(window->seChartPartsCount->Value(), parts);
            QCOMPARE(window->Project->PartsCount(), parts);
            QCOMPARE(window->Series1->Count(), parts);
            QCOMPARE(window->PieSeries1->Count(), parts);
            QCOMPARE(window->Project->Modified(), modified);
            if (dialog->Plan().Layout() == TPlanLayout::Wedges)
                QCOMPARE(dialog->Plan().Parts(), parts);
            clickClose(modal);
        });
        window->ActFilePrintTemplate->trigger();
        QTRY_VERIFY(seen);
        QCOMPARE(window->Project->PartsCount(), parts);
        QCOMPARE(window->Project->TemplateSettings().Portion, TPortionPreset(preset));
        QVERIFY(window->Project->Modified());
    }

    void closingUnchangedLeavesTheProjectUnmodified()
    {
        window->Project->SetModified(false);
        OnNextModal([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        window->ActFilePrintTemplate->trigger();
        QVERIFY(!window->Project->Modified());
        QCOMPARE(window->Project->TemplateSettings(), TTemplateSettings());
    }

    void exportDialogProposesTheName()
    {
        TTemplateDialog dialog;
        dialog.SetProjectFileName(QDir::temp().filePath(QStringLiteral("gateau.dat")));
        QString proposed;
        OnNextModal([&](QWidget *modal) {
            auto *files = qobject_cast<QFileDialog *>(modal);
            QVERIFY(files);
            proposed = QDir(files->directory())
                           .filePath(files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text());
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Exporter PDF..."))
                b->click();
        QCOMPARE(proposed, QDir::temp().filePath(QStringLiteral("gateau.pdf")));
    }
};

QTEST_MAIN(TestTemplateCommand)
#include "tst_templatecommand.moc"
