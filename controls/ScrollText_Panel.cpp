#include "controls/ScrollText_Panel.h"

#include "platform/ErrorBox.h"

#include <QPainter>

TStaticPanel::TStaticPanel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TStaticPanel::SetCaption(const QString &caption)
{
    FCaption = caption;
    update();
}

void TStaticPanel::SetAlignment(Qt::Alignment alignment)
{
    FAlignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void TStaticPanel::SetWordWrap(bool wrap)
{
    FWordWrap = wrap;
    update();
}

void TStaticPanel::SetTextColor(const QColor &color)
{
    FTextColor = color;
    update();
}

int TStaticPanel::TextFlags() const
{
    int flags = int(FAlignment) | Qt::TextExpandTabs | Qt::TextShowMnemonic;
    switch (FLayout) {
    case TTextLayout::tlTop:
        flags |= Qt::AlignTop;
        break;
    case TTextLayout::tlCenter:
        flags |= Qt::AlignVCenter;
        break;
    case TTextLayout::tlBottom:
        flags |= Qt::AlignBottom;
        break;
    }
    if (FWordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

void TStaticPanel::paintEvent(QPaintEvent *)
{
    Guarded([&] {
        if (FCaption.isEmpty())
            return;
        QRect area = rect();
        if (FLayout == TTextLayout::tlTop)
            area.translate(0, FTextMargins.y());
        if (FAlignment & Qt::AlignLeft)
            area.translate(FTextMargins.x(), 0);
        QPainter painter(this);
        painter.setPen(FTextColor);
        painter.setFont(font());
        painter.drawText(area, TextFlags(), FCaption);
    });
}
