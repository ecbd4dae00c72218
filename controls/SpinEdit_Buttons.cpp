#include "controls/SpinEdit_Buttons.h"

#include "platform/ErrorBox.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

namespace {

constexpr int FirstRepeatMs = 400;
constexpr int RepeatMs = 100;

constexpr int GlyphWidth = 9;
constexpr int GlyphHeight = 6;

// The 9 x 6 arrow of a spin button: a triangle whose rows are 1, 3, 5 and 7
// pixels wide, centred, with an empty row above and below; transparent elsewhere.
QImage SpinGlyph(TButtonDirection direction, const QColor &color)
{
    QImage glyph(GlyphWidth, GlyphHeight, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    for (int row = 0; row < 4; ++row) {
        const int halfWidth = row; // rows 1, 3, 5, 7 pixels wide from the tip
        const int y = direction == bdUp ? 1 + row : GlyphHeight - 2 - row;
        for (int x = GlyphWidth / 2 - halfWidth; x <= GlyphWidth / 2 + halfWidth; ++x)
            glyph.setPixelColor(x, y, color);
    }
    return glyph;
}

bool IsOver(const QWidget *widget, const QMouseEvent *event)
{
    return widget->rect().contains(event->position().toPoint());
}

} // namespace

TRepeatSpeedButton::TRepeatSpeedButton(TButtonDirection direction, QWidget *parent)
    : QWidget(parent), FButtonDirection(direction)
{
    setFocusPolicy(Qt::NoFocus);
}

void TRepeatSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton face;
    face.initFrom(this);
    face.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    face.state |= FPressed ? QStyle::State_Sunken : QStyle::State_Raised;
    if (FHasMouse && isEnabled())
        face.state |= QStyle::State_MouseOver;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &face, &painter, this);

    // A held button shows its glyph one pixel down and right, as a pushed face does.
    const int shift = FPressed ? 1 : 0;
    const QPoint at((width() - GlyphWidth) / 2 + shift, (height() - GlyphHeight) / 2 + shift);
    if (isEnabled()) {
        painter.drawImage(at, SpinGlyph(FButtonDirection, palette().color(QPalette::ButtonText)));
    } else {
        // The engraved look of a disabled glyph: a light copy under a grey one.
        painter.drawImage(at + QPoint(1, 1), SpinGlyph(FButtonDirection, palette().color(QPalette::Light)));
        painter.drawImage(at, SpinGlyph(FButtonDirection, palette().color(QPalette::Dark)));
    }
}

void TRepeatSpeedButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    Guarded([&] {
        if (OnPress)
            OnPress();
        FMouseHeld = true;
        SetPressed(IsOver(this, event));
        if (!FRepeatTimer) {
            FRepeatTimer = new QTimer(this);
            // A precise timer never fires early, so no hold gets more repeats than its length allows.
            FRepeatTimer->setTimerType(Qt::PreciseTimer);
            connect(FRepeatTimer, &QTimer::timeout, this, &TRepeatSpeedButton::Tick);
        }
        FRepeatTimer->setInterval(FirstRepeatMs);
        FRepeatTimer->start();
        RepaintPair();
    });
}

void TRepeatSpeedButton::mouseMoveEvent(QMouseEvent *event)
{
    if (FMouseHeld)
        SetPressed(IsOver(this, event));
}

void TRepeatSpeedButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !FMouseHeld) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool click = IsOver(this, event);
    CancelHold();
    if (click && OnClick)
        Guarded(OnClick);
}

void TRepeatSpeedButton::enterEvent(QEnterEvent *)
{
    FHasMouse = true;
    update();
}

void TRepeatSpeedButton::leaveEvent(QEvent *)
{
    FHasMouse = false;
    update();
}

void TRepeatSpeedButton::hideEvent(QHideEvent *)
{
    CancelHold();
}

void TRepeatSpeedButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        CancelHold();
    QWidget::changeEvent(event);
}

void TRepeatSpeedButton::Tick()
{
    Guarded([this] {
        if (FRepeatTimer->interval() != RepeatMs)
            FRepeatTimer->setInterval(RepeatMs);
        if (!FPressed || !OnClick)
            return;
        try {
            OnClick();
        } catch (...) {
            // The error box that follows takes the release: the hold ends here.
            CancelHold();
            throw;
        }
    });
}

void TRepeatSpeedButton::SetPressed(bool pressed)
{
    if (FPressed == pressed)
        return;
    FPressed = pressed;
    update();
}

void TRepeatSpeedButton::CancelHold()
{
    if (FRepeatTimer)
        FRepeatTimer->stop();
    const bool wasHeld = FMouseHeld;
    FMouseHeld = false;
    SetPressed(false);
    if (wasHeld)
        RepaintPair();
}

void TRepeatSpeedButton::RepaintPair()
{
    if (QWidget *pair = parentWidget())
        pair->update();
}

TSpinButtonPair::TSpinButtonPair(QWidget *focusControl)
    : QWidget(focusControl), FUpButton(new TRepeatSpeedButton(bdUp, this)),
      FDownButton(new TRepeatSpeedButton(bdDown, this))
{
    setFocusPolicy(Qt::NoFocus);
    // The field's text cursor must not show over the buttons.
    setCursor(Qt::ArrowCursor);
    const auto press = [this] {
        if (OnPress)
            OnPress();
    };
    FUpButton->OnPress = press;
    FDownButton->OnPress = press;
    FUpButton->OnClick = [this] {
        if (OnUpClick)
            OnUpClick();
    };
    FDownButton->OnClick = [this] {
        if (OnDownClick)
            OnDownClick();
    };
    resize(PairWidth, 17);
}

void TSpinButtonPair::resizeEvent(QResizeEvent *)
{
    const int half = (height() + 2) / 2;
    const int buttonWidth = qMax(width(), PairWidth);
    FUpButton->setGeometry(0, 0, buttonWidth, half);
    FDownButton->setGeometry(0, half, buttonWidth, half);
}
