#include "app/Translations.h"
#include "platform/FileDialog.h"
#include "tests/ModalDriver.h"
#include "tests/TestFiles.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Qt's own dialogs in French once the program has installed Qt's translations:
// the save dialog, its overwrite prompt and the standard buttons.
class TestTranslations : public QObject {
    Q_OBJECT

    static QStringList buttonTexts(const QMessageBox *box)
    {
        QStringList texts;
        for (const QAbstractButton *button : box->buttons())
            texts << button->text();
        texts.sort();
        return texts;
    }

private slots:
    void initTestCase() { QVERIFY(InstallQtTranslations(*qApp)); }

    void standardButtonsAreFrench_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("OK, Annuler") << int(QMessageBox::Ok | QMessageBox::Cancel)
                                     << QStringList{"OK", "Annuler"};
        QTest::newRow("Oui, Non") << int(QMessageBox::Yes | QMessageBox::No) << QStringList{"&Oui", "&Non"};
        QTest::newRow("Enregistrer, Fermer")
            << int(QMessageBox::Save | QMessageBox::Close) << QStringList{"Enregistrer", "Fermer"};
    }
    void standardButtonsAreFrench()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, texts);
        QMessageBox box(QMessageBox::Question, "t", "q", QMessageBox::StandardButtons(buttons));
        texts.sort();
        QCOMPARE(buttonTexts(&box), texts);
    }

    // The save dialog of the exports and of "Sauver sous...", then the prompt
    // it shows before replacing a file, answered "Non".
    void saveDialogAndOverwritePromptAreFrench()
    {
        QTemporaryDir dir;
        const QString existing = dir.filePath("gateau.bmp");
        WriteFileBytes(existing, "BM");
        TFileDialog dialog(TFileDialog::Kind::Save);
        dialog.OverwritePrompt = true;
        dialog.DefaultExt = "bmp";
        dialog.Filter = "Bitmap (*.bmp)|*.bmp";
        dialog.FileName = existing;

        QStringList seen;
        QString prompt;
        QStringList promptButtons;
        OnNextModal([&](QWidget *modal) {
            auto *fileDialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(fileDialog);
            auto *box = fileDialog->findChild<QDialogButtonBox *>("buttonBox");
            QVERIFY(box);
            for (QAbstractButton *button : box->buttons())
                seen << button->text();
            seen << fileDialog->findChild<QLabel *>("fileNameLabel")->text()
                 << fileDialog->findChild<QLabel *>("fileTypeLabel")->text()
                 << fileDialog->findChild<QLabel *>("lookInLabel")->text();
            OnNextModal([&](QWidget *question) {
                auto *box = qobject_cast<QMessageBox *>(question);
                QVERIFY(box);
                prompt = box->text();
                promptButtons = buttonTexts(box);
                QTest::keyClick(question, Qt::Key_Escape); // "Non": back to the dialog
                QTimer::singleShot(100, modal, [modal] { QTest::keyClick(modal, Qt::Key_Escape); });
            });
            auto *edit = fileDialog->findChild<QLineEdit *>("fileNameEdit");
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QVERIFY(!dialog.Execute(nullptr));
        QCOMPARE(seen, QStringList({"&Enregistrer", "Annuler",
                                    "&Nom de fichier :", "Fichiers de type :", "Voir dans :"}));
        QCOMPARE(prompt, QStringLiteral("Le fichier gateau.bmp existe déjà\nVoulez-vous l'écraser ?"));
        QCOMPARE(promptButtons, QStringList({"&Non", "&Oui"}));
        QCOMPARE(ReadFileBytes(existing), QByteArray("BM"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
