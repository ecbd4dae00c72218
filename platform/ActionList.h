#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QAction;
class QIcon;
class QMenu;

// Commands shared by menu items and tool buttons. Each action runs its handler
// through the error guard; an action added without a handler is disabled by
// every action-update pass (run once the list is built, and whenever a menu
// that shows actions opens).
class TActionList : public QObject {
public:
    explicit TActionList(QObject *parent);

    QAction *Add(const QString &caption, const QIcon &icon, std::function<void()> handler);
    const QList<QAction *> &Actions() const { return FActions; }

    void UpdateActions();
    // Runs the update pass each time the menu is about to show.
    void UpdateOnShow(QMenu *menu);

private:
    QList<QAction *> FActions;
    QList<QAction *> FWithoutHandler;
};
