#include "controls/ScrollText.h"

#include "platform/ErrorBox.h"
#include "platform/HintDelay.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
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

void TScrollText::SetFontColor(TColor color)
{
    FFontColor = color;
    FText->SetTextColor(ToQColor(ColorToRGB(color)));
}

void TScrollText::Reset()
{
    FCurrPos = -FText->height();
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
    const bool wrapped = -FCurrPos > FText->height();
    FCurrPos = wrapped ? height() : FCurrPos - 1;
    PlacePanel();
    if (wrapped)
        emit OnScrollEnd();
}

void TScrollText::PlacePanel()
{
    FText->move(FText->x(), FCurrPos);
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

void TScrollText::mousePressEvent(QMouseEvent *event)
{
    FStartY = event->globalPosition().toPoint().y();
    FScroll.SetOnDraw(nullptr);
    FDown = true;
    QWidget::mousePressEvent(event);
}

void TScrollText::mouseMoveEvent(QMouseEvent *event)
{
    if (FDown) {
        const int now = event->globalPosition().toPoint().y();
        FCurrPos += now - FStartY;
        FStartY = now;
        if (FCurrPos < -FText->height())
            FCurrPos = height();
        else if (FCurrPos > height())
            FCurrPos = -FText->height();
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
