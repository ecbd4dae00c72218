#include "controls/StyledMenus_Style.h"

#include "controls/StyledMenus_Paint.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <algorithm>

using namespace StyledMenus;

namespace {

// The action of the item at rect of a bar or menu.
const QAction *ActionAt(const QWidget *widget, const QRect &rect)
{
    if (const auto *menu = qobject_cast<const QMenu *>(widget))
        return menu->actionAt(rect.center());
    if (const auto *bar = qobject_cast<const QMenuBar *>(widget))
        return bar->actionAt(rect.center());
    return nullptr;
}

// The caption with the action's access letter in widget marked.
QString DisplayCaption(const QString &caption, const QWidget *widget, const QAction *action)
{
    return CaptionWithAccessLetter(caption, AccessLetterIndex(widget, action));
}

// The columns of a drop-down's top border under its open root item on the
// bar, in the drop-down's coordinates; an empty range when it has none.
std::pair<int, int> RootGap(const QMenuBar *bar, const QWidget *widget)
{
    const auto *menu = qobject_cast<const QMenu *>(widget);
    QAction *root = bar ? bar->activeAction() : nullptr;
    if (!menu || !root || root->menu() != menu)
        return {0, 0};
    const QRect item = bar->actionGeometry(root);
    const QPoint itemLeft = bar->mapToGlobal(item.topLeft());
    const QPoint origin = menu->mapToGlobal(QPoint(0, 0));
    const int barBottom = bar->mapToGlobal(QPoint(0, bar->height())).y();
    if (std::abs(origin.y() - barBottom) > 2)
        return {0, 0};
    return {std::max(1, itemLeft.x() + 1 - origin.x()),
            std::min(menu->width() - 1, itemLeft.x() + item.width() - 1 - origin.x())};
}

} // namespace

TMenuStyle::TMenuStyle(TStyledMainMenu *menu, QObject *owner)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), FMenu(menu)
{
    setParent(owner);
}

int TMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (FMenu) {
        switch (metric) {
        case PM_MenuPanelWidth:
            return 2; // the border and the inner background line
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuBarPanelWidth:
        case PM_MenuBarVMargin:
        case PM_MenuBarHMargin:
        case PM_MenuBarItemSpacing:
            return 0;
        default:
            break;
        }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int TMenuStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    if (FMenu) {
        switch (hint) {
        case SH_UnderlineShortcut:
        case SH_MenuBar_AltKeyNavigation:
        case SH_MenuBar_MouseTracking:
        case SH_Menu_MouseTracking:
            return 1;
        case SH_MainWindow_SpaceBelowMenuBar:
        case SH_DrawMenuBarSeparator:
        case SH_Menu_KeyboardSearch:
            return 0; // letters choose items by their access letter
        default:
            break;
        }
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QSize TMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                   const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!FMenu)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    const TMenuStyler &styler = FMenu->MenuStyler();
    switch (type) {
    case CT_Menu:
    case CT_MenuBar:
        return size;
    case CT_MenuItem: {
        if (!item)
            break;
        if (item->menuItemType == QStyleOptionMenuItem::Separator)
            return {styler.IconBar().Size + 2 * styler.Separator().Margin, SeparatorHeight(styler)};
        QFont font = TextFont(styler.ItemFont());
        font.setBold(item->menuItemType == QStyleOptionMenuItem::DefaultItem);
        const QSize text =
            QFontMetrics(font).size(Qt::TextSingleLine | Qt::TextShowMnemonic, CaptionPart(item->text));
        return MeasureDropDownItem(styler, size.height(), text);
    }
    case CT_MenuBarItem: {
        if (!item)
            break;
        const QFontMetrics metrics(TextFont(styler.RootItemFont()));
        // The platform adds an average character's width either side of an
        // owner-drawn bar item.
        return MeasureRootItem(metrics.size(Qt::TextSingleLine | Qt::TextShowMnemonic, item->text)) +
               QSize(2 * metrics.averageCharWidth(), 0);
    }
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void TMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!FMenu || !item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const TMenuStyler &styler = FMenu->MenuStyler();
    const QRect bar = item->menuRect.isEmpty() && widget ? widget->rect() : item->menuRect;
    painter->save();
    switch (element) {
    case CE_MenuItem: {
        TDropDownItem drop;
        drop.Rect = item->rect;
        drop.Separator = item->menuItemType == QStyleOptionMenuItem::Separator;
        drop.Caption = DisplayCaption(CaptionPart(item->text), widget, ActionAt(widget, item->rect));
        drop.Shortcut = item->text.section(QLatin1Char('\t'), 1);
        drop.Icon = item->icon;
        drop.Enabled = item->state & State_Enabled;
        drop.Selected = item->state & State_Selected;
        drop.Checked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
        drop.Radio = item->checkType == QStyleOptionMenuItem::Exclusive;
        drop.SubMenu = item->menuItemType == QStyleOptionMenuItem::SubMenu;
        drop.Default = item->menuItemType == QStyleOptionMenuItem::DefaultItem;
        drop.RightToLeft = item->direction == Qt::RightToLeft;
        PaintDropDownItem(*painter, styler, drop);
        break;
    }
    case CE_MenuEmptyArea:
        GradientFill(*painter, item->rect, item->rect, styler.Background().Color, clNone, gdVertical);
        break;
    case CE_MenuBarItem: {
        const bool selected = item->state & State_Selected;
        const TRootState state = !selected                    ? TRootState::Normal
                                 : item->state & State_Sunken ? TRootState::Open
                                                              : TRootState::Hot;
        const QAction *action = ActionAt(widget, item->rect);
        PaintRootItem(*painter, styler, item->rect, bar, DisplayCaption(item->text, widget, action), state,
                      action && action->menu(), item->state & State_Enabled);
        break;
    }
    case CE_MenuBarEmptyArea:
        PaintMenuBarArea(*painter, styler, item->rect, bar);
        break;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
        break;
    }
    painter->restore();
}

void TMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (!FMenu) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const TMenuStyler &styler = FMenu->MenuStyler();
    switch (element) {
    case PE_PanelMenuBar:
        break;
    case PE_PanelMenu:
        GradientFill(*painter, option->rect, option->rect, styler.Background().Color, clNone, gdVertical);
        break;
    case PE_FrameMenu: {
        const auto [gapLeft, gapRight] = RootGap(FMenu->MenuBar(), widget);
        PaintDropDownFrame(*painter, styler, option->rect, gapLeft, gapRight);
        break;
    }
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        break;
    }
}
