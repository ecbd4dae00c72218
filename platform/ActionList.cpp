#include "platform/ActionList.h"

#include "platform/ErrorBox.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

TActionList::TActionList(QObject *parent) : QObject(parent) {}

QAction *TActionList::Add(const QString &caption, const QIcon &icon, std::function<void()> handler)
{
    auto *action = new QAction(icon, caption, this);
    // Shared with tool buttons: the caption is shown as written, never as an access-letter mark.
    action->setIconVisibleInMenu(true);
    if (handler)
        connect(action, &QAction::triggered, this, [handler] { Guarded(handler); });
    else
        FWithoutHandler << action;
    FActions << action;
    return action;
}

void TActionList::UpdateActions()
{
    for (QAction *action : std::as_const(FWithoutHandler))
        action->setEnabled(false);
}

void TActionList::UpdateOnShow(QMenu *menu)
{
    connect(menu, &QMenu::aboutToShow, this, &TActionList::UpdateActions);
}
