/*
 * Tests a styled main menu attached to a real window by reading back pixels from the screen and by
 * driving its access letters through captions, keyboard input and live changes. TMenuWindow builds
 * the menus and tool bar from shared actions, and TestStyledMenu attaches a TStyledMainMenu to it
 * once in initTestCase, so every test sees the same window and menu. Free helpers grab the screen,
 * map widget rectangles to screen coordinates, and scan the grab for colours. OpenAndGrab opens a
 * drop-down and waits until its painted pixels reach the screen. cleanup closes any open popup
 * after each test so the next one starts with no menu open.
 */
#include "app/MainWindow.h"
#include "controls/StyledMenus.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// The pictures of the file commands, told apart by colour.
const QColor OpenColor(200, 30, 30), SaveColor(30, 30, 200), ExportColor(30, 160, 30),
    ExitColor(160, 30, 160);

// Draws a 12-pixel square of the colour inside a transparent 16x16 pixmap, so the icon's outer 2
// pixels stay empty and the fill covers pixels 2 to 13.
QIcon Picture(QColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(2, 2, 12, 12, color);
    return QIcon(pixmap);
}

// A main window with the program's menu structure: one action per command,
// shared by the menu and the tool bar.
class TMenuWindow : public QMainWindow {
public:
    // Parents every action to the window, and builds the menu bar and tool bar from those same
    // action objects, so one action can appear in both places.
    TMenuWindow()
    {
        // Gives an action an icon only when a valid colour is passed; the default QColor() is
        // invalid, so the edit and help commands get no picture.
        const auto command = [this](const char *caption, QColor color = QColor()) {
            auto *action = new QAction(QString::fromUtf8(caption), this);
            if (color.isValid())
                action->setIcon(Picture(color));
            return action;
        };
        Open = command("Ouvrir", OpenColor);
        Save = command("Sauver", SaveColor);
        SaveAs = command("Sauver sous...", SaveColor);
        ExportBitmap = command("Exporter Bitmap", ExportColor);
        ExportMetafile = command("Exporter Metafile", ExportColor);
        Exit = command("Quitter", ExitColor);
        CopyBitmap = command("Copier Bitmap");
        CopyMetafile = command("Copier Metafile");
        HelpIndex = command("Index de l'aide");
        // The disabled item lets aideDropDown check the greyed caption and lets keyboard check
        // that its letter runs nothing.
        HelpIndex->setEnabled(false);
        Readme = command("Lisez-moi...");
        About = command("A propos...");

        // Root titles and item order set the access letters that accessLetters, keyboard and
        // lettersFollowChanges expect.
        Files = menuBar()->addMenu(QStringLiteral("Fichier"));
        Files->addActions({Open, Save, SaveAs});
        Files->addSeparator();
        Files->addActions({ExportBitmap, ExportMetafile});
        Files->addSeparator();
        Files->addAction(Exit);
        Edit = menuBar()->addMenu(QStringLiteral("Edition"));
        Edit->addActions({CopyBitmap, CopyMetafile});
        Help = menuBar()->addMenu(QStringLiteral("Aide"));
        Help->addActions({HelpIndex, Readme, About});

        // Text under icon makes each tool button show its action's caption, which
        // toolBarCaptionsStayPlain reads back.
        ToolBar = addToolBar(QStringLiteral("ToolBar1"));
        ToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        ToolBar->addActions({Open, Save, ExportBitmap, ExportMetafile, Exit});
        setCentralWidget(new QWidget);
    }

    QAction *Open, *Save, *SaveAs, *ExportBitmap, *ExportMetafile, *Exit;
    QAction *CopyBitmap, *CopyMetafile, *HelpIndex, *Readme, *About;
    QMenu *Files, *Edit, *Help;
    QToolBar *ToolBar;
};

// Grabs the whole primary screen and converts it to RGB32, so every pixel has full alpha and
// compares equal to a qRgb value.
QImage Screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Maps only the top-left corner to screen coordinates and keeps the size, which is valid because a
// widget's local space is not scaled.
QRect GlobalRect(const QWidget *widget, const QRect &rect)
{
    return {widget->mapToGlobal(rect.topLeft()), rect.size()};
}

// Resolves a TColor through ColorToRGB and ToQColor to the packed value that screen pixels are
// compared against.
QRgb Rgb(TColor color)
{
    return ToQColor(ColorToRGB(color)).rgb();
}

// Columns of rect (within the screen image) holding a pixel of the colour.
int ColumnsWith(const QImage &screen, const QRect &rect, QRgb color)
{
    int count = 0;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (screen.pixel(x, y) == color) {
                ++count;
                // Stops scanning this column at its first match, so each column adds at most one
                // to the count, however tall the rect is.
                break;
            }
        }
    }
    return count;
}

// Scans column by column from the left and returns the x of the first column holding the colour,
// or -1 when no pixel in rect matches.
int FirstColumnWith(const QImage &screen, const QRect &rect, QRgb color)
{
    for (int x = rect.left(); x <= rect.right(); ++x)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            if (screen.pixel(x, y) == color)
                return x;
    return -1;
}

void SaveScreenshot(const QImage &screen, const QRect &area, const QString &name)
{
    // Writes into a screenshots folder under the build directory; mkpath creates it if missing,
    // and a failed save is not checked.
    const QString folder = QStringLiteral(TRANCHEL_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    screen.copy(area).save(folder + QLatin1Char('/') + name);
}

void CloseMenus()
{
    // Closes popups one at a time until none is active, because closing a submenu can leave its
    // parent popup active.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // Waits, because a closed popup may remain active until pending events have been processed.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// The letters of a bar's or menu's items, in order.
QString Letters(const QWidget *container)
{
    QString letters;
    for (const QAction *action : container->actions()) {
        if (action->isSeparator())
            continue;
        // A negative index means the item has no access letter, and it appears as '-' in the
        // result.
        const int index = AccessLetterIndex(container, action);
        // Reads the letter from the action's text, so the result reflects what AccessLetterIndex
        // reports for the unchanged caption.
        letters += index < 0 ? QChar(u'-') : action->text().at(index);
    }
    return letters;
}

} // namespace

// The styled menu on a real window under X: pixels read back from the screen.
class TestStyledMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FWindow = new TMenuWindow;
        // The styled menu is attached before the window is shown, so the first exposure is already
        // painted in its style.
        FMenu = new TStyledMainMenu(FWindow);
        FWindow->resize(609, 480);
        FWindow->move(40, 40);
        FWindow->show();
        // Waiting for exposure and then activation makes later screen grabs see the window and
        // sends key clicks to it.
        QVERIFY(QTest::qWaitForWindowExposed(FWindow));
        FWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FWindow));
    }
    void cleanupTestCase() { delete FWindow; }
    // Runs after each test function and data row, so a drop-down left open by a failing check
    // cannot affect the next test.
    void cleanup() { CloseMenus(); }

    void chooseLetters_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("expected");
        // In this row "Sauver" takes S, so "Sauver sous..." falls back to 'a' at index 1, and
        // "Exporter Metafile" takes the initial M of its second word at index 9, after "Exporter "
        // with its 9 characters.
        QTest::newRow("Fichier")
            << QStringList{"Ouvrir", "Sauver", "Sauver sous...", "Exporter Bitmap", "Exporter Metafile",
                           "Quitter"}
            << QList<int>{0, 0, 1, 0, 9, 0};
        QTest::newRow("word initials first") << QStringList{"Ab", "Ax Bc"} << QList<int>{0, 3};
        QTest::newRow("ignoring case") << QStringList{"abc", "Abc"} << QList<int>{0, 1};
        // A caption with its own '&' gets -1 and still reserves its letter: F is taken, so "Fin"
        // gets 'i' at index 1 whether it comes before or after "&Fichier".
        QTest::newRow("own mark reserved") << QStringList{"&Fichier", "Fin"} << QList<int>{-1, 1};
        QTest::newRow("own mark later in list") << QStringList{"Fin", "&Fichier"} << QList<int>{1, -1};
        QTest::newRow("literal ampersand left to Qt") << QStringList{"A && B"} << QList<int>{-1};
        // Letters are compared without case: "Ab" takes A, "ba" takes b, and "a b" is left with
        // only a and b, so it gets -1.
        QTest::newRow("no letter left") << QStringList{"Ab", "ba", "a b"} << QList<int>{0, 0, -1};
        // Digits count as letters: "1 Fin" takes '1', so "1 Fond" takes the F at index 2 that
        // starts its second word.
        QTest::newRow("digits count") << QStringList{"1 Fin", "1 Fond"} << QList<int>{0, 2};
        QTest::newRow("punctuation skipped") << QStringList{"...Suite", "-"} << QList<int>{3, -1};
        QTest::newRow("empty caption") << QStringList{""} << QList<int>{-1};
        QTest::newRow("no captions") << QStringList{} << QList<int>{};
    }
    void chooseLetters()
    {
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, expected);
        // Compares the whole list, so an empty caption list must give an empty list and each
        // caption must give exactly one index.
        QCOMPARE(ChooseAccessLetters(captions), expected);
    }

    void captionWithLetter_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << "Ouvrir" << 0 << "&Ouvrir";
        QTest::newRow("inside") << "Sauver sous..." << 1 << "S&auver sous...";
        // The literal '&' is doubled, and the mark goes before the character at index 4, the 'B',
        // giving "A && &B".
        QTest::newRow("literal ampersand") << "A & B" << 4 << "A && &B";
        QTest::newRow("none") << "Quitter" << -1 << "Quitter";
        // An index past the end of the caption leaves it unchanged instead of adding a mark.
        QTest::newRow("stale index") << "Q" << 5 << "Q";
    }
    void captionWithLetter()
    {
        QFETCH(QString, caption);
        QFETCH(int, index);
        QFETCH(QString, expected);
        QCOMPARE(CaptionWithAccessLetter(caption, index), expected);
    }

    void accessLetters_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("letters");
        QTest::newRow("menu bar") << "bar"
                                  << "FEA";
        QTest::newRow("Fichier") << "Fichier"
                                 << "OSaEMQ";
        QTest::newRow("Edition") << "Edition"
                                 << "CM";
        QTest::newRow("Aide") << "Aide"
                              << "ILA";
    }
    void accessLetters()
    {
        QFETCH(QString, level);
        QFETCH(QString, letters);
        const QWidget *container = FWindow->menuBar();
        for (QMenu *menu : {FWindow->Files, FWindow->Edit, FWindow->Help})
            if (menu->title() == level)
                container = menu;
        // Letters come from AccessLetterIndex, while the texts must keep no '&', so the chosen
        // letters live outside the action captions.
        QCOMPARE(Letters(container), letters); // the expected letters are distinct
        for (const QAction *action : container->actions())
            QVERIFY(!action->text().contains(QLatin1Char('&')));
    }

    // The shared actions keep their plain captions, so the tool bar shows them unchanged.
    void toolBarCaptionsStayPlain()
    {
        QStringList captions;
        for (QAction *action : FWindow->ToolBar->actions())
            captions << qobject_cast<QToolButton *>(FWindow->ToolBar->widgetForAction(action))->text();
        QCOMPARE(captions,
                 QStringList({"Ouvrir", "Sauver", "Exporter Bitmap", "Exporter Metafile", "Quitter"}));
    }

    void barGradient()
    {
        QMenuBar *bar = FWindow->menuBar();
        const QImage screen = Screen();
        const QRect rect = GlobalRect(bar, bar->rect());
        // One ramp over the bar's width plus 100 columns.
        const int span = rect.width() + 100, last = rect.width() - 1;
        // Row top+1 is read rather than the top row itself.
        QCOMPARE(screen.pixel(rect.left(), rect.top() + 1), qRgb(215, 215, 229));
        QCOMPARE(screen.pixel(rect.right(), rect.top() + 1),
                 qRgb(215 + 27 * last / span, 215 + 27 * last / span, 229 + 18 * last / span));
        // The bottom row at the middle column is checked too, so the colour depends on the column
        // and not on the row.
        const int middle = rect.width() / 2;
        QCOMPARE(screen.pixel(rect.left() + middle, rect.bottom()),
                 qRgb(215 + 27 * middle / span, 215 + 27 * middle / span, 229 + 18 * middle / span));
        SaveScreenshot(screen, rect.adjusted(0, 0, 0, 40), QStringLiteral("bar.png"));
    }

    void hoverBox()
    {
        QMenuBar *bar = FWindow->menuBar();
        const QRect item = bar->actionGeometry(FWindow->Edit->menuAction());
        QTest::mouseMove(bar, item.center());
        QTRY_COMPARE(bar->activeAction(), FWindow->Edit->menuAction());
        // Checks the widget's own rendering first, then waits for the screen, which can show the
        // painted box later than the widget does.
        QTRY_COMPARE(bar->grab().toImage().pixel(item.left(), item.center().y()), qRgb(75, 75, 111));
        const QRect global = GlobalRect(bar, item);
        QTRY_COMPARE(Screen().pixel(global.center().x(), global.top()), qRgb(75, 75, 111));
        const QImage screen = Screen();
        // The top-left inner pixel depends on the item height in integer division: for a height of
        // 20 it is qRgb(255, 245, 205).
        QCOMPARE(screen.pixel(global.left() + 2, global.top() + 1),
                 qRgb(255, 246 - 30 / global.height(), 207 - 50 / global.height()));
        SaveScreenshot(screen, GlobalRect(bar, bar->rect()).adjusted(0, 0, 0, 40),
                       QStringLiteral("bar-hover.png"));
        // Moves the pointer off the bar so the hover box does not remain for later tests.
        QTest::mouseMove(FWindow->centralWidget());
    }

    void fichierDropDown()
    {
        QMenu *menu = FWindow->Files;
        const QImage screen = OpenAndGrab(menu);
        const QRect frame = GlobalRect(menu, menu->rect());
        const auto itemRect = [&](QAction *action) { return GlobalRect(menu, menu->actionGeometry(action)); };

        // The icon column's first and last columns, on every row of every item.
        for (QAction *action : menu->actions()) {
            const QRect item = itemRect(action);
            // Separators are checked on every row; other items only on their top and bottom rows,
            // since a step of height - 1 goes from top straight to bottom.
            for (int y = item.top(); y <= item.bottom(); y += action->isSeparator() ? 1 : item.height() - 1) {
                QCOMPARE(screen.pixel(item.left(), y), qRgb(249, 249, 255));
                QCOMPARE(screen.pixel(item.left() + 23, y), qRgb(165, 164, 190));
                QCOMPARE(screen.pixel(item.left() + 24, y), qRgb(253, 250, 255));
            }
            // The separator checks end with continue because the caption scan below needs text
            // pixels.
            if (action->isSeparator()) {
                // 3 rows; the line on the middle one from 2 pixels right of the column to 2 short of the end.
                QCOMPARE(item.height(), 3);
                QCOMPARE(screen.pixel(item.left() + 26, item.top() + 1), qRgb(110, 109, 143));
                QCOMPARE(screen.pixel(item.right() - 2, item.top() + 1), qRgb(110, 109, 143));
                QCOMPARE(screen.pixel(item.left() + 25, item.top() + 1), qRgb(253, 250, 255));
                QCOMPARE(screen.pixel(item.left() + 40, item.top()), qRgb(253, 250, 255));
                QCOMPARE(screen.pixel(item.left() + 40, item.bottom()), qRgb(253, 250, 255));
                continue;
            }
            // An even height is required for each text item.
            QCOMPARE(item.height() % 2, 0);
            // Looks for caption text only to the right of the 24-pixel icon column; the first text
            // column must fall 32 to 35 pixels from the item's left edge.
            const int captionLeft = FirstColumnWith(screen, item.adjusted(24, 0, 0, 0), Rgb(clMenuText));
            QVERIFY2(captionLeft - item.left() >= 32 && captionLeft - item.left() < 36,
                     qPrintable(action->text()));
        }

        // The six pictures, each in the middle of the icon square.
        const QList<std::pair<QAction *, QColor>> pictures = {{FWindow->Open, OpenColor},
                                                              {FWindow->Save, SaveColor},
                                                              {FWindow->SaveAs, SaveColor},
                                                              {FWindow->ExportBitmap, ExportColor},
                                                              {FWindow->ExportMetafile, ExportColor},
                                                              {FWindow->Exit, ExitColor}};
        for (const auto &[action, color] : pictures) {
            const QRect item = itemRect(action);
            // The centre of the square at x + 12 must carry the picture's colour, while x + 4 must
            // not, which places the picture inside the column and not at its left edge.
            QCOMPARE(screen.pixel(item.left() + 12, item.center().y()), color.rgb());
            QVERIFY(screen.pixel(item.left() + 4, item.center().y()) != color.rgb());
        }

        // The frame: border, inner background line, and the gap under "Fichier".
        QCOMPARE(screen.pixel(frame.left(), frame.center().y()), qRgb(148, 124, 124));
        QCOMPARE(screen.pixel(frame.right(), frame.center().y()), qRgb(148, 124, 124));
        QCOMPARE(screen.pixel(frame.center().x(), frame.bottom()), qRgb(148, 124, 124));
        QCOMPARE(screen.pixel(frame.left() + 1, frame.center().y()), qRgb(253, 250, 255));
        const QRect root =
            GlobalRect(FWindow->menuBar(), FWindow->menuBar()->actionGeometry(menu->menuAction()));
        // Above the root item the frame's top row shows background instead of border, and 3 pixels
        // past the root's right edge the border resumes.
        QCOMPARE(screen.pixel(root.center().x(), frame.top()), qRgb(253, 250, 255));
        QCOMPARE(screen.pixel(root.right() + 3, frame.top()), qRgb(148, 124, 124));
        // The open root item's box, joined to the drop-down.
        QCOMPARE(screen.pixel(root.left(), root.center().y()), qRgb(124, 124, 148));
        QCOMPARE(screen.pixel(root.center().x(), root.top()), qRgb(124, 124, 148));
        // The root box's bottom row shows the drop-down background, which joins the box to the
        // drop-down.
        QCOMPARE(screen.pixel(root.center().x(), root.bottom()), qRgb(253, 250, 255));
        SaveScreenshot(screen, frame.united(GlobalRect(FWindow, FWindow->rect())).adjusted(-10, -10, 10, 10),
                       QStringLiteral("fichier.png"));
    }

    void aideDropDown()
    {
        QMenu *menu = FWindow->Help;
        const QImage screen = OpenAndGrab(menu);
        const auto captionArea = [&](QAction *action) {
            return GlobalRect(menu, menu->actionGeometry(action)).adjusted(24, 1, -1, -1);
        };
        // The disabled help index is written in the button-shadow colour only.
        QVERIFY(ColumnsWith(screen, captionArea(FWindow->HelpIndex), Rgb(clBtnShadow)) > 20);
        QCOMPARE(ColumnsWith(screen, captionArea(FWindow->HelpIndex), Rgb(clMenuText)), 0);
        QVERIFY(ColumnsWith(screen, captionArea(FWindow->Readme), Rgb(clMenuText)) > 20);
        const QRect frame = GlobalRect(menu, menu->rect());
        SaveScreenshot(screen, frame.united(GlobalRect(FWindow, FWindow->rect())).adjusted(-10, -10, 10, 10),
                       QStringLiteral("aide.png"));
    }

    // Selecting with the keyboard: Alt+letter opens a root item, a letter in
    // the open drop-down runs its item; a disabled item's letter runs nothing.
    void keyboard_data()
    {
        QTest::addColumn<Qt::Key>("root");
        QTest::addColumn<Qt::Key>("item");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Alt+F, S") << Qt::Key_F << Qt::Key_S << "Sauver";
        QTest::newRow("Alt+F, A") << Qt::Key_F << Qt::Key_A << "Sauver sous...";
        QTest::newRow("Alt+F, M") << Qt::Key_F << Qt::Key_M << "Exporter Metafile";
        QTest::newRow("Alt+E, M") << Qt::Key_E << Qt::Key_M << "Copier Metafile";
        QTest::newRow("Alt+A, A") << Qt::Key_A << Qt::Key_A << "A propos...";
        QTest::newRow("Alt+A, I disabled") << Qt::Key_A << Qt::Key_I << "";
    }
    void keyboard()
    {
        QFETCH(Qt::Key, root);
        QFETCH(Qt::Key, item);
        QFETCH(QString, expected);
        QStringList triggered;
        QList<QMetaObject::Connection> connections;
        // Connects every action child of the window, so a letter that runs the wrong item shows up
        // in triggered.
        for (QAction *action : FWindow->findChildren<QAction *>())
            connections << connect(action, &QAction::triggered, this,
                                   [&, action] { triggered << action->text(); });
        QTest::keyClick(FWindow, root, Qt::AltModifier);
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        // The drop-down must open with an enabled item active; in "Aide" the first item is
        // disabled.
        QVERIFY(menu->activeAction() && menu->activeAction()->isEnabled());
        QTest::keyClick(menu, item);
        // Expects exactly one trigger, or none for a disabled item's letter.
        QCOMPARE(triggered, expected.isEmpty() ? QStringList() : QStringList(expected));
        // Running an item closes the menu, while a disabled item's letter must leave it open.
        QCOMPARE(menu->isVisible(), expected.isEmpty());
        // The lambdas hold a reference to the local triggered list, so they are disconnected
        // before it goes out of scope.
        for (const auto &connection : connections)
            disconnect(connection);
    }

    // Alt alone puts the bar in keyboard mode; a letter then opens its root item.
    void altThenLetter()
    {
        // Alt pressed and released with no letter moves focus to the menu bar, which the next line
        // waits for.
        QTest::keyClick(FWindow, Qt::Key_Alt);
        QTRY_VERIFY(FWindow->menuBar()->hasFocus());
        QTest::keyClick(FWindow->menuBar(), Qt::Key_E);
        QTRY_COMPARE(QApplication::activePopupWidget(), FWindow->Edit);
    }

    void lettersFollowChanges()
    {
        // "Coller" finds C taken by "Copier Bitmap" and gets 'o', giving "CMo".
        auto *added = FWindow->Edit->addAction(QStringLiteral("Coller"));
        QCOMPARE(Letters(FWindow->Edit), QStringLiteral("CMo"));
        FWindow->CopyBitmap->setText(QStringLiteral("Bitmap"));
        // Renamed to "Bitmap", the first item takes B, so "Copier Metafile" now gets C, and
        // "Coller" still gets 'o'.
        QCOMPARE(Letters(FWindow->Edit), QStringLiteral("BCo"));
        FWindow->CopyBitmap->setText(QStringLiteral("Copier Bitmap"));
        delete added;
        // Restoring the caption and deleting the added action must bring the letters back to "CM".
        QCOMPARE(Letters(FWindow->Edit), QStringLiteral("CM"));
    }

    void version()
    {
        // Version is called statically, and SetVersion must leave its result unchanged.
        QCOMPARE(TStyledMainMenu::Version(), QStringLiteral("2.5.3.1"));
        FMenu->SetVersion(QStringLiteral("9.9"));
        QCOMPARE(FMenu->Version(), QStringLiteral("2.5.3.1"));
    }

    void programWindow()
    {
        // The test window is hidden so it cannot cover the program window in the screen grab.
        FWindow->hide();
        TfmMain window;
        // If the program's window has no styled menu of its own, one is attached here so its own
        // menus are styled.
        if (!window.StyledMainMenu1)
            window.StyledMainMenu1 = new TStyledMainMenu(&window);
        window.move(60, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(Letters(window.mnuFiles), QStringLiteral("OPSaEMICQ"));
        // Opens the drop-down through the program window's bar, not the test window's default bar.
        const QImage screen = OpenAndGrab(window.mnuFiles, window.menuBar());
        const QRect item = GlobalRect(window.mnuFiles, window.mnuFiles->actionGeometry(window.actFileOpen));
        QCOMPARE(screen.pixel(item.left(), item.top()), qRgb(249, 249, 255));
        QCOMPARE(screen.pixel(item.left() + 23, item.top()), qRgb(165, 164, 190));
        SaveScreenshot(screen, GlobalRect(&window, window.rect()).adjusted(-10, -10, 10, 10),
                       QStringLiteral("program-fichier.png"));
        // Closes the program window's drop-down before that window goes out of scope at the end of
        // this function.
        CloseMenus();
        // Shows the test window again for the tests that follow.
        FWindow->show();
    }

private:
    QImage OpenAndGrab(QMenu *menu, QMenuBar *bar = nullptr)
    {
        if (!bar)
            bar = FWindow->menuBar();
        // Making the root action active on the bar opens its drop-down without any mouse or
        // keyboard input.
        bar->setActiveAction(menu->menuAction());
        if (!QTest::qWaitForWindowExposed(menu))
            return {};
        // Until the X server shows what the menu painted: its first item's icon column.
        const QPoint firstItem = menu->mapToGlobal(menu->actionGeometry(menu->actions().first()).topLeft());
        // Polls full-screen grabs until that pixel matches, and returns a null image if the wait
        // times out.
        if (!QTest::qWaitFor([&] { return Screen().pixel(firstItem) == qRgb(249, 249, 255); }))
            return {};
        // Takes a fresh grab after the match rather than reusing the one that passed the check.
        return Screen();
    }

    TMenuWindow *FWindow = nullptr;
    TStyledMainMenu *FMenu = nullptr;
};

QTEST_MAIN(TestStyledMenu)
#include "tst_styledmenu.moc"
