/*
 * Checks that the interface speaks the language the locale picks, by reading texts back from the
 * main window, its save prompt, Qt's standard buttons, the about window, the template dialog, the
 * plan's page texts and the program's command line, choosing the French or English side of each
 * pair with the `english` flag. One shown main window is built in initTestCase, shared by every
 * test and destroyed in cleanupTestCase, so a test that changes it (the modified flag, the read-me
 * name) puts it back before its comparisons. Small helpers flatten actions, message-box buttons
 * and combo items into string lists, so most checks end in one QCOMPARE. The last test runs Qt's
 * lupdate and lrelease on a copy of the translation source and reads the counts they print.
 */
#include "app/AboutWindow.h"
#include "app/MainWindow.h"
#include "app/PageTexts.h"
#include "app/PlanTexts.h"
#include "app/Project.h"
#include "app/TemplateDialog.h"
#include "app/Translations.h"
#include "controls/SpinEdit.h"
#include "controls/StyledMenus.h"
#include "plan/Length.h"
#include "platform/Exceptions.h"
#include "tests/AccessLetters.h"
#include "tests/ModalDriver.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

// The interface in the language the locale chooses. CTest runs this program
// twice: tst_english under LANG=en_US.UTF-8, tst_english_fr under
// LANG=fr_FR.UTF-8 (LANGUAGE, LC_ALL and LC_MESSAGES empty). Each run reads
// the main window, its prompt, the about window, the template dialog, the
// plan's texts and the command line back against one table of French ->
// English pairs, and checks the translation source against the program's texts.
class TestEnglish : public QObject {
    Q_OBJECT

    // The expected language comes from LANG itself, not from the code under test.
    const bool english = qEnvironmentVariable("LANG").startsWith(QLatin1String("en"));
    // Built once in initTestCase, after Qt's translations are installed, and shared by all the
    // tests below.
    std::unique_ptr<TfmMain> window;

    // Picks one side of a pair by the flag read from LANG. Under LANG=en_US.UTF-8,
    // expected("Confirmer", "Confirm") gives "Confirm"; under fr_FR.UTF-8 it gives "Confirmer".
    QString expected(const QString &french, const QString &inEnglish) const
    {
        return english ? inEnglish : french;
    }

    // Separators are skipped, so the result holds only the captions of real commands and lines up
    // item by item with the lists in the data tables.
    QStringList texts(const QList<QAction *> &actions) const
    {
        QStringList result;
        for (const QAction *action : actions)
            if (!action->isSeparator())
                result << action->text();
        return result;
    }

    // The texts shown at `where` in the main window, in their order.
    QStringList textsAt(const QString &where) const
    {
        // Each `where` matches a row tag of mainWindowTexts_data; an unknown name gives an empty
        // list, so the comparison fails instead of the test crashing.
        if (where == u"menu bar")
            return texts(window->menuBar()->actions());
        if (where == u"Fichier")
            return texts(window->mnuFiles->actions());
        if (where == u"Edition")
            return texts(window->Edition1->actions());
        if (where == u"Aide")
            return texts(window->Aide1->actions());
        // The tool bar is read from the window's ToolButtons list, in that list's order.
        if (where == u"tool bar") {
            QStringList result;
            for (const QToolButton *button : window->ToolButtons)
                result << button->text();
            return result;
        }
        // The two field captions are the spin edits' label captions, not their values.
        if (where == u"fields")
            return {window->seChartPartsCount->LabelCaption(), window->seChartRotationAngle->LabelCaption()};
        if (where == u"check boxes")
            return {window->cbAllowDisproportion->text(), window->cbSizeFixed->text()};
        return {};
    }

    // Sorted, and every wanted list is sorted the same way before comparing, so only the set of
    // captions counts and not the order in which the box lays its buttons out.
    static QStringList buttonTexts(const QMessageBox *box)
    {
        QStringList result;
        for (const QAbstractButton *button : box->buttons())
            result << button->text();
        result.sort();
        return result;
    }

    // Unlike buttonTexts, these are kept in index order, because the order of a combo's entries is
    // part of what is checked.
    static QStringList itemTexts(const QComboBox *box)
    {
        QStringList result;
        for (int i = 0; i < box->count(); ++i)
            result << box->itemText(i);
        return result;
    }

    // Runs a tool of Qt's Linguist tools; its standard output and error.
    static QString runTool(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        // Merged channels: the counts lupdate and lrelease print are found whichever stream they
        // are written to.
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Run from the source tree, so the relative folder names and "-I ." given to lupdate
        // resolve there.
        process.setWorkingDirectory(QStringLiteral(TRANCHEL_SOURCE_DIR));
        process.start(program, arguments);
        // After two minutes, or on a non-zero exit, the output gets a "failed: " prefix; the
        // callers' patterns then find no counts and QVERIFY2 prints the whole output.
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return QStringLiteral("failed: ") + QString::fromUtf8(process.readAll());
        return QString::fromUtf8(process.readAll());
    }

private slots:
    void initTestCase()
    {
        // Installed before the window is built. Failing here stops the whole test case, since
        // qtStandardButtons and the save prompt depend on Qt's French button texts.
        QVERIFY(InstallQtTranslations(*qApp));
        window = std::make_unique<TfmMain>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanupTestCase() { window.reset(); }

    // The rows cover region variants, case and underscores, the first language deciding over later
    // ones, no language at all, and a tag that only begins with "en".
    void languageChoice_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("isEnglish");
        QTest::newRow("en_US") << QStringList{"en-US", "en-Latn-US", "en"} << true;
        QTest::newRow("LANGUAGE=en") << QStringList{"en", "en-Latn-US", "en-US"} << true;
        QTest::newRow("en_GB") << QStringList{"en-GB"} << true;
        QTest::newRow("underscore, upper case") << QStringList{"EN_us"} << true;
        QTest::newRow("fr_FR") << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << false;
        QTest::newRow("French first, then English") << QStringList{"fr", "en"} << false;
        QTest::newRow("German first, then English") << QStringList{"de-DE", "en"} << false;
        QTest::newRow("C and POSIX") << QStringList{"C"} << false;
        // An empty list falls back to French.
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("a language starting with en") << QStringList{"enq"} << false;
    }
    void languageChoice()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, isEnglish);
        // The list is ordered by preference; for {"de-DE", "en"} the answer is French, because
        // English is not first.
        QCOMPARE(InterfaceLanguage(uiLanguages), isEnglish ? TLanguage::English : TLanguage::French);
    }

    // Ties the decision to the CTest environment: the system locale's languages under this run's
    // LANG must give the same language as the flag read from LANG directly.
    void systemLanguage()
    {
        QCOMPARE(InterfaceLanguage(QLocale::system().uiLanguages()),
                 english ? TLanguage::English : TLanguage::French);
    }

    void mainWindowTexts_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("french");
        QTest::addColumn<QStringList>("inEnglish");
        // Each row's tag is also its `where`, so textsAt reads the place the row names.
        QTest::newRow("menu bar") << "menu bar" << QStringList{"Fichier", "Edition", "Aide"}
                                  << QStringList{"File", "Edit", "Help"};
        QTest::newRow("Fichier") << "Fichier"
                                 << QStringList{"Ouvrir",
                                                "Projets récents",
                                                "Sauver",
                                                "Sauver sous...",
                                                "Exporter Bitmap",
                                                "Exporter Metafile",
                                                "Imprimer le gabarit...",
                                                "Calibrer l'imprimante...",
                                                "Quitter"}
                                 << QStringList{"Open",
                                                "Recent projects",
                                                "Save",
                                                "Save as...",
                                                "Export Bitmap",
                                                "Export Metafile",
                                                "Print template...",
                                                "Calibrate the printer...",
                                                "Quit"};
        QTest::newRow("Edition") << "Edition" << QStringList{"Copier Bitmap", "Copier Metafile"}
                                 << QStringList{"Copy Bitmap", "Copy Metafile"};
        QTest::newRow("Aide") << "Aide" << QStringList{"Index de l'aide", "Lisez-moi...", "A propos..."}
                              << QStringList{"Help index", "Read me...", "About..."};
        // The tool bar has "Gabarit" / "Template", which no menu row has.
        QTest::newRow("tool bar") << "tool bar"
                                  << QStringList{"Ouvrir",  "Sauver", "Exporter Bitmap", "Exporter Metafile",
                                                 "Quitter", "Gabarit"}
                                  << QStringList{"Open", "Save",    "Export Bitmap", "Export Metafile",
                                                 "Quit", "Template"};
        QTest::newRow("fields") << "fields" << QStringList{"Nombre de parts", "Angle de départ"}
                                << QStringList{"Number of slices", "Start angle"};
        QTest::newRow("check boxes")
            << "check boxes"
            << QStringList{"Autoriser disproportion hauteur / largeur",
                           "Taille fixe (si non coché, dépend du dimensionnement de la fenêtre)"}
            << QStringList{"Allow height / width disproportion",
                           "Fixed size (if unticked, follows the window's size)"};
    }
    void mainWindowTexts()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, french);
        QFETCH(QStringList, inEnglish);
        // Whole lists are compared, so an item added, lost, renamed or moved fails the row.
        QCOMPARE(textsAt(where), english ? inEnglish : french);
    }

    // Every level of the menu has distinct access letters, one per item.
    void accessLettersDistinct_data()
    {
        QTest::addColumn<QString>("level");
        // One row per menu level, named as accessLettersDistinct expects.
        for (const char *level : {"menu bar", "Fichier", "Edition", "Aide"})
            QTest::newRow(level) << QString::fromLatin1(level);
    }
    void accessLettersDistinct()
    {
        QFETCH(QString, level);
        // The menu bar is the default; the three names pick its submenus.
        QWidget *container = window->menuBar();
        if (level == u"Fichier")
            container = window->mnuFiles;
        else if (level == u"Edition")
            container = window->Edition1;
        else if (level == u"Aide")
            container = window->Aide1;
        // Each letter must be a letter or digit, and the set of letters must be as large as the
        // list. With F, E and A the set has 3 entries for 3 items and passes; with F, E and F it
        // has 2 for 3 and fails.
        const QList<QChar> letters = AccessLetters(container);
        for (QChar letter : letters)
            QVERIFY(letter.isLetterOrNumber());
        QCOMPARE(QSet<QChar>(letters.begin(), letters.end()).size(), letters.size());
    }

    // Each tool-bar caption fits its 90-pixel button inside the button's
    // 2-pixel frame on each side.
    void toolBarCaptionsFit()
    {
        for (const QToolButton *button : window->ToolButtons) {
            // The 4 is the 2-pixel frame on each side. A caption 80 pixels wide needs 84, which
            // fits a 90-pixel button; one 88 pixels wide needs 92 and fails.
            const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text()) + 4;
            // The failure names the caption, the width it needs and the button's width.
            QVERIFY2(needed <= button->width(),
                     qPrintable(
                         QStringLiteral("%1: %2 > %3").arg(button->text()).arg(needed).arg(button->width())));
        }
    }

    // "Valeurs modifiées. Sauvegarder ?" and its buttons, answered "Annuler".
    void savePrompt()
    {
        // With the project marked modified, ConfirmSaveChanges must ask. The handler is set up
        // before the call that opens the box, then reads the box and dismisses it.
        window->Project->SetModified(true);
        QString title, text;
        QStringList buttons;
        OnNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            buttons = buttonTexts(box);
            // Escape chooses the box's Cancel button, which ConfirmSaveChanges turns into the
            // EAbort checked below.
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QVERIFY_THROWS_EXCEPTION(EAbort, window->ConfirmSaveChanges());
        // Reset at once, so the shared window does not keep asking in later tests.
        window->Project->SetModified(false);
        QCOMPARE(title, expected("Confirmer", "Confirm"));
        QCOMPARE(text, expected("Valeurs modifiées. Sauvegarder ?", "Values changed. Save?"));
        // The '&' marks each access letter; the list is sorted to match buttonTexts.
        QStringList wanted =
            english ? QStringList{"&Yes", "&No", "Cancel"} : QStringList{"&Oui", "&Non", "Annuler"};
        wanted.sort();
        QCOMPARE(buttons, wanted);
    }

    // Qt's own standard buttons follow: Qt's French texts only in French.
    void qtStandardButtons()
    {
        // A box with standard buttons only, so its captions come from Qt's own translation
        // catalogue installed in initTestCase, not from the program's texts.
        QMessageBox box(QMessageBox::Question, "t", "q",
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QStringList wanted =
            english ? QStringList{"&Yes", "&No", "Cancel"} : QStringList{"&Oui", "&Non", "Annuler"};
        wanted.sort();
        QCOMPARE(buttonTexts(&box), wanted);
    }

    // The read-me of the interface's language, and the message naming it when missing.
    void readme()
    {
        // The read-me sits in the program folder, under a name chosen by the language.
        const QString name = expected("a_lire.txt", "read_me.txt");
        QCOMPARE(window->ReadmeFileName, window->AppDir + name);
        QTemporaryDir dir;
        const QString kept = window->ReadmeFileName;
        // Pointed into an empty temporary folder, so ActAppReadmeExecute takes its not-found path.
        window->ReadmeFileName = dir.filePath(name);
        QString message;
        try {
            window->ActAppReadmeExecute();
        } catch (const Exception &e) {
            // If nothing is thrown, the message stays empty and the comparison below fails.
            message = e.Message();
        }
        // Restored before comparing, so a failure does not leave the shared window pointing into a
        // deleted folder.
        window->ReadmeFileName = kept;
        QCOMPARE(message, expected("Fichier « a_lire.txt » introuvable.", "File “read_me.txt” not found."));
        // Both read-me files must also exist in the source's resources.
        QVERIFY(QFileInfo::exists(QStringLiteral(TRANCHEL_SOURCE_DIR "/resources/") + name));
    }

    void aboutWindow()
    {
        TfmAbout about(window.get());
        QCOMPARE(about.windowTitle(), expected("A propos...", "About..."));
        const QStringList shown{about.Version->text(),     about.Copyright->text(),
                                about.Comments->text(),    about.Label2->text(),
                                about.lblThanks->text(),   about.lblInitStatus->text(),
                                about.lblCopyright->text()};
        const QStringList french{"Version :",
                                 "Copyright :",
                                 "Commentaires :",
                                 "Générateur de parts de gâteau",
                                 "Remerciements",
                                 "Initialisation en cours...",
                                 "© 2026 Les auteurs de Tranchel"};
        const QStringList inEnglish{"Version:",
                                    "Copyright:",
                                    "Comments:",
                                    "Cake slice generator",
                                    "Thanks",
                                    "Initialising...",
                                    "© 2026 The Tranchel authors"};
        QCOMPARE(shown, english ? inEnglish : french);
    }

    void templateDialog()
    {
        TTemplateDialog dialog(window.get());
        // Ten slices from 0°, which the last lines of Servings and Message repeat below.
        dialog.SetPie(10, 0);
        QCOMPARE(dialog.windowTitle(), expected("Gabarit à taille réelle", "True-size template"));
        // "Portions" reads the same in both languages, so it is compared as it is.
        QCOMPARE(dialog.findChild<QGroupBox *>()->title(), QStringLiteral("Portions"));
        QCOMPARE(itemTexts(dialog.findChild<QComboBox *>("portionPreset")),
                 (english ? QStringList{"Wedding", "Party", "Generous", "Custom"}
                          : QStringList{"Mariage", "Fête", "Généreuse", "Personnalisée"}));
        QCOMPARE(itemTexts(dialog.findChild<QComboBox *>("layout")),
                 (english ? QStringList{"Equal slices", "Rings"} : QStringList{"Parts égales", "Anneaux"}));
        // Only the last paper entry is checked.
        QCOMPARE(itemTexts(dialog.findChild<QComboBox *>("paper")).last(),
                 expected("Lettre US", "US Letter"));
        QStringList buttons;
        for (const QAbstractButton *b : dialog.findChild<QDialogButtonBox *>()->buttons())
            buttons << b->text();
        // Sorted on both sides, since the button box places its buttons by role.
        buttons.sort();
        QStringList wanted = english ? QStringList{"Preview...",    "Print...",      "Export PDF...",
                                                   "Export SVG...", "Export DXF...", "Close"}
                                     : QStringList{"Aperçu...",       "Imprimer...",     "Exporter PDF...",
                                                   "Exporter SVG...", "Exporter DXF...", "Fermer"};
        wanted.sort();
        QCOMPARE(buttons, wanted);
        QCOMPARE(dialog.Servings().split(u'\n').last(), expected("Total : 10 parts", "Total: 10 slices"));
        QCOMPARE(dialog.Message().split(u'\n').last(), expected("10 parts depuis 0°, 3 pages A4 portrait.",
                                                                "10 slices from 0°, 3 pages A4 portrait."));
        // The labels' access letters stay distinct in the dialog.
        QSet<QChar> letters;
        int marked = 0;
        // A label counts when an '&' has a character after it; that character, lowercased, is its
        // access letter, so 'N' and 'n' clash. Eleven marked labels must give eleven distinct
        // letters.
        for (const QLabel *label : dialog.findChildren<QLabel *>()) {
            const qsizetype at = label->text().indexOf(u'&');
            if (at < 0 || at + 1 >= label->text().size())
                continue;
            ++marked;
            letters << label->text().at(at + 1).toLower();
        }
        QCOMPARE(marked, 11);
        QCOMPARE(letters.size(), marked);
    }

    void planTexts()
    {
        TPlanSettings settings;
        settings.Diameter = 300;
        // Diameter 300 shows as 30 cm in the page title, just as FormatLength(95, Centimetre)
        // below gives 9.5 cm. Seven slices from 0° make five pages: at(1) is page 2 and back() is
        // the notice on page 5.
        const TComposition composition = ComposedPages(TCuttingPlan(settings, 7, 0), {});
        QCOMPARE(composition.Pages.at(1).Items.Texts.front().Text,
                 expected("Page 2/5 — ligne 1, colonne 2 — Gabarit de 30\u00A0cm, 7 parts",
                          "Page 2/5 — row 1, column 2 — Template of 30\u00A0cm, 7 slices"));
        const std::vector<TDrawingText> &notice = composition.Pages.back().Items.Texts;
        QCOMPARE(notice.front().Text, expected("Page 5/5 — mode d'emploi", "Page 5/5 — how to use"));
        // Searched for, because the test does not fix where this step sits among the notice's
        // texts.
        QVERIFY(std::any_of(notice.begin(), notice.end(), [&](const TDrawingText &text) {
            return text.Text == expected("1. Coupez de la croix au bord, part par part.",
                                         "1. Cut from the cross to the edge, slice by slice.");
        }));
        // A refusal for too many pages uses only the count, 580 here; one for a small paper uses
        // the paper's size and the needed size, 52 × 74 and 132 × 75.5, printed 75,5 in French.
        QCOMPARE(
            PageRefusalText({TPageRefusalKind::TooManyPages, 580, {}, {}}),
            expected("Le gabarit demanderait 580 pages sur ce papier\u00A0: choisissez un papier plus grand.",
                     "The template would take 580 pages on this paper: choose a larger paper."));
        QCOMPARE(
            PageRefusalText({TPageRefusalKind::PaperTooSmall, 0, QSizeF(52, 74), QSizeF(132, 75.5)}),
            expected(
                "Ce papier (52 × 74 mm) est trop petit pour le gabarit et sa règle de 10 cm\u00A0: il en "
                "faut un d'au moins 132 × 75,5 mm, dans un sens ou dans l'autre.",
                "This paper (52 × 74 mm) is too small for the template and its 10 cm ruler: it takes one "
                "of at least 132 × 75.5 mm, either way round."));
        QCOMPARE(FormatLength(95, TLengthUnit::Centimetre), expected("9,5\u00A0cm", "9.5\u00A0cm"));
        // The spaces around " abc " do not appear in the message.
        QCOMPARE(
            LengthNotUnderstood(" abc "),
            expected("Longueur non reconnue\u00A0: «\u00A0abc\u00A0». Exemples\u00A0: 24 cm, 240 mm, 9,5 in.",
                     "Length not understood: “abc”. Examples: 24 cm, 240 mm, 9.5 in."));
    }

    // The program itself under the same locale: its help and a usage error.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("inEnglish");
        // Each row's expected text only has to begin the program's output.
        QTest::newRow("help") << QStringList{"--help"} << "Utilisation\u00A0: tranchel [options] [PROJET]\n"
                              << "Usage: tranchel [options] [PROJECT]\n";
        QTest::newRow("unknown option") << QStringList{"--bogus"}
                                        << "tranchel\u00A0: Option inconnue\u00A0: "
                                           "«\u00A0bogus\u00A0».\nVoir «\u00A0tranchel --help\u00A0».\n"
                                        << "tranchel: Unknown option 'bogus'.\nSee “tranchel --help”.\n";
        // An empty name after --export is a usage error of its own.
        QTest::newRow("export name") << QStringList{"--export", ""}
                                     << "tranchel\u00A0: --export demande un nom de fichier.\n"
                                     << "tranchel: --export needs a file name.\n";
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, french);
        QFETCH(QString, inEnglish);
        QProcess process;
        // The child process inherits this test's environment, so it runs under the same LANG.
        process.start(QStringLiteral(TRANCHEL_PROGRAM), arguments);
        QVERIFY(process.waitForFinished(60000));
        // Standard output is put before standard error, so the help and the error messages are
        // found whichever stream carries them.
        QString output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        // Qt's own notes about the session (XDG_RUNTIME_DIR...) are not ours.
        output.remove(QRegularExpression(QStringLiteral("^QStandardPaths: [^\n]*\n"),
                                         QRegularExpression::MultilineOption));
        QVERIFY2(output.startsWith(english ? inEnglish : french), qPrintable(output));
    }

    // The translation source has every text of the program, each finished:
    // lupdate over the sources adds nothing to a copy of it, and lrelease
    // finds no unfinished or untranslated entry.
    void everyTextTranslated()
    {
        QTemporaryDir dir;
        // lupdate writes to a copy, so the translation source in the tree is never changed by the
        // test.
        const QString ts = dir.filePath(QStringLiteral("tranchel_en.ts"));
        QVERIFY(
            QFile::copy(QStringLiteral(TRANCHEL_SOURCE_DIR "/resources/translations/tranchel_en.ts"), ts));
        // "-locations none" and "-no-obsolete" keep the copy limited to the texts found now.
        QStringList lupdate{QStringLiteral("-I"), QStringLiteral("."), QStringLiteral("-locations"),
                            QStringLiteral("none"), QStringLiteral("-no-obsolete")};
        for (const char *folder :
             {"app", "chart", "controls", "formats", "platform", "plan", "render", "settings"})
            lupdate << QString::fromLatin1(folder);
        lupdate << QStringLiteral("-ts") << ts;
        // The pattern takes the number of source texts found and how many of them were new to the
        // copy.
        const QString updated = runTool(QStringLiteral(TRANCHEL_LUPDATE), lupdate);
        const QRegularExpressionMatch found =
            QRegularExpression(QStringLiteral("Found (\\d+) source text\\(s\\) \\((\\d+) new"))
                .match(updated);
        QVERIFY2(found.hasMatch(), qPrintable(updated));
        // More than 150 texts shows lupdate really scanned the sources; a wrong folder would find
        // next to none.
        QVERIFY(found.captured(1).toInt() > 150);
        // No new text: every text of the program already has an entry in the translation source.
        QVERIFY2(found.captured(2) == u"0", qPrintable(updated));

        const QString released = runTool(QStringLiteral(TRANCHEL_LRELEASE),
                                         {ts, QStringLiteral("-qm"), dir.filePath(QStringLiteral("en.qm"))});
        const QRegularExpressionMatch generated =
            QRegularExpression(
                QStringLiteral("Generated (\\d+) translation\\(s\\) \\((\\d+) finished and (\\d+) "
                               "unfinished\\)"))
                .match(released);
        QVERIFY2(generated.hasMatch(), qPrintable(released));
        // Every text lupdate found must be finished, and none unfinished.
        QCOMPARE(generated.captured(2), found.captured(1));
        QCOMPARE(generated.captured(3), QStringLiteral("0"));
        // No output line may report ignored entries.
        QVERIFY2(!released.contains(QStringLiteral("Ignored")), qPrintable(released));
    }
};

// QTEST_MAIN creates the application before the test object, so qApp exists when initTestCase
// installs the translations.
QTEST_MAIN(TestEnglish)
#include "tst_english.moc"
