#include "controls/SpinEdit.h"

#include "controls/SpinEdit_Buttons.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The field's sunken border, in pixels on each side; the buttons sit inside it.
constexpr int SunkenBorder = 2;

} // namespace

int TSpinEdit::MinEditHeight() const
{
    const int hf = QFontMetrics(font()).height();
    const int hs = QFontMetrics(QApplication::font()).height();
    const int thinBorders = hasFrame() ? 4 : 0;
    return hf + qMin(hf, hs) / 4 + 2 + thinBorders;
}

// The height the font asks for: its line height and eight border pixels, at least MinEditHeight.
void TSpinEdit::AutoSizeHeight()
{
    resize(width(), QFontMetrics(font()).height() + 8);
}

void TSpinEdit::RaiseToMinHeight()
{
    const int minHeight = MinEditHeight();
    if (height() < minHeight)
        resize(width(), minHeight);
}

// The pair fills the inner right edge from the top, one pixel short of the
// bottom; the text stops two pixels before the pair.
void TSpinEdit::LayoutButtons()
{
    const int border = hasFrame() ? SunkenBorder : 0;
    const int pairWidth = TSpinButtonPair::PairWidth;
    FButtons->setGeometry(width() - pairWidth - border, border, pairWidth, height() - 2 * border - 1);

    QStyleOptionFrame frame;
    initStyleOption(&frame);
    // The edit keeps a 2-pixel text margin inside its own frame line of its own.
    const int editFrame = frame.lineWidth;
    setTextMargins(0, 0, qMax(0, pairWidth + border - editFrame), 0);
}

void TSpinEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    RaiseToMinHeight();
    LayoutButtons();
    PlaceLabel();
}

void TSpinEdit::moveEvent(QMoveEvent *event)
{
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void TSpinEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
        AutoSizeHeight();
        RaiseToMinHeight();
        LayoutButtons();
        PlaceLabel();
        break;
    case QEvent::EnabledChange:
        FollowEnabled();
        break;
    case QEvent::ParentChange:
        FollowParent();
        break;
    default:
        break;
    }
}
