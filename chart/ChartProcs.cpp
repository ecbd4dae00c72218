#include "chart/ChartProcs.h"

#include "platform/ErrorBox.h"
#include "render/RasterDevice.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

TCustomChartPanel::TCustomChartPanel(QWidget *parent) : QWidget(parent)
{
    // Opaque: every pixel comes from the buffer, nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(400, 250);
}

TCustomChartPanel::~TCustomChartPanel() = default;

void TCustomChartPanel::SetColor(TColor value)
{
    SetProperty(FColor, value);
}

void TCustomChartPanel::Invalidate()
{
    if (!FAutoRepaint)
        return;
    FCanvas.Invalidate();
    update();
}

qreal TCustomChartPanel::PixelRatio() const
{
    return devicePixelRatioF();
}

TRect TCustomChartPanel::GetRectangle() const
{
    const qreal ratio = PixelRatio();
    return {0, 0, int(std::lround(width() * ratio)), int(std::lround(height() * ratio))};
}

void TCustomChartPanel::CalcChartRect()
{
    const TRect &b = FChartBounds;
    const TRect &m = FMargins;
    ChartRect = {b.Left + m.Left, b.Top + m.Top, b.Right - m.Right, b.Bottom - m.Bottom};
}

void TCustomChartPanel::ReCalcWidthHeight()
{
    const TRect full = GetRectangle();
    ChartRect.Left = std::max(ChartRect.Left, FChartBounds.Left);
    ChartRect.Top = std::max(ChartRect.Top, FChartBounds.Top);
    if (ChartRect.Right < ChartRect.Left)
        ChartRect.Right = ChartRect.Left + 1;
    else if (ChartRect.Right == ChartRect.Left)
        ChartRect.Right = ChartRect.Left + full.Width();
    if (ChartRect.Bottom < ChartRect.Top)
        ChartRect.Bottom = ChartRect.Top + 1;
    else if (ChartRect.Bottom == ChartRect.Top)
        ChartRect.Bottom = ChartRect.Top + full.Height();
    FChartWidth = ChartRect.Width();
    FChartHeight = ChartRect.Height();
    FChartXCenter = (ChartRect.Left + ChartRect.Right) / 2;
    FChartYCenter = (ChartRect.Top + ChartRect.Bottom) / 2;
}

void TCustomChartPanel::Draw(TDeviceContext *target, QPainter *screen, const TRect &r)
{
    FChartBounds = FCanvas.InitWindow(target, r);
    try {
        CalcChartRect();
        ReCalcWidthHeight();
        PaintChart(FChartBounds);
    } catch (...) {
        FCanvas.ReleaseDevice();
        throw;
    }
    FCanvas.ShowImage(screen, r, PixelRatio());
}

void TCustomChartPanel::DrawUnbuffered(TDeviceContext &target, const TRect &r)
{
    const bool buffered = FCanvas.UseBuffer();
    FCanvas.IKeepBitmap = true;
    FCanvas.SetUseBuffer(false);
    auto restore = [&] {
        FCanvas.SetUseBuffer(buffered);
        FCanvas.IKeepBitmap = false;
        Invalidate();
    };
    try {
        Draw(&target, nullptr, r);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TCustomChartPanel::PaintBackground(const TRect &r)
{
    if (FColor == clNone)
        return;
    FCanvas.SetBrushColor(FColor);
    FCanvas.SetBrushStyle(TBrushStyle::bsSolid);
    FCanvas.SetPenStyle(TPenStyle::psClear);
    FCanvas.EraseBackground(r);
}

void TCustomChartPanel::paintEvent(QPaintEvent *)
{
    Guarded([this] {
        QPainter screen(this);
        const qreal ratio = PixelRatio();
        const TRect r = GetRectangle();
        // A buffer of another size (the widget moved to a screen of another
        // pixel ratio) is stale whatever its state.
        const QImage *buffer = FCanvas.Bitmap();
        if (buffer && buffer->size() == QSize(r.Width(), r.Height()) && FCanvas.ReDrawBitmap(screen, ratio))
            return;
        if (FCanvas.UseBuffer()) {
            Draw(nullptr, &screen, r);
            return;
        }
        // Unbuffered on screen: drawn into a one-off image shown at once.
        QImage image(std::max(1, r.Width()), std::max(1, r.Height()), QImage::Format_RGB32);
        image.fill(Qt::white);
        TRasterDevice device(image);
        Draw(&device, nullptr, r);
        screen.drawImage(QRectF(0, 0, image.width() / ratio, image.height() / ratio), image);
    });
}

void TCustomChartPanel::resizeEvent(QResizeEvent *)
{
    Invalidate();
}

void TCustomChartPanel::moveEvent(QMoveEvent *)
{
    Invalidate();
}

void TCustomChartPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        Invalidate();
    QWidget::changeEvent(event);
}
