#include "app/MainWindow.h"
#include "app/Project.h"
#include "chart/Series.h"
#include "controls/SpinEdit.h"
#include "tests/ModalDriver.h"
#include "tests/TestFiles.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <unistd.h>

// The project file and the file commands, driven through the real dialogs and
// message boxes; the close sequence with its save prompt and the window-size
// preferences it writes.
// Receives the URLs handed to the desktop instead of opening them.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls;
public slots:
    void Open(const QUrl &url) { Urls << url; }
};

class TestCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<TfmMain> window;
    std::unique_ptr<QTemporaryDir> dir;

    QString path(const QString &name) const { return dir->filePath(name); }

    // Types a name into the file dialog on screen and accepts it.
    static void chooseFile(QWidget *modal, const QString &fileName)
    {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(fileName);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    static void cancelDialog(QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); }
    // Clicks the message box button whose text is given.
    static void clickButton(QWidget *modal, const QString &text)
    {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        for (QAbstractButton *button : box->buttons())
            if (button->text() == text) {
                button->click();
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no button ") + text));
    }

    void newWindow()
    {
        window = std::make_unique<TfmMain>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void modify()
    {
        window->seChartRotationAngle->SetValue(window->seChartRotationAngle->Value() + 1);
        QVERIFY(window->Project->Modified());
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QFile::remove(QCoreApplication::applicationFilePath() + QStringLiteral(".ini"));
        newWindow();
        // Preferences go to the temporary folder, not beside the test program.
        window->PrefsFileName = path(QStringLiteral("tranchel.ini"));
    }
    void cleanup()
    {
        window.reset();
        dir.reset();
    }

    void saveAsRoundTrip()
    {
        window->seChartPartsCount->SetValue(12);
        window->seChartRotationAngle->SetValue(45);
        const QString file = path(QStringLiteral("gateau"));
        OnNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Fichier projet (*.dat)")});
            QCOMPARE(dialog->defaultSuffix(), QStringLiteral("dat"));
            QCOMPARE(QDir(dialog->directory()).absolutePath(), QDir(window->AppDir).absolutePath());
            chooseFile(modal, file);
        });
        window->ActFileSaveAs->trigger();
        // The default extension is appended to a name typed without one.
        const QString saved = file + QStringLiteral(".dat");
        QCOMPARE(ReadFileBytes(saved),
                 QByteArray("[CircleValues]\nPartsCount=12\nRotationAngle=45\n"
                            "[Template]\nDiameter=240\nUnit=cm\nNumbers=0\nCentreMark=1\n"
                            "CentreCircle=0\nPaper=A4\nStrip=0\n"));
        QCOMPARE(window->Project->FileName(), saved);
        QVERIFY(!window->Project->Modified());

        window->seChartPartsCount->SetValue(3);
        window->seChartRotationAngle->SetValue(7);
        OnNextModal([&](QWidget *modal) { chooseFile(modal, saved); });
        window->actFileOpen->trigger();
        QCOMPARE(window->seChartPartsCount->Value(), 12);
        QCOMPARE(window->seChartRotationAngle->Value(), 45);
        QCOMPARE(window->Series1->Count(), 12);
        QCOMPARE(window->PieSeries1->RotationAngle(), 45);
        QVERIFY(!window->Project->Modified());
    }

    void saveKeepsOtherSections()
    {
        const QString file = path(QStringLiteral("autre.dat"));
        WriteFileBytes(file, "; notes\n[Autre]\nCle=1\n[circlevalues]\npartscount=4\nExtra=x\n");
        window->Project->Load(file);
        window->seChartPartsCount->SetValue(6);
        window->ActFileSave->trigger();
        QCOMPARE(ReadFileBytes(file),
                 QByteArray("; notes\n[Autre]\nCle=1\n[circlevalues]\nPartsCount=6\nExtra=x\n"
                            "RotationAngle=0\n[Template]\nDiameter=240\nUnit=cm\nNumbers=0\nCentreMark=1\n"
                            "CentreCircle=0\nPaper=A4\nStrip=0\n"));
    }

    void loadClampsAndDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("angle");
        QTest::newRow("zero parts") << QByteArray("[CircleValues]\nPartsCount=0\n") << 1 << 0;
        QTest::newRow("too many parts") << QByteArray("[CircleValues]\nPartsCount=5000\n") << 1000 << 0;
        QTest::newRow("negative parts") << QByteArray("[CircleValues]\nPartsCount=-3\n") << 1 << 0;
        QTest::newRow("hexadecimal") << QByteArray("[CircleValues]\nPartsCount=0x0C\n") << 12 << 0;
        QTest::newRow("not a number") << QByteArray("[CircleValues]\nPartsCount=abc\n") << 10 << 0;
        QTest::newRow("negative angle") << QByteArray("[CircleValues]\nRotationAngle=-90\n") << 10 << 0;
        QTest::newRow("full turn") << QByteArray("[CircleValues]\nRotationAngle=360\n") << 10 << 359;
        QTest::newRow("not an INI file") << QByteArray("\x00\xff\x01garbage", 10) << 10 << 0;
    }
    void loadClampsAndDefaults()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, count);
        QFETCH(int, angle);
        const QString file = path(QStringLiteral("p.dat"));
        WriteFileBytes(file, content);
        modify();
        window->Project->Load(file);
        QCOMPARE(window->seChartPartsCount->Value(), count);
        QCOMPARE(window->seChartRotationAngle->Value(), angle);
        QCOMPARE(window->Series1->Count(), count);
        QCOMPARE(window->PieSeries1->RotationAngle(), angle);
        QCOMPARE(window->Project->FileName(), file);
        QVERIFY(!window->Project->Modified());
    }

    void loadingEqualValuesFiresNothing()
    {
        const QString file = path(QStringLiteral("same.dat"));
        WriteFileBytes(file, "[CircleValues]\nPartsCount=10\nRotationAngle=0\n");
        QSignalSpy counts(window->seChartPartsCount, &TSpinEdit::Change);
        QSignalSpy angles(window->seChartRotationAngle, &TSpinEdit::Change);
        window->Project->Load(file);
        QCOMPARE(counts.count(), 0);
        QCOMPARE(angles.count(), 0);
        QVERIFY(!window->Project->Modified());
    }

    void openMissingFileGivesDefaults()
    {
        window->seChartPartsCount->SetValue(33);
        window->seChartRotationAngle->SetValue(12);
        const QString missing = path(QStringLiteral("absent.dat"));
        OnNextModal([&](QWidget *modal) { chooseFile(modal, missing); });
        window->actFileOpen->trigger();
        QCOMPARE(window->seChartPartsCount->Value(), 10);
        QCOMPARE(window->seChartRotationAngle->Value(), 0);
        QCOMPARE(window->Project->FileName(), missing);
        QVERIFY(!window->Project->Modified());
        QVERIFY(!QFile::exists(missing));
    }

    void saveAfterDeletionOpensSaveAs()
    {
        const QString file = path(QStringLiteral("p.dat"));
        window->Project->Save(file);
        QVERIFY(QFile::remove(file));
        bool dialogShown = false;
        OnNextModal([&](QWidget *modal) {
            dialogShown = qobject_cast<QFileDialog *>(modal) != nullptr;
            cancelDialog(modal);
        });
        modify();
        window->ActFileSave->trigger(); // the cancel is a silent abort: no message box
        QVERIFY(dialogShown);
        QVERIFY(window->Project->Modified());
        QVERIFY(!QFile::exists(file));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void saveToReadOnlyFileChangesNothing()
    {
        if (geteuid() == 0)
            QSKIP("root writes to read-only files");
        const QString file = path(QStringLiteral("ro.dat"));
        WriteFileBytes(file, "[CircleValues]\nPartsCount=4\n");
        QFile::setPermissions(file, QFile::ReadOwner);
        window->Project->Load(file);
        modify();
        QString message;
        OnNextModal([&](QWidget *modal) {
            message = qobject_cast<QMessageBox *>(modal)->text();
            clickButton(modal, QStringLiteral("OK"));
        });
        window->ActFileSave->trigger();
        QCOMPARE(message, QStringLiteral("Impossible d'écrire dans %1 : permission refusée.").arg(file));
        QVERIFY(window->Project->Modified());
        QCOMPARE(ReadFileBytes(file), QByteArray("[CircleValues]\nPartsCount=4\n"));
    }

    void exportProposesTheProjectFile()
    {
        const QString project = path(QStringLiteral("p.dat"));
        window->Project->Save(project);
        QStringList seen;
        OnNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            seen << dialog->nameFilters().join(u';') << dialog->defaultSuffix()
                 << dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            cancelDialog(modal);
        });
        window->ActChartExportAsBitmap->trigger();
        QCOMPARE(seen, QStringList({"Bitmap (*.bmp)", "bmp", "p.dat"}));
        seen.clear();
        OnNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            seen << dialog->nameFilters().join(u';') << dialog->defaultSuffix();
            cancelDialog(modal);
        });
        window->ActChartExportAsMetafile->trigger();
        QCOMPARE(seen, QStringList({"Metafile (*.wmf)", "wmf"}));
    }

    void readmeOpensTheFileAsAUrl()
    {
        // The desktop receives the file as a URL, whatever characters its name holds.
        TUrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
        window->ReadmeFileName = path(QStringLiteral("a lire $(touch x) ; 'é'.txt"));
        window->ActAppReadme->trigger();
        QVERIFY(catcher.Urls.isEmpty()); // a missing file: nothing, and no message
        QVERIFY(!QApplication::activeModalWidget());
        WriteFileBytes(window->ReadmeFileName, "texte");
        window->ActAppReadme->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.Urls, QList<QUrl>({QUrl::fromLocalFile(window->ReadmeFileName)}));
        QVERIFY(!QFile::exists(path(QStringLiteral("x"))));
    }

    void closeWithoutChangesAsksNothing()
    {
        QVERIFY(window->close());
        // Test first, then MainForm with the height before the width.
        const QByteArray prefs = ReadFileBytes(window->PrefsFileName);
        QCOMPARE(prefs, QStringLiteral("[Test]\nCanWrite=1\n[MainForm]\nFormHeight=%1\nFormWidth=%2\n")
                            .arg(window->SavedSize().height())
                            .arg(window->SavedSize().width())
                            .toLatin1());
        QCOMPARE(window->SavedSize().width(), window->frameGeometry().width());
    }

    void closePrompt_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Annuler") << "Annuler" << false;
        QTest::newRow("Non") << "&Non" << true;
    }
    void closePrompt()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        modify();
        QMessageBox *box = nullptr;
        QString text, title;
        QPoint centre;
        OnNextModal([&](QWidget *modal) {
            box = qobject_cast<QMessageBox *>(modal);
            text = box->text();
            title = box->windowTitle();
            centre = box->geometry().center();
            QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Oui"));
            QStringList buttons;
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            buttons.sort();
            QCOMPARE(buttons, QStringList({"&Non", "&Oui", "Annuler"}));
            clickButton(modal, answer);
        });
        QCOMPARE(window->close(), closed);
        QCOMPARE(title, QStringLiteral("Confirmer"));
        QCOMPARE(text, QStringLiteral("Valeurs modifiées. Sauvegarder ?"));
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY((centre - screenCentre).manhattanLength() <= 2);
        QCOMPARE(QFile::exists(window->PrefsFileName), closed);
        QVERIFY(window->Project->Modified()); // neither answer saves
    }

    void escapeCancelsTheClose()
    {
        modify();
        OnNextModal([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QVERIFY(!window->close());
        QVERIFY(!QFile::exists(window->PrefsFileName));
    }

    void yesWithoutProjectOpensSaveAs()
    {
        modify();
        OnNextModal([&](QWidget *modal) {
            OnNextModal([](QWidget *dialog) {
                QVERIFY(qobject_cast<QFileDialog *>(dialog));
                cancelDialog(dialog);
            });
            clickButton(modal, QStringLiteral("&Oui"));
        });
        QVERIFY(!window->close());
        QVERIFY(window->Project->Modified());
        QVERIFY(!QFile::exists(window->PrefsFileName));

        // Choosing a name saves and closes.
        const QString file = path(QStringLiteral("fin.dat"));
        OnNextModal([&](QWidget *modal) {
            OnNextModal([&](QWidget *dialog) { chooseFile(dialog, file); });
            clickButton(modal, QStringLiteral("&Oui"));
        });
        QVERIFY(window->close());
        QVERIFY(QFile::exists(file));
        QVERIFY(QFile::exists(window->PrefsFileName));
    }

    void yesOnReadOnlyProjectKeepsTheWindowOpen()
    {
        if (geteuid() == 0)
            QSKIP("root writes to read-only files");
        const QString file = path(QStringLiteral("ro.dat"));
        window->Project->Save(file);
        QFile::setPermissions(file, QFile::ReadOwner);
        modify();
        QString message;
        OnNextModal([&](QWidget *modal) {
            OnNextModal([&](QWidget *error) {
                message = qobject_cast<QMessageBox *>(error)->text();
                clickButton(error, QStringLiteral("OK"));
            });
            clickButton(modal, QStringLiteral("&Oui"));
        });
        QVERIFY(!window->close());
        QCOMPARE(message, QStringLiteral("Impossible d'écrire dans %1 : permission refusée.").arg(file));
        QVERIFY(window->Project->Modified());
        QVERIFY(!QFile::exists(window->PrefsFileName));
    }

    void readOnlyPreferencesAreSilentlyKept()
    {
        if (geteuid() == 0)
            QSKIP("root writes to read-only files");
        WriteFileBytes(window->PrefsFileName, "[MainForm]\nFormHeight=300\n");
        QFile::setPermissions(window->PrefsFileName, QFile::ReadOwner);
        QVERIFY(window->close()); // no message box: the close goes through
        QCOMPARE(ReadFileBytes(window->PrefsFileName), QByteArray("[MainForm]\nFormHeight=300\n"));
    }

    void savedSizeIsApplied_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("outer");
        QTest::newRow("only Test") << QByteArray("[Test]\nCanWrite=1\n") << QSize(300, 250);
        QTest::newRow("hexadecimal width")
            << QByteArray("[MainForm]\nFormWidth=0x320\nFormHeight=600\n") << QSize(800, 600);
    }
    void savedSizeIsApplied()
    {
        QFETCH(QByteArray, content);
        QFETCH(QSize, outer);
        window.reset();
        WriteFileBytes(QCoreApplication::applicationFilePath() + QStringLiteral(".ini"), content);
        newWindow();
        QCOMPARE(window->frameGeometry().size(), outer);
        // The first show ran the resize rule on the applied size.
        QCOMPARE(window->SavedSize().width(), outer.width());
        QCOMPARE(window->SavedSize().height(), outer.height());
        QFile::remove(QCoreApplication::applicationFilePath() + QStringLiteral(".ini"));
    }
};

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
