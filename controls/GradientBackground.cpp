#include "controls/GradientBackground.h"

#include "platform/ErrorBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

// Bands at 0, bandWidth, ... below limit, the ramp running over range (> 0).
template <class FillBand>
void fullRamp(int limit, int range, int bandWidth, TColor start, TColor end, FillBand fillBand)
{
    for (int pos = 0; pos < limit; pos += bandWidth)
        fillBand(pos, RampColor(start, end, pos, range));
}

// Bands across one axis: the ramp runs to the middle and back, so both edges
// take the start colour and the middle approaches the end colour.
template <class FillBand>
void halfRamp(int extent, int bandWidth, TColor start, TColor end, FillBand fillBand)
{
    const int half = extent / 2;
    const int range = std::max(half, 1);
    int pos = 0;
    for (; pos < half; pos += bandWidth)
        fillBand(pos, RampColor(start, end, pos, range));
    for (int p = std::max(pos - bandWidth, 0); pos < extent; pos += bandWidth, p = std::max(p - bandWidth, 0))
        fillBand(pos, RampColor(start, end, p, range));
}

template <class T> bool changeValue(T &field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

TColor ResolveGradientColor(TColor color)
{
    if (color & 0x80000000u)
        return ColorToRGB(clSystemColor | (color & 0xFF));
    return color & 0xFFFFFF;
}

void FillGradient(QPainter &painter, int width, int height, TColor start, TColor end, int bandWidth,
                  TGradDirection direction)
{
    if (width <= 0 || height <= 0 || bandWidth <= 0)
        return;
    painter.save();
    painter.setClipRect(0, 0, width, height);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int w = bandWidth;
    auto row = [&](int y, const QColor &c) { painter.fillRect(0, y, width, w, c); };
    auto column = [&](int x, const QColor &c) { painter.fillRect(x, 0, w, height, c); };
    // Diagonals of pen width w; the range d = 0 .. width + height sweeps the whole area.
    auto chords = [&](auto line) {
        const int n = width + height;
        for (int d = 0; d <= n; d += w) {
            painter.setPen(QPen(RampColor(start, end, d, n), w, Qt::SolidLine, Qt::SquareCap));
            line(d);
        }
    };
    switch (direction) {
    case TGradDirection::gdUpDown:
        fullRamp(height, height, w, start, end, row);
        break;
    case TGradDirection::gdUpDownHalf:
        halfRamp(height, w, start, end, row);
        break;
    case TGradDirection::gdLeftRight:
        // Columns run up to the right edge itself; one starting there is clipped away.
        fullRamp(width + 1, width, w, start, end, column);
        break;
    case TGradDirection::gdLeftRightHalf:
        halfRamp(width, w, start, end, column);
        break;
    case TGradDirection::gdChord1:
        chords([&](int d) { painter.drawLine(d, 0, -1, d); });
        break;
    case TGradDirection::gdChord2:
        chords([&](int d) { painter.drawLine(0, height - d, d, height); });
        break;
    }
    painter.restore();
}

TGradientBackground::TGradientBackground(QWidget *parent) : QWidget(parent)
{
    // Every pixel is painted, so the parent need not erase behind the control.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(150, 150);
}

void TGradientBackground::SetStartColor(TColor value)
{
    if (changeValue(FStartColor, value))
        RequestRepaint();
}

void TGradientBackground::SetEndColor(TColor value)
{
    if (changeValue(FEndColor, value))
        RequestRepaint();
}

void TGradientBackground::SetColorWidth(int value)
{
    if (value > 0 && changeValue(FColorWidth, value))
        RequestRepaint();
}

void TGradientBackground::SetDirection(TGradDirection value)
{
    if (changeValue(FDirection, value))
        RequestRepaint();
}

void TGradientBackground::SetSwapColors(bool value)
{
    if (changeValue(FSwapColors, value))
        RequestRepaint();
}

void TGradientBackground::EndUpdate()
{
    if (FUpdateCount > 0)
        --FUpdateCount;
    RequestRepaint();
}

void TGradientBackground::RequestRepaint()
{
    if (FUpdateCount == 0)
        update();
}

void TGradientBackground::paintEvent(QPaintEvent *)
{
    Guarded([&] {
        const int w = width();
        const int h = height();
        if (w <= 0 || h <= 0)
            return;
        TColor start = ResolveGradientColor(FStartColor);
        TColor end = ResolveGradientColor(FEndColor);
        if (FSwapColors)
            std::swap(start, end);
        // Controls over the gradient repaint it often (the about box's strip
        // every tick): the ramp is drawn again only when what it shows changed.
        const TDrawnGradient wanted{size(), start, end, FColorWidth, FDirection};
        if (!(FDrawn == wanted)) {
            if (FBitmapImage.size() != size())
                FBitmapImage = QImage(size(), QImage::Format_RGB32);
            QPainter image(&FBitmapImage);
            FillGradient(image, w, h, start, end, FColorWidth, FDirection);
            FDrawn = wanted;
        }
        QPainter screen(this);
        screen.drawImage(0, 0, FBitmapImage);
    });
}

void TGradientBackground::mousePressEvent(QMouseEvent *event)
{
    if (FFormDrag && event->button() == Qt::LeftButton) {
        if (QWindow *frame = window()->windowHandle())
            frame->startSystemMove();
        return;
    }
    QWidget::mousePressEvent(event);
}
