#include "controls/SpinEdit.h"

#include <QFontMetrics>
#include <QLabel>

QString TSpinEdit::LabelCaption() const
{
    return FLabel ? FLabel->text() : QString();
}

void TSpinEdit::SetLabelCaption(const QString &caption)
{
    if (!FLabel) {
        FLabel = new QLabel(parentWidget());
        FLabel->setBuddy(this);
        FollowParent(); // places the label, in its font
        FollowEnabled();
    }
    FLabel->setText(caption);
    PlaceLabel();
}

void TSpinEdit::SetLabelPosition(TLabelPosition position)
{
    FLabelPosition = position;
    PlaceLabel();
}

void TSpinEdit::SetLabelMargin(int margin)
{
    FLabelMargin = margin;
    PlaceLabel();
}

void TSpinEdit::SetLabelFont(const QFont &font)
{
    FLabelFont = font;
    PlaceLabel();
}

void TSpinEdit::PlaceLabel()
{
    if (!FLabel)
        return;
    // A field that takes its parent's font lends it to its label.
    FLabel->setFont(testAttribute(Qt::WA_SetFont) ? FLabelFont : font());
    FLabel->adjustSize();

    const QRect field = geometry();
    const int l = field.left(), t = field.top(), w = field.width(), h = field.height();
    const int lw = FLabel->width(), lh = FLabel->height();
    const int tw = QFontMetrics(FLabel->font()).horizontalAdvance(FLabel->text());
    const int m = FLabelMargin;
    QPoint at;
    switch (FLabelPosition) {
    case lpLeftTop:
        at = {l - tw - m, t};
        break;
    case lpLeftCenter:
        at = {l - tw - m, t + (h - lh) / 2};
        break;
    case lpLeftBottom:
        at = {l - tw - m, t + h - lh};
        break;
    case lpTopLeft:
        at = {l, t - lh - m};
        break;
    case lpBottomLeft:
        at = {l, t + h + m};
        break;
    case lpLeftTopLeft:
        at = {l - m, t};
        break;
    case lpLeftCenterLeft:
        at = {l - m, t + (h - lh) / 2};
        break;
    case lpLeftBottomLeft:
        at = {l - m, t + h - lh};
        break;
    case lpTopCenter:
        at = {l + (w - lw) / 2, t - lh - m};
        break;
    case lpBottomCenter:
        at = {l + (w - lw) / 2, t + h + m};
        break;
    }
    FLabel->move(at);
}

void TSpinEdit::setVisible(bool visible)
{
    QLineEdit::setVisible(visible);
    if (FLabel && FLabel->parentWidget())
        FLabel->setVisible(visible);
}

void TSpinEdit::FollowEnabled()
{
    if (FLabel)
        FLabel->setEnabled(isEnabled());
}

// The label lives beside the field: in the field's parent, shown with it; a
// field without a parent keeps its label hidden rather than as a window of its own.
void TSpinEdit::FollowParent()
{
    if (!FLabel)
        return;
    if (FLabel->parentWidget() != parentWidget())
        FLabel->setParent(parentWidget());
    const bool explicitlyHidden = testAttribute(Qt::WA_WState_ExplicitShowHide) && isHidden();
    FLabel->setVisible(parentWidget() && !explicitlyHidden);
    PlaceLabel();
}
