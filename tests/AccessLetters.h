#pragma once

#include "controls/StyledMenus.h"

#include <QAction>
#include <QList>
#include <QWidget>

// The access letters of one menu level (the bar or a drop-down), lower
// case, one per item in the items' order, separators left out; a null
// character for an item that has none.
inline QList<QChar> AccessLetters(const QWidget *container)
{
    QList<QChar> letters;
    for (QAction *action : container->actions()) {
        if (action->isSeparator())
            continue;
        const int index = AccessLetterIndex(container, action);
        letters << (index >= 0 ? action->text().at(index).toLower() : QChar());
    }
    return letters;
}
