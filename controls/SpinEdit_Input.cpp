#include "controls/SpinEdit.h"

#include "platform/Beep.h"
#include "platform/ErrorBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The separator a date or time format puts between its fields: its first
// character that is neither a letter, a quote nor a blank.
QString FormatSeparator(const QString &format)
{
    for (const QChar c : format)
        if (!c.isLetter() && c != u'\'' && !c.isSpace())
            return QString(c);
    return QString();
}

bool IsLocaleSeparator(char32_t c)
{
    const QLocale locale;
    const QString typed = QString::fromUcs4(&c, 1);
    for (const QString &separator : {locale.decimalPoint(), locale.groupSeparator(),
                                     FormatSeparator(locale.timeFormat(QLocale::ShortFormat)),
                                     FormatSeparator(locale.dateFormat(QLocale::ShortFormat))})
        if (!separator.isEmpty() && separator == typed)
            return true;
    return false;
}

// A key that types a character rather than a control key or a shortcut; Ctrl
// with a letter types a control character, which the edit takes as a shortcut.
bool TypesCharacter(const QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.isEmpty() || typed.front() == QChar(0x7F) || typed.front().unicode() < 32)
        return false;
    const Qt::KeyboardModifiers mods = event->modifiers();
    return !(mods & Qt::ControlModifier) || (mods & Qt::AltModifier);
}

// A decimal integer beyond the 32-bit range (blanks around it, an optional
// sign), held at the range's nearest end; nothing for any other text.
std::optional<int> HeldBeyondRange(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    qint64 magnitude = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = std::min<qint64>(magnitude * 10 + (c.unicode() - u'0'), qint64(1) << 32);
    }
    const qint64 value = negative ? -magnitude : magnitude;
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        return std::nullopt;
    return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

} // namespace

bool TSpinEdit::AcceptsChar(char32_t c) const
{
    if (IsLocaleSeparator(c))
        return false;
    if (c < 32)
        return c != 13;
    return c == U'-' || c == U'+' || QChar::isNumber(c);
}

void TSpinEdit::keyPressEvent(QKeyEvent *event)
{
    Guarded([&] { HandleKey(event); });
}

void TSpinEdit::HandleKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        KeyAction(event->key());
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The edit reports the key and never puts a line break into the text.
        QLineEdit::keyPressEvent(event);
        if (event->modifiers() & Qt::ControlModifier) {
            KeyAction(Qt::Key_Up);
            event->accept();
        }
        return;
    default:
        break;
    }
    if (TypesCharacter(event))
        TypeCharacters(event);
    else
        QLineEdit::keyPressEvent(event);
}

// Up, Down, Page Up and Page Down: the action, then the selection as it was before the key.
void TSpinEdit::KeyAction(int key)
{
    const int start = SelStart();
    const int length = SelLength();
    const QString before = text();
    switch (key) {
    case Qt::Key_Up:
        StepUp();
        break;
    case Qt::Key_Down:
        StepDown();
        break;
    default:
        AddToValue(key == Qt::Key_PageUp ? FIncrementPage : -qint64(FIncrementPage));
        break;
    }
    SelectRange(start, length);
    if (text() != before)
        setModified(true);
}

void TSpinEdit::TypeCharacters(QKeyEvent *event)
{
    const QString typed = event->text();
    QString accepted;
    for (const char32_t c : typed.toUcs4()) {
        // "+" and "-" are discarded without a sound; the sign is never typed.
        if (c == U'+' || c == U'-')
            continue;
        if (!AcceptsChar(c)) {
            DefaultBeep();
            continue;
        }
        accepted += QString::fromUcs4(&c, 1);
    }
    if (accepted == typed)
        QLineEdit::keyPressEvent(event);
    else if (!accepted.isEmpty())
        insert(accepted);
    event->accept();
}

void TSpinEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Qt hands the focus to the field before a press on one of its buttons
    // reaches the button: the button then decides (PressButton).
    FEnteredByMouse = reason == Qt::MouseFocusReason;
    if (reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason ||
        reason == Qt::PopupFocusReason)
        return;
    // Entering by keyboard (or through the buttons) selects all the text.
    selectAll();
}

void TSpinEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Only a move to another control counts as leaving; a switch to another window does not.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // A number too large for 32 bits is clamped as any other out-of-range
    // number, so that the text shows the value used; an empty text stays empty.
    Guarded([this] {
        const std::optional<int> held = HeldBeyondRange(text());
        const int value = held.value_or(Value());
        if (held || (!text().isEmpty() && ClampValue(value) != value))
            SetValue(value);
    });
}

void TSpinEdit::mousePressEvent(QMouseEvent *event)
{
    FEnteredByMouse = false;
    QLineEdit::mousePressEvent(event);
}

// A press on a button: the field takes the focus first, and is then entered
// as by keyboard, whether Qt already focused it for the press or not.
void TSpinEdit::PressButton()
{
    if (!hasFocus()) {
        if (isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus)
            setFocus(Qt::OtherFocusReason);
    } else if (FEnteredByMouse) {
        selectAll();
    }
    FEnteredByMouse = false;
}
