#include "controls/ScrollText.h"

#include "platform/ErrorBox.h"
#include "platform/HintDelay.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>

TScrollText::TScrollText(QWidget *parent)
    : QWidget(parent), FText(new TStaticPanel(this)), FDeja(ApplicationHintDelay())
{
    resize(200, 150);
    FText->setGeometry(rect());
    FText->SetTextColor(ToQColor(ColorToRGB(FFontColor)));
    FScroll.SetDelay(FDelay);
    AttachDraw();
}

TScrollText::~TScrollText()
{
    // No step may run on a strip that is going away; the thread must end
    // before the panel it moves does.
    FScroll.SetOnDraw(nullptr);
    FScroll.Stop();
    SetApplicationHintDelay(FDeja);
}

void TScrollText::AttachDraw()
{
    FScroll.SetOnDraw([this] { ScrollStep(); });
}

void TScrollText::SetItems(const QStringList &items)
{
    FItems = items;
    FText->SetCaption(FItems.join(u'\n'));
    MeasureText();
}

void TScrollText::SetActive(bool active)
{
    SetItems(FItems);
    FActive = active;
    if (active)
        FScroll.Unpause();
    else
        FScroll.Pause();
}

void TScrollText::SetDelay(unsigned milliseconds)
{
    FDelay = milliseconds;
    FScroll.SetDelay(milliseconds);
    const long long v = milliseconds;
    if (v > FDeja)
        SetApplicationHintDelay(FDeja);
    else if (v > 10)
        SetApplicationHintDelay(int(v - 10));
    else
        SetApplicationHintDelay(int(std::llabs(v - 1)));
}

void TScrollText::SetScrollDirection(TScrollTextDirection direction)
{
    FScrollDirection = direction;
    FText->move(0, 0);
    Reset();
}

void TScrollText::SetBackgroundColor(TColor color)
{
    FBackgroundColor = color;
    update();
}

void TScrollText::SetFontColor(TColor color)
{
    FFontColor = color;
    FText->SetTextColor(ToQColor(ColorToRGB(color)));
}

void TScrollText::SetParentBackground(bool value)
{
    FParentBackground = value;
    update();
}

void TScrollText::Reset()
{
    switch (FScrollDirection) {
    case TScrollTextDirection::drFromLeft:
        FCurrPos = -width();
        break;
    case TScrollTextDirection::drFromRight:
        FCurrPos = width();
        break;
    case TScrollTextDirection::drFromTop:
        FCurrPos = height();
        break;
    case TScrollTextDirection::drFromBottom:
        FCurrPos = -FText->height();
        break;
    }
}

void TScrollText::MeasureText()
{
    const QFontMetrics metrics(FText->font());
    const QString caption = FText->Caption();
    int textWidth = 0;
    int textHeight = 0;
    // An empty caption has no lines at all.
    if (!caption.isEmpty()) {
        for (const QString &line : caption.split(u'\n')) {
            const int lineWidth = metrics.horizontalAdvance(line);
            textWidth = std::max(textWidth, lineWidth);
            // A line longer than the strip may wrap: one text height per strip width.
            if (line.isEmpty())
                textHeight += metrics.height();
            else
                textHeight += metrics.height() * (lineWidth / std::max(width(), 1) + 1);
        }
    }
    if (textHeight <= 0)
        textHeight = height();
    if (textWidth <= 0)
        textWidth = width();
    FText->resize(textWidth, std::max(textHeight, height()));
    Reset();
}

void TScrollText::ScrollStep()
{
    bool wrapped = false;
    switch (FScrollDirection) {
    case TScrollTextDirection::drFromLeft:
        wrapped = FCurrPos > width();
        FCurrPos = wrapped ? -FText->width() : FCurrPos + 1;
        break;
    case TScrollTextDirection::drFromRight:
        wrapped = -FCurrPos > FText->width();
        FCurrPos = wrapped ? width() : FCurrPos - 1;
        break;
    case TScrollTextDirection::drFromTop:
        wrapped = FCurrPos > height();
        FCurrPos = wrapped ? -FText->height() : FCurrPos + 1;
        break;
    case TScrollTextDirection::drFromBottom:
        wrapped = -FCurrPos > FText->height();
        FCurrPos = wrapped ? height() : FCurrPos - 1;
        break;
    }
    PlacePanel();
    if (wrapped)
        emit OnScrollEnd();
}

bool TScrollText::Horizontal() const
{
    return FScrollDirection == TScrollTextDirection::drFromLeft ||
           FScrollDirection == TScrollTextDirection::drFromRight;
}

int TScrollText::PanelExtent() const
{
    return Horizontal() ? FText->width() : FText->height();
}

int TScrollText::StripExtent() const
{
    return Horizontal() ? width() : height();
}

void TScrollText::PlacePanel()
{
    if (Horizontal())
        FText->move(FCurrPos, FText->y());
    else
        FText->move(FText->x(), FCurrPos);
}

int TScrollText::AxisPosition(const QMouseEvent *event) const
{
    const QPoint global = event->globalPosition().toPoint();
    return Horizontal() ? global.x() : global.y();
}

void TScrollText::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        Guarded([&] {
            FText->setFont(font());
            MeasureText();
            FText->update();
        });
    }
    QWidget::changeEvent(event);
}

void TScrollText::paintEvent(QPaintEvent *)
{
    Guarded([&] {
        if (FParentBackground)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(ColorToRGB(FBackgroundColor)));
    });
}

void TScrollText::mousePressEvent(QMouseEvent *event)
{
    FStartY = AxisPosition(event);
    FScroll.SetOnDraw(nullptr);
    FDown = true;
    QWidget::mousePressEvent(event);
}

void TScrollText::mouseMoveEvent(QMouseEvent *event)
{
    if (FDown) {
        const int now = AxisPosition(event);
        FCurrPos += now - FStartY;
        FStartY = now;
        if (FCurrPos < -PanelExtent())
            FCurrPos = StripExtent();
        else if (FCurrPos > StripExtent())
            FCurrPos = -PanelExtent();
        PlacePanel();
    }
    QWidget::mouseMoveEvent(event);
}

void TScrollText::mouseReleaseEvent(QMouseEvent *event)
{
    AttachDraw();
    FDown = false;
    QWidget::mouseReleaseEvent(event);
}
