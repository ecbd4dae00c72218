#pragma once

#include "render/Colors.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QString>

class QMainWindow;
class QMenu;
class QWidget;

// The menu text colour of the platform (system colour index 7).
constexpr TColor clMenuText = clSystemColor | 7;

enum TGradientDirection { gdVertical, gdHorizontal };
enum TGradientType { gtLeft, gtRight, gtBoth };

// A coloured area: a ramp from Color to ColorTo, or a solid Color when
// ColorTo is clNone or equal to Color.
struct TGradientBar {
    TColor Color = clNone;
    TColor ColorTo = clNone;
    TGradientDirection Direction = gdVertical;
    friend bool operator==(const TGradientBar &, const TGradientBar &) = default;
};

// The column at the left of every drop-down item (pictures, check marks).
struct TIconBar : TGradientBar {
    int Size = 24; // pixels
    TColor SeparatorColor = clNone;
    TGradientBar Check;
    TGradientBar Radio;
    TColor CheckBorder = clNone;
    TColor RadioBorder = clNone;
    friend bool operator==(const TIconBar &, const TIconBar &) = default;
};

// The box of the highlighted drop-down item, and its text and check colours.
struct TSelectedItem : TGradientBar {
    TColor BorderColor = clNone;
    QFont Font;
    TColor FontColor = clMenuText;
    bool UseSystemFont = true;
    TGradientBar Check;
    TGradientBar Radio;
    TColor CheckBorder = clNone;
    TColor RadioBorder = clNone;
    friend bool operator==(const TSelectedItem &, const TSelectedItem &) = default;
};

// The menu bar: its own ramp (the inherited colours, across the whole bar),
// the box of an item whose drop-down is open (Selected) and of an item under
// the pointer (Hover).
struct TRootItem : TGradientBar {
    QFont Font;
    bool UseSystemFont = true;
    TGradientBar Selected;
    TColor SelectedBorderColor = clNone;
    TColor SelectedTextColor = clMenuText;
    TGradientBar Hover;
    TColor HoverBorderColor = clNone;
    TColor HoverTextColor = clMenuText;
    friend bool operator==(const TRootItem &, const TRootItem &) = default;
};

// The separator line: Width pixels thick, Margin pixels short of either end;
// with a ColorTo, the line ramps from ColorTo at its ends (those GradientType
// names) to Color over GradientWidth pixels, or over the whole line with 0.
struct TSeparator : TGradientBar {
    int Width = 1;
    int Margin = 2;
    TGradientType GradientType = gtBoth;
    int GradientWidth = 0;
    friend bool operator==(const TSeparator &, const TSeparator &) = default;
};

// Monochrome glyphs: black pixels are drawn in the glyph's colour, white ones
// are transparent.
struct TMenuGlyphs {
    QImage SubMenu;
    QImage Check;
    QImage Radio;
    friend bool operator==(const TMenuGlyphs &, const TMenuGlyphs &) = default;
};

// Everything the styled menu looks like: one fixed look, read by the
// measuring and painting.
class TMenuStyler {
public:
    TMenuStyler();

    const QFont &Font() const { return FFont; }
    bool UseSystemFont() const { return FUseSystemFont; }
    TColor MenuBorderColor() const { return FMenuBorderColor; }
    // The drop-down rows right of the icon column.
    const TGradientBar &Background() const { return FBackground; }
    const TIconBar &IconBar() const { return FIconBar; }
    const TSelectedItem &SelectedItem() const { return FSelectedItem; }
    const TRootItem &RootItem() const { return FRootItem; }
    const TSeparator &Separator() const { return FSeparator; }
    const TMenuGlyphs &Glyphs() const { return FGlyphs; }

    // The font of drop-down items and root items: the platform's menu font
    // while UseSystemFont is set, otherwise Font.
    QFont ItemFont() const;
    QFont SelectedItemFont() const;
    QFont RootItemFont() const;

private:
    QFont FFont;
    bool FUseSystemFont = true;
    TColor FMenuBorderColor = 8158356;
    TGradientBar FBackground;
    TIconBar FIconBar;
    TSelectedItem FSelectedItem;
    TRootItem FRootItem;
    TSeparator FSeparator;
    TMenuGlyphs FGlyphs;
};

class TMenuStyle;

// The main window's menu bar and its drop-downs drawn in a styler's look
// instead of the platform's: installed on a QMenuBar, it styles the bar and
// every menu reachable from it (menus added later included), turns the
// native (global) menu bar off, and gives the items automatic access letters.
// It is a child of the bar and lives as long as the bar does; destroying it
// gives the widgets back to the application style.
class TStyledMainMenu : public QObject {
    Q_OBJECT
public:
    explicit TStyledMainMenu(QMenuBar *bar);
    explicit TStyledMainMenu(QMainWindow *window); // styles window->menuBar()
    ~TStyledMainMenu() override;

    QMenuBar *MenuBar() const { return FMenuBar; }

    // The look that is drawn.
    const TMenuStyler &MenuStyler() const { return FMenuStyler; }

    // "2.5.3.1"; the setter ignores its value.
    static QString Version() { return QStringLiteral("2.5.3.1"); }
    void SetVersion(const QString &) {}

    // Styles the bar and every menu reachable from it, and assigns the
    // access letters again; runs by itself at construction and whenever
    // items are added or changed.
    void Loaded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Attach(QWidget *container);
    void Refresh();

    QPointer<QMenuBar> FMenuBar;
    TMenuStyler FMenuStyler;
    TMenuStyle *FStyle = nullptr;
    QList<QPointer<QWidget>> FStyledWidgets;
};

// Gives every item of the bar and of each menu reachable from it an access
// letter taken from its own caption, distinct within its menu (case
// insensitive); captions that carry their own "&" mark keep it and reserve
// its letter. The captions (action texts) are left as they are: the letters
// are shown as underlines by TStyledMainMenu's drawing, and Alt+letter on the
// window, a letter in an open drop-down and a letter in the bar's keyboard
// mode select the item. Later changes to the menus re-assign by themselves.
void AssignAccessLetters(QMenuBar *bar);

// The position in the action's caption of its access letter in the given bar
// or menu, or -1 when it has none assigned there.
int AccessLetterIndex(const QWidget *container, const QAction *action);

// For a list of captions (one menu level, in order): the position in each
// caption of its chosen letter, or -1 (no free letter, or the caption carries
// its own "&" mark). Word-initial letters are preferred, then any letter or
// digit in order; letters are distinct ignoring case.
QList<int> ChooseAccessLetters(const QStringList &captions);

// The caption as Qt draws it with mnemonics: literal "&" doubled and the
// letter at index marked; a negative index leaves the caption untouched.
QString CaptionWithAccessLetter(const QString &caption, int index);

// The caption part of an item's text: before a tab (after which Qt keeps an
// explicit shortcut text) and before a "\n" (after which comes a note
// line, which this menu does not draw).
QString CaptionPart(const QString &text);
