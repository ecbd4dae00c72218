#include "app/MainWindow.h"
#include "app/Project.h"
#include "app/TemplateDialog.h"
#include "controls/SpinEdit.h"
#include "tests/ModalDriver.h"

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
