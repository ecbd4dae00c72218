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
    int flags = int(FAlignment) | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextShowMnemonic;
    if (FWordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

void TStaticPanel::paintEvent(QPaintEvent *)
{
    Guarded([&] {
        if (FCaption.isEmpty())
            return;
        QPainter painter(this);
        painter.setPen(FTextColor);
        painter.setFont(font());
        painter.drawText(rect(), TextFlags(), FCaption);
    });
}
