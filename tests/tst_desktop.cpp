#include "app/ExportMessage.h"
#include "app/FileFolders.h"
#include "app/MainWindow.h"
#include "app/Project.h"
#include "app/RecentProjects.h"
#include "app/WorkProgress.h"
#include "chart/ChartEngine.h"
#include "settings/IniFiles.h"
#include "tests/ModalDriver.h"
#include "tests/ReadOnlyFolder.h"
#include "tests/ScopedEnvironment.h"
#include "tests/TestFiles.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <unistd.h>

// Receives the URLs handed to the desktop instead of opening them.
class TDesktop : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls;
public slots:
    void Open(const QUrl &url) { Urls << url; }
};

// What a desktop program is expected to do around its commands: the folders
// its dialogs start in and remember, the recent projects, the status bar's
// word after an export, PNG pictures, the shortcuts, the desktop's refusals.
class TestDesktop : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TScopedEnvironment> env;
    std::unique_ptr<TfmMain> window;

    QString path(const QString &name) const { return dir->filePath(name); }
    QString prefs() const { return path(QStringLiteral("config/tranchel.ini")); }

    // The folder and name the next file dialog shows, then cancels it.
    static void lookAndCancel(QWidget *modal, QString &folder, QString &name)
    {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        folder = QDir(dialog->directory()).absolutePath();
        name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        QTest::keyClick(modal, Qt::Key_Escape);
    }

private slots:
    // The user's folders live in a home of the test's own.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        env = std::make_unique<TScopedEnvironment>();
        env->Set("HOME", dir->path().toUtf8());
        env->Set("XDG_CONFIG_HOME", path(QStringLiteral("config")).toUtf8());
        QDir(dir->path()).mkpath(QStringLiteral("config"));
        WriteFileBytes(path(QStringLiteral("config/user-dirs.dirs")),
                       "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\nXDG_PICTURES_DIR=\"$HOME/Images\"\n");
        QDir(dir->path()).mkpath(QStringLiteral("Documents"));
        QDir(dir->path()).mkpath(QStringLiteral("Images"));
        window = std::make_unique<TfmMain>();
        window->PrefsFileName = prefs();
        window->AppDir = path(QStringLiteral("programme/"));
        QDir(dir->path()).mkpath(QStringLiteral("programme"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        window.reset();
        env.reset();
        dir.reset();
    }

    void userFolders_data()
    {
        QTest::addColumn<TFileKind>("kind");
        QTest::addColumn<QString>("folder");
        QTest::newRow("project") << TFileKind::Project << "Documents";
        QTest::newRow("bitmap") << TFileKind::Bitmap << "Images";
        QTest::newRow("metafile") << TFileKind::Metafile << "Images";
        QTest::newRow("pdf") << TFileKind::Pdf << "Documents";
        QTest::newRow("svg") << TFileKind::Svg << "Documents";
        QTest::newRow("dxf") << TFileKind::Dxf << "Documents";
    }
    // Pictures go to the pictures folder, the rest to the documents; the home
    // folder stands in for a missing one.
    void userFolders()
    {
        QFETCH(TFileKind, kind);
        QFETCH(QString, folder);
        QCOMPARE(UserFolder(kind), path(folder));
        QVERIFY(QDir(path(folder)).removeRecursively());
        QCOMPARE(UserFolder(kind), dir->path());
    }

    // Each kind keeps its own folder; a folder that has gone is forgotten.
    void foldersAreRememberedPerKind()
    {
        const TFileFolders folders{prefs(), window->AppDir};
        QDir(dir->path()).mkpath(QStringLiteral("pdf"));
        QDir(dir->path()).mkpath(QStringLiteral("svg"));
        folders.Remember(TFileKind::Pdf, path(QStringLiteral("pdf/a.pdf")));
        folders.Remember(TFileKind::Svg, path(QStringLiteral("svg/a.svg")));
        QCOMPARE(folders.Remembered(TFileKind::Pdf), path(QStringLiteral("pdf")));
        QCOMPARE(folders.Remembered(TFileKind::Svg), path(QStringLiteral("svg")));
        QCOMPARE(folders.Remembered(TFileKind::Dxf), QString());
        QCOMPARE(folders.ExportName(TFileKind::Pdf, QString(), QStringLiteral("pdf")),
                 path(QStringLiteral("pdf/sans titre.pdf")));
        // A project's name, in the remembered folder.
        QCOMPARE(
            folders.ExportName(TFileKind::Svg, path(QStringLiteral("p/gateau.dat")), QStringLiteral("svg")),
            path(QStringLiteral("svg/gateau.svg")));
        // Nothing remembered: beside the project, or in the user's folder.
        QCOMPARE(
            folders.ExportName(TFileKind::Dxf, path(QStringLiteral("p/gateau.dat")), QStringLiteral("dxf")),
            path(QStringLiteral("p/gateau.dxf")));
        QCOMPARE(folders.ExportName(TFileKind::Dxf, QString(), QStringLiteral("dxf")),
                 path(QStringLiteral("Documents/sans titre.dxf")));
        QVERIFY(QDir(path(QStringLiteral("pdf"))).removeRecursively());
        QCOMPARE(folders.Remembered(TFileKind::Pdf), QString());
        QCOMPARE(TIniFile(prefs()).ReadString("Folders", "Svg", QString()), path(QStringLiteral("svg")));
    }

    // The picture export's dialog starts where the last one saved.
    void bitmapExportRemembersItsFolder()
    {
        QDir(dir->path()).mkpath(QStringLiteral("ici"));
        const QString file = path(QStringLiteral("ici/gateau.bmp"));
        OnNextModal([&](QWidget *modal) { ChooseFile(modal, file); });
        window->ActChartExportAsBitmap->trigger();
        QVERIFY(QFile::exists(file));
        QString folder, name;
        OnNextModal([&](QWidget *modal) { lookAndCancel(modal, folder, name); });
        window->ActChartExportAsBitmap->trigger();
        QCOMPARE(folder, path(QStringLiteral("ici")));
        QCOMPARE(name, QStringLiteral("sans titre.bmp"));
        // The metafile keeps its own: the pictures folder.
        OnNextModal([&](QWidget *modal) { lookAndCancel(modal, folder, name); });
        window->ActChartExportAsMetafile->trigger();
        QCOMPARE(folder, path(QStringLiteral("Images")));
    }

    // Run from a folder the user cannot write (an installed program), the
    // project dialogs start in the documents folder, and Save As saves there.
    void saveAsFromReadOnlyProgramFolder()
    {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        const TReadOnlyFolder program;
        QVERIFY(program.IsReady());
        window->AppDir = program.Path() + QLatin1Char('/');
        QString folder, name;
        OnNextModal([&](QWidget *modal) { lookAndCancel(modal, folder, name); });
        window->actFileOpen->trigger();
        QCOMPARE(folder, path(QStringLiteral("Documents")));
        OnNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QCOMPARE(QDir(dialog->directory()).absolutePath(), path(QStringLiteral("Documents")));
            ChooseFile(modal, QStringLiteral("gateau"));
        });
        window->ActFileSaveAs->trigger();
        QCOMPARE(window->Project->FileName(), path(QStringLiteral("Documents/gateau.dat")));
        QVERIFY(QFile::exists(path(QStringLiteral("Documents/gateau.dat"))));
        QVERIFY(program.IsEmpty());
        // From then on the project dialogs start where the project is.
        OnNextModal([&](QWidget *modal) { lookAndCancel(modal, folder, name); });
        window->actFileOpen->trigger();
        QCOMPARE(folder, path(QStringLiteral("Documents")));
    }

    // The last five, most recent first, each once; missing files leave the list.
    void recentProjects()
    {
        QStringList files;
        for (int i = 0; i < 7; ++i) {
            files << path(QStringLiteral("p%1.dat").arg(i));
            WriteFileBytes(files.constLast(), "[CircleValues]\nPartsCount=3\n");
            AddRecentProject(prefs(), files.constLast());
        }
        QCOMPARE(RecentProjects(prefs()), QStringList({files[6], files[5], files[4], files[3], files[2]}));
        AddRecentProject(prefs(), files[3]);
        QCOMPARE(RecentProjects(prefs()), QStringList({files[3], files[6], files[5], files[4], files[2]}));
        QVERIFY(QFile::remove(files[5]));
        QCOMPARE(RecentProjects(prefs()), QStringList({files[3], files[6], files[4], files[2]}));
        // The stored list lost it too.
        QCOMPARE(TIniFile(prefs()).ReadString("RecentProjects", "File5", "?"), QString());
    }

    // Opening and saving feed "Projets récents"; its items open their project.
    void recentProjectsMenu()
    {
        QVERIFY(!window->mnuRecent->menuAction()->isEnabled() || RecentProjects(prefs()).isEmpty());
        const QString a = path(QStringLiteral("a/gateau.dat"));
        const QString b = path(QStringLiteral("b/gateau.dat"));
        const QString c = path(QStringLiteral("c.dat"));
        QDir(dir->path()).mkpath(QStringLiteral("a"));
        QDir(dir->path()).mkpath(QStringLiteral("b"));
        WriteFileBytes(a, "[CircleValues]\nPartsCount=7\n");
        window->Project->Load(a);
        window->Project->Save(b);
        window->Project->Save(c);
        window->UpdateRecentMenu();
        QStringList texts, tips;
        for (QAction *item : window->mnuRecent->actions()) {
            texts << item->text();
            tips << item->toolTip();
        }
        // Two projects of one name show their folders.
        QCOMPARE(texts, QStringList({"c.dat", QStringLiteral("gateau.dat (%1)").arg(path("b")),
                                     QStringLiteral("gateau.dat (%1)").arg(path("a"))}));
        QCOMPARE(tips, QStringList({c, b, a}));
        QVERIFY(window->mnuRecent->menuAction()->isEnabled());
        window->mnuRecent->actions().constLast()->trigger();
        QCOMPARE(window->Project->FileName(), a);
        QCOMPARE(window->Project->PartsCount(), 7);
        QVERIFY(QFile::remove(a) && QFile::remove(b) && QFile::remove(c));
        window->UpdateRecentMenu();
        QVERIFY(window->mnuRecent->actions().isEmpty());
        QVERIFY(!window->mnuRecent->menuAction()->isEnabled());
    }

    // "Exporter Bitmap" writes a PNG when the PNG type is chosen, and the
    // status bar names the file with its two buttons, which open it and its
    // folder through the desktop.
    void pngExportAndItsMessage()
    {
        const QString file = path(QStringLiteral("Images/gateau"));
        OnNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            dialog->selectNameFilter(QStringLiteral("Image PNG (*.png)"));
            emit dialog->filterSelected(QStringLiteral("Image PNG (*.png)"));
            ChooseFile(modal, file);
        });
        window->ActChartExportAsBitmap->trigger();
        const QString png = file + QStringLiteral(".png");
        QImageReader reader(png);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), window->Chart1->size());
        QDir images(path(QStringLiteral("Images")));
        QCOMPARE(images.entryList(QDir::Files | QDir::Hidden), QStringList{"gateau.png"});

        TExportMessage *message = window->ExportMessage;
        QVERIFY(message->isVisible());
        QCOMPARE(message->Text(), QStringLiteral("Enregistré\u00a0: gateau.png"));
        QCOMPARE(message->OpenButton()->text(), QStringLiteral("Ouvrir"));
        QCOMPARE(message->OpenFolderButton()->text(), QStringLiteral("Ouvrir le dossier"));
        TDesktop desktop;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "Open");
        message->OpenButton()->click();
        message->OpenFolderButton()->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(desktop.Urls, QList<QUrl>({QUrl::fromLocalFile(png),
                                            QUrl::fromLocalFile(path(QStringLiteral("Images")))}));
    }

    // The progress of long work: its "Annuler" stops the work at the next page.
    void progressCancel()
    {
        TWorkProgress progress(window.get(), QStringLiteral("Export du gabarit..."));
        const TPageProgress callback = progress.Callback();
        QVERIFY(callback(1, 3));
        QCOMPARE(progress.Dialog().maximum(), 3);
        QStringList buttons;
        for (QPushButton *button : progress.Dialog().findChildren<QPushButton *>())
            buttons << button->text();
        QCOMPARE(buttons, QStringList{"Annuler"});
        progress.Dialog().cancel();
        QVERIFY(!callback(2, 3));
    }

    // When the desktop will not open the read-me, an error box says so.
    void readmeRefusedByTheDesktop()
    {
        window->ReadmeFileName = path(QStringLiteral("a_lire.txt"));
        WriteFileBytes(window->ReadmeFileName, "texte");
        TDesktop desktop;
        // A handler without the method named: the desktop's answer is a refusal.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "Refuse");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method")));
        QString message;
        OnNextModal([&](QWidget *modal) {
            message = qobject_cast<QMessageBox *>(modal)->text();
            QTest::keyClick(modal, Qt::Key_Return);
        });
        window->ActAppReadme->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(message,
                 QStringLiteral("Le bureau n'a pas pu ouvrir «\u00a0%1\u00a0»\u00a0: aucune application "
                                "ne lui est associée, ou le bureau ne répond pas.")
                     .arg(window->ReadmeFileName));
    }

    void shortcuts_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("action");
        QTest::newRow("Ctrl+O") << QKeySequence(QStringLiteral("Ctrl+O")) << "actFileOpen";
        QTest::newRow("Ctrl+S") << QKeySequence(QStringLiteral("Ctrl+S")) << "ActFileSave";
        QTest::newRow("Ctrl+Shift+S") << QKeySequence(QStringLiteral("Ctrl+Shift+S")) << "ActFileSaveAs";
        QTest::newRow("Ctrl+P") << QKeySequence(QStringLiteral("Ctrl+P")) << "ActFilePrintTemplate";
        QTest::newRow("Ctrl+Q") << QKeySequence(QStringLiteral("Ctrl+Q")) << "ActAppExit";
        QTest::newRow("F1") << QKeySequence(QStringLiteral("F1")) << "ActAppReadme";
    }
    // Each key, pressed in the window, runs its command.
    void shortcuts()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, action);
        const QHash<QString, QAction *> actions{
            {"actFileOpen", window->actFileOpen},     {"ActFileSave", window->ActFileSave},
            {"ActFileSaveAs", window->ActFileSaveAs}, {"ActFilePrintTemplate", window->ActFilePrintTemplate},
            {"ActAppExit", window->ActAppExit},       {"ActAppReadme", window->ActAppReadme}};
        QAction *expected = actions.value(action);
        QCOMPARE(expected->shortcut(), keys);
        QAction *ran = nullptr;
        for (QAction *a : actions)
            connect(a, &QAction::triggered, this, [&ran, a] { ran = a; });
        // Whatever the command opens is closed at once; the read-me is missing.
        window->ReadmeFileName = path(QStringLiteral("absent.txt"));
        if (expected != window->ActAppExit)
            OnNextModal([](QWidget *modal) { modal->close(); });
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keySequence(window.get(), keys);
        QCOMPARE(ran, expected);
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
