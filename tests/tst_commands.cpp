/*
 * Qt Test suite that drives the main window's project and file commands (save, save as, open,
 * drop, export, readme) and its close sequence through the real modal dialogs. Each modal is
 * answered by a callback queued with OnNextModal before the action that opens it, because the
 * dialog's exec blocks until the callback dismisses it. init gives every test a fresh temporary
 * folder and window, with preferences redirected into that folder, and cleanup tears both down.
 * Saved projects are compared byte for byte with expected INI text, always followed by
 * defaultTemplate. Tests that depend on permission bits skip when run as root.
 */
#include "app/MainWindow.h"
#include "app/Project.h"
#include "chart/ChartEngine.h"
#include "chart/Series.h"
#include "controls/SpinEdit.h"
#include "platform/ErrorBox.h"
#include "settings/IniFiles.h"
#include "tests/FileSizeLimit.h"
#include "tests/ModalDriver.h"
#include "tests/SpecialFiles.h"
#include "tests/TestFiles.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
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
    // Filled in arrival order; the readme test compares the whole list, so an extra or repeated
    // open would show.
    QList<QUrl> Urls;
public slots:
    // QDesktopServices calls this slot by the name "Open" given to setUrlHandler, so renaming it
    // breaks the catch.
    void Open(const QUrl &url) { Urls << url; }
};

// Q_OBJECT is required because QTest finds and runs the private slots below as test functions,
// each _data slot feeding the rows of the test of the same name.
class TestCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<TfmMain> window;
    // Held by pointer so init can make a new empty folder for every test or data row; destroying
    // the QTemporaryDir removes the folder with its contents.
    std::unique_ptr<QTemporaryDir> dir;

    // Absolute path of a name inside the current test's folder; valid only between init and
    // cleanup, while dir is set.
    QString path(const QString &name) const { return dir->filePath(name); }

    // Types a name into the file dialog on screen and accepts it.
    static void cancelDialog(QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); }
    // Clicks the message box button whose text is given.
    static void clickButton(QWidget *modal, const QString &text)
    {
        // qobject_cast yields null when the modal is a file dialog or another widget, and QVERIFY
        // turns that into a failure rather than a crash.
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        // Texts are compared exactly, mnemonic ampersand included, so "&Oui" matches and "Oui"
        // does not; the first matching button wins.
        for (QAbstractButton *button : box->buttons())
            if (button->text() == text) {
                button->click();
                return;
            }
        // Reached only when no button carries the given text.
        QFAIL(qPrintable(QStringLiteral("no button ") + text));
    }

    // The new window is built before the assignment destroys any earlier one; waiting for exposure
    // lets geometry settle before size checks.
    void newWindow()
    {
        window = std::make_unique<TfmMain>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Raises the rotation angle by one to mark the project changed; the check confirms the spin
    // edit's change reaches Project.
    void modify()
    {
        window->seChartRotationAngle->SetValue(window->seChartRotationAngle->Value() + 1);
        QVERIFY(window->Project->Modified());
    }

    // The project a test opens over: courant.dat, 7 parts at 30 degrees, loaded.
    static inline const QByteArray currentProject{"[CircleValues]\nPartsCount=7\nRotationAngle=30\n"};
    // The template section a project is saved with, its settings untouched.
    static inline const QByteArray defaultTemplate{
        "[Template]\nDiameter=240\nShape=round\nLength=300\nWidth=200\nUnit=cm\nNumbers=0\nCentreMark="
        "1\nCentreCircle=0\nPaper=A4\nStrip=0\nCutFile=0\nPieces=0\nKerf=0\n"
        "Layout=wedges\nRingWidth=50\nPortionWidth=25\nStagger=0\nPortion=wedding\nCustomLength=50\n"
        "CustomWidth=25\nShares=\nTiers=\nKeepTop=0\nGuests=100\nReserve=0\n"};
    // The refused-open and prompt tests compare against this file name and these values to prove
    // the current project was left in place.
    QString loadCurrentProject()
    {
        const QString current = path(QStringLiteral("courant.dat"));
        WriteFileBytes(current, currentProject);
        window->Project->Load(current);
        return current;
    }

private slots:
    // Runs before every test function and before each of its data rows.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        // The window reads its saved size from this file when built (see savedSizeIsApplied), so a
        // leftover file would change its starting size.
        QFile::remove(QCoreApplication::applicationFilePath() + QStringLiteral(".ini"));
        newWindow();
        // Preferences go to the temporary folder, not beside the test program.
        window->PrefsFileName = path(QStringLiteral("tranchel.ini"));
    }
    // The window goes first, while the folder its preference and project paths point into still
    // exists.
    void cleanup()
    {
        window.reset();
        dir.reset();
    }

    void saveAsRoundTrip()
    {
        // 12 and 45 differ from a fresh window's 10 and 0, so the reload below proves the values
        // came from the file.
        window->seChartPartsCount->SetValue(12);
        window->seChartRotationAngle->SetValue(45);
        const QString file = path(QStringLiteral("gateau"));
        // Queued before the trigger: exec would otherwise block with nobody to answer the dialog.
        OnNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Fichier projet (*.dat)")});
            QCOMPARE(dialog->defaultSuffix(), QStringLiteral("dat"));
            // With no project name yet, the dialog starts in the application's folder.
            QCOMPARE(QDir(dialog->directory()).absolutePath(), QDir(window->AppDir).absolutePath());
            ChooseFile(modal, file);
        });
        window->ActFileSaveAs->trigger();
        // The default extension is appended to a name typed without one.
        const QString saved = file + QStringLiteral(".dat");
        // CircleValues holds PartsCount then RotationAngle, and the template section follows.
        QCOMPARE(ReadFileBytes(saved), "[CircleValues]\nPartsCount=12\nRotationAngle=45\n" + defaultTemplate);
        QCOMPARE(window->Project->FileName(), saved);
        QVERIFY(!window->Project->Modified());

        window->seChartPartsCount->SetValue(3);
        window->seChartRotationAngle->SetValue(7);
        // The save prompt comes first; its callback queues the file dialog's callback before
        // clicking "&Non", so it is ready when the open dialog appears.
        OnNextModal([&](QWidget *modal) {
            OnNextModal([&](QWidget *dialog) { ChooseFile(dialog, saved); });
            clickButton(modal, QStringLiteral("&Non"));
        });
        // The unsaved 3 and 7 are discarded by "&Non", and the reload must restore 12 and 45 in
        // both spin edits and both series.
        window->actFileOpen->trigger();
        QCOMPARE(window->seChartPartsCount->Value(), 12);
        QCOMPARE(window->seChartRotationAngle->Value(), 45);
        QCOMPARE(window->Series1->Count(), 12);
        QCOMPARE(window->PieSeries1->RotationAngle(), 45);
        QVERIFY(!window->Project->Modified());
    }

    // A save rewrites the known keys in place: the comment line, the other section, the section's
    // lower-case name and the unknown key survive; partscount is written as PartsCount and the
    // missing RotationAngle is appended before the template.
    void saveKeepsOtherSections()
    {
        const QString file = path(QStringLiteral("autre.dat"));
        WriteFileBytes(file, "; notes\n[Autre]\nCle=1\n[circlevalues]\npartscount=4\nExtra=x\n");
        window->Project->Load(file);
        window->seChartPartsCount->SetValue(6);
        window->ActFileSave->trigger();
        QCOMPARE(ReadFileBytes(file),
                 "; notes\n[Autre]\nCle=1\n[circlevalues]\nPartsCount=6\nExtra=x\nRotationAngle=0\n" +
                     defaultTemplate);
    }

    // Rows show the bounds Load applies: parts between 1 and 1000, angle between 0 and 359, and 10
    // parts when the value is not a number. Traced: 5000 gives 1000, -3 gives 1, 0x0C is read as
    // hexadecimal 12, -90 gives 0 rather than wrapping, 360 gives 359.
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
        // The explicit length keeps the bytes after the embedded null, which would otherwise end
        // the literal.
        QTest::newRow("junk lines") << QByteArray("[CircleValues]\n\x00\xff\x01garbage\n", 25) << 10 << 0;
    }
    void loadClampsAndDefaults()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, count);
        QFETCH(int, angle);
        const QString file = path(QStringLiteral("p.dat"));
        WriteFileBytes(file, content);
        // Changing a value first shows that Load also clears the modified flag.
        modify();
        window->Project->Load(file);
        QCOMPARE(window->seChartPartsCount->Value(), count);
        QCOMPARE(window->seChartRotationAngle->Value(), angle);
        // Series1 holds one point per part, so its count follows the bounded value.
        QCOMPARE(window->Series1->Count(), count);
        QCOMPARE(window->PieSeries1->RotationAngle(), angle);
        QCOMPARE(window->Project->FileName(), file);
        QVERIFY(!window->Project->Modified());
    }

    // 10 and 0 are what a fresh window already shows, so a load that sets equal values must emit
    // no Change signal and leave the project unmodified.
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

    // A file that is no project, or cannot be read, is refused with a message
    // and the current project stays as it was; a valid one is opened.
    void openRefusesWhatIsNoProject_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message"); // empty: opened, 12 parts at 45 degrees
        // %1 takes the file name and %2 the reason; the name appears without its folder.
        const QString unreadable = QStringLiteral("Impossible de lire le fichier « %1 » : %2.");
        const QString notAProject = QStringLiteral("« %1 » n'est pas un projet Tranchel.");
        QTest::newRow("valid") << "projet.dat" << QString();
        QTest::newRow("missing") << "absent.dat" << unreadable.arg("absent.dat", "fichier introuvable");
        QTest::newRow("unreadable") << "illisible.dat"
                                    << unreadable.arg("illisible.dat", "permission refusée");
        // For the FIFO and folder rows the name shown is the one MakeSpecialFile creates, not the
        // row's kind.
        QTest::newRow("FIFO") << "fifo"
                              << unreadable.arg("special.fifo", "ce n'est pas un fichier ordinaire");
        QTest::newRow("folder") << "folder"
                                << unreadable.arg("special.folder", "ce n'est pas un fichier ordinaire");
        QTest::newRow("PNG") << "image.png" << notAProject.arg("image.png");
        QTest::newRow("2 MB") << "gros.dat" << notAProject.arg("gros.dat");
        QTest::newRow("empty") << "vide.dat" << notAProject.arg("vide.dat");
        QTest::newRow("binary junk") << "junk.dat" << notAProject.arg("junk.dat");
    }
    void openRefusesWhatIsNoProject()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QByteArray project("[CircleValues]\nPartsCount=12\nRotationAngle=45\n");
        QString file = path(kind);
        if (kind == "fifo" || kind == "folder") {
            // MakeSpecialFile returns an empty path when it cannot create the file.
            file = MakeSpecialFile(dir->path(), kind);
            QVERIFY(!file.isEmpty());
        } else if (kind == "projet.dat" || kind == "illisible.dat") {
            WriteFileBytes(file, project);
        } else if (kind == "image.png") {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::white);
            QVERIFY(image.save(file));
        } else if (kind == "gros.dat") {
            WriteFileBytes(file, project); // a project's start, then 2 MB of nothing
            // QFile::resize pads with zero bytes; the file still begins with a valid section, yet
            // the row expects it refused.
            QVERIFY(QFile::resize(file, 2 * 1024 * 1024));
        } else if (kind == "vide.dat") {
            WriteFileBytes(file, QByteArray());
        } else if (kind == "junk.dat") {
            // The explicit length 20 keeps the bytes after the embedded null; the text holds a
            // PartsCount key, yet the row expects a refusal.
            WriteFileBytes(file, QByteArray("\x89PNG\x00\xff\x01PartsCount=3", 20));
        }
        if (kind == "illisible.dat") {
            // Root ignores the owner's permission bits, so this row cannot be tested that way.
            if (geteuid() == 0)
                QSKIP("root reads unreadable files");
            // Write permission alone takes read access away from the owner.
            QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
        }

        // Loaded after the file under test is built; a refused open must leave these 7 parts at 30
        // degrees and this file name.
        const QString current = loadCurrentProject();
        QString shown;
        // Only error rows queue an answer, so for the valid row any unexpected modal would stay
        // unanswered.
        if (!message.isEmpty())
            OnNextModal([&](QWidget *modal) {
                shown = qobject_cast<QMessageBox *>(modal)->text();
                clickButton(modal, QStringLiteral("OK"));
            });
        {
            const THangGuard guard(20); // a read waiting on the pipe would never return
            Guarded([&] { window->OpenProject(file); });
        }
        if (message.isEmpty()) {
            QCOMPARE(window->seChartPartsCount->Value(), 12);
            QCOMPARE(window->seChartRotationAngle->Value(), 45);
            QCOMPARE(window->Project->FileName(), file);
            // A valid open leaves no modal behind.
            QVERIFY(!QApplication::activeModalWidget());
            return;
        }
        QCOMPARE(shown, message);
        QCOMPARE(window->seChartPartsCount->Value(), 7);
        QCOMPARE(window->seChartRotationAngle->Value(), 30);
        QCOMPARE(window->Series1->Count(), 7);
        QCOMPARE(window->Project->FileName(), current);
        QVERIFY(!window->Project->Modified());
        // Saving now writes the current project, never the refused file.
        window->ActFileSave->trigger();
        QCOMPARE(ReadFileBytes(current), currentProject + defaultTemplate);
    }

    // "Ouvrir" over changed values asks first, as closing does: "Annuler"
    // keeps everything without showing the file dialog, "&Non" opens, "&Oui"
    // saves the current project and then opens.
    void openPrompt_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Annuler") << "Annuler" << false << false;
        QTest::newRow("Non") << "&Non" << true << false;
        QTest::newRow("Oui") << "&Oui" << true << true;
    }
    void openPrompt()
    {
        QFETCH(QString, answer);
        QFETCH(bool, opened);
        QFETCH(bool, saved);
        const QString current = loadCurrentProject();
        const QString other = path(QStringLiteral("autre.dat"));
        WriteFileBytes(other, "[CircleValues]\nPartsCount=12\nRotationAngle=45\n");
        // 8 parts marks the project changed, so "Ouvrir" must prompt first.
        window->seChartPartsCount->SetValue(8);

        QString prompt;
        bool dialogShown = false;
        OnNextModal([&](QWidget *modal) {
            prompt = qobject_cast<QMessageBox *>(modal)->text();
            // The file dialog's callback is queued only for answers that go on to open; with
            // "Annuler", dialogShown staying false proves no dialog came up.
            if (opened)
                OnNextModal([&](QWidget *dialog) {
                    dialogShown = qobject_cast<QFileDialog *>(dialog) != nullptr;
                    ChooseFile(dialog, other);
                });
            clickButton(modal, answer);
        });
        window->actFileOpen->trigger();
        QCOMPARE(prompt, QStringLiteral("Valeurs modifiées. Sauvegarder ?"));
        QCOMPARE(dialogShown, opened);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(window->seChartPartsCount->Value(), opened ? 12 : 8);
        QCOMPARE(window->Project->FileName(), opened ? other : current);
        // A cancelled open keeps the change pending; an opened project starts unmodified.
        QCOMPARE(window->Project->Modified(), !opened);
        // With "&Oui" the current file holds the 8 parts with the loaded 30 degrees plus the
        // template; otherwise it is untouched.
        QCOMPARE(ReadFileBytes(current),
                 saved ? "[CircleValues]\nPartsCount=8\nRotationAngle=30\n" + defaultTemplate
                       : currentProject);
    }

    // A file dropped on the window opens as "Ouvrir" opens it: the prompt
    // first over changed values, the message for a file that is no project.
    void dropOpensTheProject_data()
    {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("answer"); // the prompt's, or "OK" for the error box
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("saved");
        // The empty answer means no modal is expected, so no callback is queued.
        QTest::newRow("unchanged") << "autre.dat" << false << "" << true << false;
        QTest::newRow("changed, Non") << "autre.dat" << true << "&Non" << true << false;
        QTest::newRow("changed, Oui") << "autre.dat" << true << "&Oui" << true << true;
        QTest::newRow("changed, Annuler") << "autre.dat" << true << "Annuler" << false << false;
        QTest::newRow("not a project") << "vide.dat" << false << "OK" << false << false;
    }
    void dropOpensTheProject()
    {
        QFETCH(QString, dropped);
        QFETCH(bool, changed);
        QFETCH(QString, answer);
        QFETCH(bool, opened);
        QFETCH(bool, saved);
        const QString current = loadCurrentProject();
        WriteFileBytes(path(QStringLiteral("autre.dat")),
                       "[CircleValues]\nPartsCount=12\nRotationAngle=45\n");
        WriteFileBytes(path(QStringLiteral("vide.dat")), QByteArray());
        if (changed)
            window->seChartPartsCount->SetValue(8);

        QString shown;
        if (!answer.isEmpty())
            OnNextModal([&](QWidget *modal) {
                shown = qobject_cast<QMessageBox *>(modal)->text();
                clickButton(modal, answer);
            });
        const QString file = path(dropped);
        QMimeData data;
        // The web link comes first in the list; the drop must pass over it and open the local
        // file.
        data.setUrls({QUrl(QStringLiteral("https://example.org/x.dat")), QUrl::fromLocalFile(file)});
        // Events go to the window itself, so the chart's centre is mapped into window coordinates.
        const QPoint at = window->Chart1->mapTo(window.get(), window->Chart1->rect().center());
        // The enter event must be accepted, as a real drag would need, before the drop is sent.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        QVERIFY(drop.isAccepted());

        // QTRY_ polls the event loop up to its timeout, so the open or its modal may come after
        // the drop event returns.
        if (answer.isEmpty())
            QTRY_COMPARE(window->Project->FileName(), file);
        else
            QTRY_VERIFY(!shown.isEmpty());
        QCOMPARE(shown, answer == "OK" ? QStringLiteral("« vide.dat » n'est pas un projet Tranchel.")
                        : changed      ? QStringLiteral("Valeurs modifiées. Sauvegarder ?")
                                       : QString());
        QCOMPARE(window->Project->FileName(), opened ? file : current);
        // 12 after opening, 8 when the change was kept by "Annuler", otherwise the current
        // project's 7.
        QCOMPARE(window->seChartPartsCount->Value(), opened ? 12 : changed ? 8 : 7);
        QCOMPARE(window->Project->Modified(), !opened && changed);
        QCOMPARE(ReadFileBytes(current),
                 saved ? "[CircleValues]\nPartsCount=8\nRotationAngle=30\n" + defaultTemplate
                       : currentProject);
    }

    // Only local files are taken: a web link alone is refused at once.
    void dropRefusesWhatIsNoFile()
    {
        QMimeData data;
        data.setUrls({QUrl(QStringLiteral("https://example.org/gateau.dat"))});
        // A URL list with no local file is rejected at the enter stage.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QVERIFY(!enter.isAccepted());
        // Clearing the URLs leaves only plain text, which must be rejected as well.
        data.setText(QStringLiteral("12"));
        data.setUrls({});
        QDragEnterEvent text(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &text);
        QVERIFY(!text.isAccepted());
    }

    void saveAfterDeletionOpensSaveAs()
    {
        const QString file = path(QStringLiteral("p.dat"));
        // Save gives the project a file name; removing the file then makes "Enregistrer" fall back
        // to the save-as dialog.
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
        // Read permission alone takes write access away from the owner.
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
        // The failed save leaves the file's bytes as they were.
        QCOMPARE(ReadFileBytes(file), QByteArray("[CircleValues]\nPartsCount=4\n"));
    }

    // Both keys go in one replacement: a disk without room for the new
    // project (one byte longer) keeps the old one byte for byte.
    void fullDiskSaveKeepsTheOldProject()
    {
        const QString file = path(QStringLiteral("plein.dat"));
        const QByteArray old("[CircleValues]\nPartsCount=10\nRotationAngle=0\n");
        WriteFileBytes(file, old);
        window->Project->Load(file);
        // 10 to 12 keeps the key's length; 0 to 45 adds one byte.
        window->seChartPartsCount->SetValue(12);    // same length
        window->seChartRotationAngle->SetValue(45); // one byte more
        QString message;
        OnNextModal([&](QWidget *modal) {
            message = qobject_cast<QMessageBox *>(modal)->text();
            clickButton(modal, QStringLiteral("OK"));
        });
        {
            // For this scope the file size limit equals the old file's length, so writing the
            // larger project fails as "file too large".
            const TFileSizeLimit fullDisk(old.size());
            window->ActFileSave->trigger();
        }
        QCOMPARE(message, QStringLiteral("Impossible d'écrire dans %1 : fichier trop volumineux.").arg(file));
        QCOMPARE(ReadFileBytes(file), old);
        // Hidden files are listed too: no temporary file is left beside the project after the
        // failed replacement.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"plein.dat", "tranchel.ini"}));
        QVERIFY(window->Project->Modified());
    }

    // The exports propose the project's name with the picture's extension, in
    // the project's folder, never the project file itself.
    void exportProposesTheProjectName()
    {
        const QString project = path(QStringLiteral("p.dat"));
        window->Project->Save(project);
        QStringList seen;
        // Records filters, suffix, starting folder and the proposed name, then cancels so nothing
        // is written.
        auto look = [&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            seen << dialog->nameFilters().join(u';') << dialog->defaultSuffix()
                 << QDir(dialog->directory()).absolutePath()
                 << dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            cancelDialog(modal);
        };
        OnNextModal(look);
        window->ActChartExportAsBitmap->trigger();
        QCOMPARE(seen, QStringList({"Bitmap (*.bmp);Image PNG (*.png)", "bmp",
                                    QDir(dir->path()).absolutePath(), "p.bmp"}));
        seen.clear();
        OnNextModal(look);
        window->ActChartExportAsMetafile->trigger();
        QCOMPARE(seen, QStringList({"Metafile (*.wmf)", "wmf", QDir(dir->path()).absolutePath(), "p.wmf"}));
        // Exporting does not change the project's file name.
        QCOMPARE(window->Project->FileName(), project);
    }

    void readmeOpensTheFileAsAUrl()
    {
        // The desktop receives the file as a URL, whatever characters its name holds.
        TUrlCatcher catcher;
        // Diverts openUrl for file URLs to catcher, so nothing actually opens on the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
        window->ReadmeFileName = path(QStringLiteral("a_lire.txt"));
        QString message;
        OnNextModal([&](QWidget *modal) {
            message = qobject_cast<QMessageBox *>(modal)->text();
            clickButton(modal, QStringLiteral("OK"));
        });
        window->ActAppReadme->trigger();
        QVERIFY(catcher.Urls.isEmpty()); // a missing file: the error box, nothing opened
        QCOMPARE(message, QStringLiteral("Fichier « a_lire.txt » introuvable."));
        // The name holds spaces, shell syntax, quotes and an accented letter; the absence of file
        // x afterwards shows no shell interpreted it.
        window->ReadmeFileName = path(QStringLiteral("a lire $(touch x) ; 'é'.txt"));
        WriteFileBytes(window->ReadmeFileName, "texte");
        window->ActAppReadme->trigger();
        // Unset before the checks, so the handler is gone even when a check fails and returns
        // early.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.Urls, QList<QUrl>({QUrl::fromLocalFile(window->ReadmeFileName)}));
        QVERIFY(!QFile::exists(path(QStringLiteral("x"))));
    }

    void closeWithoutChangesAsksNothing()
    {
        // Nothing changed, so close succeeds with no prompt.
        QVERIFY(window->close());
        // Test first, then MainForm with the height before the width.
        const QByteArray prefs = ReadFileBytes(window->PrefsFileName);
        // The prefs file holds the Test section with CanWrite=1, then MainForm.
        QCOMPARE(prefs, QStringLiteral("[Test]\nCanWrite=1\n[MainForm]\nFormHeight=%1\nFormWidth=%2\n")
                            .arg(window->SavedSize().height())
                            .arg(window->SavedSize().width())
                            .toLatin1());
        // The saved width is the outer frame width, decorations included.
        QCOMPARE(window->SavedSize().width(), window->frameGeometry().width());
    }

    void closePrompt_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        // "&Oui" is covered by yesWithoutProjectOpensSaveAs and
        // yesOnReadOnlyProjectKeepsTheWindowOpen.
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
            // "&Oui" is the default, so Enter on the prompt saves.
            QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Oui"));
            QStringList buttons;
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            // Sorted because the order of buttons in a message box depends on the platform style.
            buttons.sort();
            QCOMPARE(buttons, QStringList({"&Non", "&Oui", "Annuler"}));
            clickButton(modal, answer);
        });
        QCOMPARE(window->close(), closed);
        QCOMPARE(title, QStringLiteral("Confirmer"));
        QCOMPARE(text, QStringLiteral("Valeurs modifiées. Sauvegarder ?"));
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The prompt is centred on the primary screen's available area, allowing two pixels for
        // rounding.
        QVERIFY((centre - screenCentre).manhattanLength() <= 2);
        // Preferences are written only when the close goes through.
        QCOMPARE(QFile::exists(window->PrefsFileName), closed);
        // Neither "Annuler" nor "&Non" saves, so the change stays pending.
        QVERIFY(window->Project->Modified()); // neither answer saves
    }

    void escapeCancelsTheClose()
    {
        modify();
        // Escape acts as "Annuler": the close is refused and no preferences are written.
        OnNextModal([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QVERIFY(!window->close());
        QVERIFY(!QFile::exists(window->PrefsFileName));
    }

    void yesWithoutProjectOpensSaveAs()
    {
        modify();
        OnNextModal([&](QWidget *modal) {
            // The project has no name yet, so "&Oui" opens the save-as dialog; cancelling it
            // cancels the close.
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
            OnNextModal([&](QWidget *dialog) { ChooseFile(dialog, file); });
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
        // Save gives the project a file name, which is then made read-only.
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
        // The earlier save put the project in the recent list; the window's size was not written.
        QCOMPARE(TIniFile(window->PrefsFileName).ReadInteger("MainForm", "FormWidth", -1), -1);
    }

    void readOnlyPreferencesAreSilentlyKept()
    {
        if (geteuid() == 0)
            QSKIP("root writes to read-only files");
        WriteFileBytes(window->PrefsFileName, "[MainForm]\nFormHeight=300\n");
        QFile::setPermissions(window->PrefsFileName, QFile::ReadOwner);
        // Preferences that cannot be written give no message and do not stop the close.
        QVERIFY(window->close()); // no message box: the close goes through
        QCOMPARE(ReadFileBytes(window->PrefsFileName), QByteArray("[MainForm]\nFormHeight=300\n"));
    }

    // A saved size, as read (defaults 300 x 250 for a missing key or junk),
    // is brought within the screen and up to the size where every tool
    // button and the drawing area show (564 x 249 at 96 dots per inch); the window opens at that size and
    // writes it back. In expected, -1 stands for the smallest size and -2 for
    // the screen's available size, both read from the window and its screen.
    void savedSizeIsApplied_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("expected");
        QByteArray junk(400, '\0');
        // A fixed seed makes the random bytes the same on every run.
        QRandomGenerator random(13);
        for (char &c : junk)
            c = char(random.bounded(256));
        // Builds a MainForm section with the width written before the height.
        auto sizes = [](const char *width, const char *height) {
            return QByteArray("[MainForm]\nFormWidth=") + width + "\nFormHeight=" + height + "\n";
        };
        QTest::newRow("fits") << sizes("800", "600") << QSize(800, 600);
        QTest::newRow("hexadecimal width")
            << QByteArray("[MainForm]\nFormWidth=0x320\nFormHeight=600\n") << QSize(800, 600);
        // 0 and -5 are raised to the smallest size.
        QTest::newRow("0") << sizes("0", "0") << QSize(-1, -1);
        QTest::newRow("-5") << sizes("-5", "-5") << QSize(-1, -1);
        QTest::newRow("10000") << sizes("10000", "10000") << QSize(-2, -2);
        QTest::newRow("30000") << sizes("30000", "30000") << QSize(-2, -2);
        // Each dimension is bounded on its own: the width is cut to the screen, the height raised
        // to the smallest.
        QTest::newRow("wide and flat") << sizes("30000", "1") << QSize(-2, -1);
        // The default height, 250, is below the smallest.
        QTest::newRow("random bytes") << junk << QSize(-1, -1);
        QTest::newRow("no MainForm key") << QByteArray("[Test]\nCanWrite=1\n") << QSize(-1, -1);
        // The width falls back to the default 300, below the smallest width of 564, so it is
        // raised; 600 is kept.
        QTest::newRow("missing width") << QByteArray("[MainForm]\nFormHeight=600\n") << QSize(-1, 600);
    }
    void savedSizeIsApplied()
    {
        QFETCH(QByteArray, content);
        QFETCH(QSize, expected);
        // The old window is destroyed first so the new one reads the prefs file when it is built.
        window.reset();
        const QString prefs = QCoreApplication::applicationFilePath() + QStringLiteral(".ini");
        WriteFileBytes(prefs, content);
        // The guard removes the file on every exit, failed checks included, so later tests start
        // without it.
        auto removePrefs = qScopeGuard([&] { QFile::remove(prefs); });
        newWindow();
        const QSize smallest = window->MinimumWindowSize();
        const QSize screen = window->screen()->availableGeometry().size();
        QVERIFY(smallest.width() <= screen.width() && smallest.height() <= screen.height());
        // Turns the -1 and -2 markers into the smallest size or the screen size; other values pass
        // through unchanged.
        auto pick = [](int wanted, int least, int most) {
            return wanted == -1 ? least : wanted == -2 ? most : wanted;
        };
        const QSize outer(pick(expected.width(), smallest.width(), screen.width()),
                          pick(expected.height(), smallest.height(), screen.height()));
        // frameGeometry includes the window's decorations, matching what SavedSize records.
        QCOMPARE(window->frameGeometry().size(), outer);
        // The first show ran the resize rule on the applied size.
        QCOMPARE(window->SavedSize(), outer);
        // Every tool button and the drawing area show.
        const QRect client = window->Client->rect();
        for (QToolButton *button : window->ToolButtons)
            QVERIFY(client.contains(button->geometry()));
        QVERIFY(window->Chart1->width() >= 100);
        QVERIFY(client.contains(window->Chart1->geometry()));

        // The bounded size is what goes back to the file.
        window->PrefsFileName = prefs;
        QVERIFY(window->close());
        const TIniFile written(prefs);
        // A default of 0 can never match a real size, so a missing key fails the comparison.
        QCOMPARE(written.ReadInteger("MainForm", "FormWidth", 0), outer.width());
        QCOMPARE(written.ReadInteger("MainForm", "FormHeight", 0), outer.height());
    }
};

// QTEST_MAIN builds the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT classes live in this .cpp file.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
