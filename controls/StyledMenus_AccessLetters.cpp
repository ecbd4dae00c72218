#include "controls/StyledMenus.h"

#include "platform/ErrorBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>

namespace {

// Position of the access letter in each action's caption, per bar or menu,
// kept as a dynamic property of that widget.
using TLetterTable = QHash<QAction *, int>;
constexpr const char *LetterTableProperty = "tranchelAccessLetters";

QString CaptionOf(const QAction *action)
{
    return CaptionPart(action->text());
}

// The letter a caption marks with its own "&", or a null character.
QChar OwnMark(const QString &caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

// The letter a key event types, upper case, or a null character.
QChar TypedLetter(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.size() == 1 && text[0].isLetterOrNumber())
        return text[0].toUpper();
    const int key = event->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return QChar(key);
    return {};
}

QAction *ActionForLetter(const QWidget *container, QChar letter)
{
    const TLetterTable table = container->property(LetterTableProperty).value<TLetterTable>();
    for (QAction *action : container->actions()) {
        const int index = table.value(action, -1);
        const QString caption = CaptionOf(action);
        if (index >= 0 && index < caption.size() && action->isVisible() && caption[index].toUpper() == letter)
            return action;
    }
    return nullptr;
}

// Watches a menu bar and its menus: keeps their letter tables up to date as
// items come and go or change, and turns typed letters into item choices.
class TAccessLetterKeys : public QObject {
    Q_OBJECT
public:
    explicit TAccessLetterKeys(QMenuBar *bar) : QObject(bar), FBar(bar)
    {
        setObjectName(QStringLiteral("AccessLetterKeys"));
    }

    void Refresh()
    {
        QSet<QWidget *> visited;
        Assign(FBar, visited);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        bool handled = false;
        Guarded([&] {
            switch (event->type()) {
            case QEvent::ActionAdded:
            case QEvent::ActionChanged:
            case QEvent::ActionRemoved:
                Refresh();
                break;
            case QEvent::KeyPress:
                handled = KeyPressed(qobject_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
                break;
            default:
                break;
            }
        });
        return handled;
    }

private:
    void Assign(QWidget *container, QSet<QWidget *> &visited)
    {
        if (visited.contains(container))
            return;
        visited.insert(container);
        QList<QAction *> items;
        QStringList captions;
        for (QAction *action : container->actions()) {
            if (action->isSeparator())
                continue;
            items.append(action);
            captions.append(CaptionOf(action));
        }
        const QList<int> letters = ChooseAccessLetters(captions);
        TLetterTable table;
        for (int i = 0; i < items.size(); ++i)
            table.insert(items[i], letters[i]);
        if (container->property(LetterTableProperty).value<TLetterTable>() != table) {
            container->setProperty(LetterTableProperty, QVariant::fromValue(table));
            container->update();
        }
        if (!FWatched.contains(container)) {
            FWatched.append(container);
            container->installEventFilter(this);
        }
        if (container == FBar)
            UpdateShortcuts(items, letters);
        for (QAction *action : items)
            if (QMenu *menu = action->menu())
                Assign(menu, visited);
    }

    // Alt+letter anywhere in the bar's window opens the root item.
    void UpdateShortcuts(const QList<QAction *> &roots, const QList<int> &letters)
    {
        QList<QKeySequence> keys;
        for (int i = 0; i < roots.size(); ++i)
            keys.append(letters[i] < 0
                            ? QKeySequence()
                            : QKeySequence(Qt::ALT | CaptionOf(roots[i]).at(letters[i]).toUpper().unicode()));
        if (keys == FShortcutKeys && roots == FShortcutActions)
            return;
        // Deferred: a shortcut may be the one whose activation led here.
        for (QShortcut *shortcut : std::as_const(FShortcuts))
            shortcut->deleteLater();
        FShortcuts.clear();
        FShortcutKeys = keys;
        FShortcutActions = roots;
        for (int i = 0; i < roots.size(); ++i) {
            if (keys[i].isEmpty())
                continue;
            auto *shortcut = new QShortcut(keys[i], FBar, nullptr, nullptr, Qt::WindowShortcut);
            QPointer<QAction> root = roots[i];
            connect(shortcut, &QShortcut::activated, this, [this, root] {
                Guarded([&] {
                    if (root)
                        OpenRoot(root);
                });
            });
            FShortcuts.append(shortcut);
        }
    }

    void OpenRoot(QAction *root)
    {
        if (!root->isEnabled() || !root->isVisible())
            return;
        QMenu *menu = root->menu();
        if (!menu) {
            root->trigger();
            return;
        }
        FBar->setActiveAction(root);
        if (!menu->isVisible())
            return;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible() && action->isEnabled()) {
                menu->setActiveAction(action);
                break;
            }
        }
    }

    bool KeyPressed(QWidget *container, const QKeyEvent *event)
    {
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (!container || (modifiers & ~(Qt::ShiftModifier | Qt::AltModifier)))
            return false;
        const QChar letter = TypedLetter(event);
        if (letter.isNull())
            return false;
        if (auto *menu = qobject_cast<QMenu *>(container)) {
            if (QAction *action = ActionForLetter(menu, letter)) {
                if (action->isEnabled()) {
                    // Return on the active item opens its submenu or runs it,
                    // closing the menus as a click would.
                    menu->setActiveAction(action);
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QCoreApplication::sendEvent(menu, &enter);
                }
                return true;
            }
            if (!(modifiers & Qt::AltModifier))
                return false;
        } else if (container != FBar || !FBar->hasFocus()) {
            return false;
        }
        if (QAction *root = ActionForLetter(FBar, letter)) {
            OpenRoot(root);
            return true;
        }
        return false;
    }

    QMenuBar *FBar;
    QList<QPointer<QWidget>> FWatched; // installed once: a re-install would reorder filters mid-dispatch
    QList<QShortcut *> FShortcuts;
    QList<QKeySequence> FShortcutKeys;
    QList<QAction *> FShortcutActions;
};

} // namespace

QList<int> ChooseAccessLetters(const QStringList &captions)
{
    QSet<QChar> used;
    for (const QString &caption : captions)
        if (const QChar mark = OwnMark(caption); !mark.isNull())
            used.insert(mark);
    QList<int> result;
    for (const QString &caption : captions) {
        int chosen = -1;
        if (!caption.contains(QLatin1Char('&'))) {
            // Word-initial letters first, then any letter or digit in order.
            for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
                for (int i = 0; i < caption.size() && chosen < 0; ++i) {
                    const bool initial = i == 0 || !caption[i - 1].isLetterOrNumber();
                    if (caption[i].isLetterOrNumber() && initial == (pass == 0) &&
                        !used.contains(caption[i].toUpper()))
                        chosen = i;
                }
            }
        }
        if (chosen >= 0)
            used.insert(caption[chosen].toUpper());
        result.append(chosen);
    }
    return result;
}

QString CaptionPart(const QString &text)
{
    return text.section(QLatin1Char('\t'), 0, 0).section(QLatin1Char('\n'), 0, 0);
}

QString CaptionWithAccessLetter(const QString &caption, int index)
{
    if (index < 0 || index >= caption.size())
        return caption;
    QString text = caption;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    text.insert(index + int(caption.left(index).count(QLatin1Char('&'))), QLatin1Char('&'));
    return text;
}

int AccessLetterIndex(const QWidget *container, const QAction *action)
{
    if (!container || !action)
        return -1;
    return container->property(LetterTableProperty)
        .value<TLetterTable>()
        .value(const_cast<QAction *>(action), -1);
}

void AssignAccessLetters(QMenuBar *bar)
{
    if (!bar)
        return;
    auto *keys =
        bar->findChild<TAccessLetterKeys *>(QStringLiteral("AccessLetterKeys"), Qt::FindDirectChildrenOnly);
    if (!keys)
        keys = new TAccessLetterKeys(bar);
    keys->Refresh();
}

#include "StyledMenus_AccessLetters.moc"
