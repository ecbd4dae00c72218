#include "controls/SpinEdit.h"

#include "controls/SpinEdit_Buttons.h"
#include "platform/IntConvert.h"

#include <QLabel>
#include <algorithm>
#include <limits>

namespace {

constexpr quint32 SpinEditVersion = 0x01040502;

// Strips characters with codes up to U+0020 (blanks and control characters) from both ends.
QStringView StripControls(QStringView text)
{
    while (!text.isEmpty() && text.front().unicode() <= 32)
        text = text.mid(1);
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    return text;
}

} // namespace

TSpinEdit::TSpinEdit(QWidget *parent) : QLineEdit(parent), FButtons(new TSpinButtonPair(this))
{
    setText(QStringLiteral("0"));
    FLastText = text();
    connect(this, &QLineEdit::textChanged, this, &TSpinEdit::OnTextChanged);
    FButtons->OnPress = [this] { PressButton(); };
    FButtons->OnUpClick = [this] { StepUp(); };
    FButtons->OnDownClick = [this] { StepDown(); };
    LayoutButtons();
}

TSpinEdit::~TSpinEdit()
{
    delete FLabel;
}

void TSpinEdit::Loaded()
{
    FLoading = false;
    FBlockChange = true;
    SetValue(Value());
    AutoSizeHeight();
    RaiseToMinHeight();
    LayoutButtons();
    PlaceLabel();
    FollowEnabled();
    FBlockChange = false;
}

int TSpinEdit::Value() const
{
    const QStringView stripped = StripControls(text());
    if (stripped.isEmpty())
        return 0;
    return TryStrToInt(stripped).value_or(FMinValue);
}

void TSpinEdit::SetValue(int value)
{
    const QString newText = QString::number(ClampValue(value));
    if (newText != text())
        setText(newText);
}

int TSpinEdit::ClampValue(int v) const
{
    if (FLoading || (FMinValue == 0 && FMaxValue == 0))
        return v;
    if (v < FMinValue)
        return FMinValue;
    if (v > FMaxValue)
        return FMaxValue;
    return v;
}

void TSpinEdit::AddToValue(qint64 delta)
{
    // Held at the ends of the 32-bit range: a step never wraps round.
    const qint64 sum =
        std::clamp<qint64>(Value() + delta, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    SetValue(int(sum));
}

void TSpinEdit::StepUp()
{
    Step(+1);
}

void TSpinEdit::StepDown()
{
    Step(-1);
}

void TSpinEdit::Step(int direction)
{
    int start = SelStart();
    const int length = SelLength();
    const QString before = text();
    AddToValue(direction > 0 ? FIncrement : -qint64(FIncrement));

    // The caret keeps its place among the digits when a sign comes or goes.
    const QString after = text();
    const bool minusBefore = before.contains(u'-');
    const bool minusAfter = after.contains(u'-');
    if (minusBefore && !minusAfter)
        --start;
    else if (!minusBefore && minusAfter)
        ++start;
    SelectRange(start, length);
    // A step up that adds or drops a digit selects from the caret to the end.
    if (direction > 0 && after.size() != before.size())
        SelectRange(start, int(after.size()));
    if (after != before)
        setModified(true);
    if (direction > 0)
        emit UpClick();
    else
        emit DownClick();
}

quint32 TSpinEdit::PackedVersion() const
{
    return SpinEditVersion;
}

QString TSpinEdit::Version() const
{
    const quint32 packed = PackedVersion();
    return QStringLiteral("%1.%2.%3.%4")
        .arg(packed >> 24)
        .arg((packed >> 16) & 0xFF)
        .arg((packed >> 8) & 0xFF)
        .arg(packed & 0xFF);
}

void TSpinEdit::OnTextChanged(const QString &text)
{
    if (text == FLastText)
        return;
    FLastText = text;
    if (!FLoading && !FBlockChange)
        emit Change();
}

int TSpinEdit::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TSpinEdit::SelLength() const
{
    return hasSelectedText() ? selectionLength() : 0;
}

void TSpinEdit::SelectRange(int start, int length)
{
    const int size = int(text().size());
    const int from = qBound(0, start, size);
    const int to = qBound(from, from + qMax(length, 0), size);
    if (to > from)
        setSelection(from, to - from);
    else
        setCursorPosition(from);
}
