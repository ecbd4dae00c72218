#include "controls/StyledMenus.h"

#include "controls/StyledMenus_Paint.h"
#include "controls/StyledMenus_Style.h"
#include "platform/ErrorBox.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QFont PlatformMenuFont()
{
    return QApplication::font("QMenu");
}

} // namespace

TMenuStyler::TMenuStyler()
{
    FFont = PlatformMenuFont();

    FBackground.Color = 16775933;

    FIconBar.Color = 16775673;
    FIconBar.ColorTo = 12296353;
    FIconBar.Direction = gdHorizontal;
    FIconBar.Check = {7323903, clNone, gdVertical};
    FIconBar.Radio = {7323903, clNone, gdVertical};
    FIconBar.CheckBorder = 7293771;
    FIconBar.RadioBorder = 7293771;

    FSelectedItem.Color = 12775167;
    FSelectedItem.BorderColor = 7293771;
    FSelectedItem.Font = FFont;
    FSelectedItem.Check = {4096254, clNone, gdVertical};
    FSelectedItem.Radio = {4096254, clNone, gdVertical};
    FSelectedItem.CheckBorder = 7293771;
    FSelectedItem.RadioBorder = 7293771;

    FRootItem.Color = 15062999;
    FRootItem.ColorTo = 16249586;
    FRootItem.Direction = gdHorizontal;
    FRootItem.Font = FFont;
    FRootItem.Selected = {15919336, 13482169, gdVertical};
    FRootItem.SelectedBorderColor = 9731196;
    FRootItem.Hover = {13629183, 10344703, gdVertical};
    FRootItem.HoverBorderColor = 7293771;

    FSeparator.Color = 9399662;
    FSeparator.Direction = gdHorizontal;

    FGlyphs = {StyledMenus::SubMenuGlyph(), StyledMenus::CheckGlyph(), StyledMenus::RadioGlyph()};
}

QFont TMenuStyler::ItemFont() const
{
    return FUseSystemFont ? PlatformMenuFont() : FFont;
}
QFont TMenuStyler::SelectedItemFont() const
{
    return FSelectedItem.UseSystemFont ? PlatformMenuFont() : FSelectedItem.Font;
}
QFont TMenuStyler::RootItemFont() const
{
    return FRootItem.UseSystemFont ? PlatformMenuFont() : FRootItem.Font;
}

TStyledMainMenu::TStyledMainMenu(QMenuBar *bar) : QObject(bar), FMenuBar(bar)
{
    bar->setNativeMenuBar(false);
    FStyle = new TMenuStyle(this, bar);
    Loaded();
}

TStyledMainMenu::TStyledMainMenu(QMainWindow *window) : TStyledMainMenu(window->menuBar()) {}

TStyledMainMenu::~TStyledMainMenu()
{
    for (const QPointer<QWidget> &widget : std::as_const(FStyledWidgets))
        if (widget)
            widget->removeEventFilter(this);
}

void TStyledMainMenu::Loaded()
{
    if (!FMenuBar)
        return;
    Attach(FMenuBar);
    AssignAccessLetters(FMenuBar);
    FMenuBar->update();
}

void TStyledMainMenu::Attach(QWidget *container)
{
    if (!FStyledWidgets.contains(container)) {
        FStyledWidgets.append(container);
        container->setStyle(FStyle);
        container->installEventFilter(this);
    }
    for (QAction *action : container->actions())
        if (QMenu *menu = action->menu(); menu && !FStyledWidgets.contains(menu))
            Attach(menu);
}

bool TStyledMainMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionChanged) {
        Guarded([&] {
            if (QMenu *menu = static_cast<QActionEvent *>(event)->action()->menu())
                Attach(menu);
        });
    }
    return QObject::eventFilter(watched, event);
}
