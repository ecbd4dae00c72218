#include "chart/ChartCanvas.h"

#include "platform/Exceptions.h"
#include "render/RasterDevice.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Copies rows top..bottom - 1 of the buffer onto screen at device pixel
// (x, y + top), one buffer pixel to one device pixel.
void Blit(QPainter &screen, int x, int y, const QImage &image, int top, int bottom, qreal pixelRatio)
{
    if (pixelRatio == 1.0)
        screen.drawImage(QPoint(x, y + top), image, QRect(0, top, image.width(), bottom - top));
    else
        screen.drawImage(QRectF(x / pixelRatio, (y + top) / pixelRatio, image.width() / pixelRatio,
                                (bottom - top) / pixelRatio),
                         image, QRectF(0, top, image.width(), bottom - top));
}

} // namespace

TChartPen::TChartPen(std::function<void()> onChange, bool visible, TColor color, TPenStyle style)
    : FOnChange(std::move(onChange)), FColor(color), FStyle(style), FVisible(visible)
{
}

void TChartPen::Changed() const
{
    if (FOnChange)
        FOnChange();
}

void TChartPen::Assign(const TChartPen &source)
{
    const bool changed = FVisible != source.FVisible || FColor != source.FColor || FWidth != source.FWidth ||
                         FStyle != source.FStyle;
    FVisible = source.FVisible;
    FColor = source.FColor;
    FWidth = source.FWidth;
    FStyle = source.FStyle;
    if (changed)
        Changed();
}

TChartBrush::TChartBrush(std::function<void()> onChange, TColor color)
    : FOnChange(std::move(onChange)), FColor(color)
{
}

void TChartBrush::Assign(const TChartBrush &source)
{
    SetBackColor(source.FBackColor);
    SetColor(source.FColor);
    SetStyle(source.FStyle);
}

TDeviceContext &TChartCanvas::Device()
{
    if (!FCanvas)
        throw Exception(QStringLiteral("Canvas does not allow drawing"));
    return *FCanvas;
}

// Hands the current pen and brush to the device before a figure; a clNone
// brush paints nothing.
TDeviceContext &TChartCanvas::Realized()
{
    TDeviceContext &device = Device();
    device.SelectPen(FPen);
    const TColor color = ColorToRGB(FBrushColor);
    if (color == clNone)
        device.SelectBrush({0xFFFFFF, TBrushStyle::bsClear});
    else
        device.SelectBrush({color & 0xFFFFFF, FBrushStyle});
    return device;
}

void TChartCanvas::AssignVisiblePenColor(const TChartPen &pen, TColor color)
{
    if (!pen.Visible()) {
        FPen.Style = TPenStyle::psClear;
        return;
    }
    color = ColorToRGB(color);
    FPen = {color & 0xFFFFFF, pen.Width(), pen.Style()};
}

void TChartCanvas::AssignBrushColor(const TChartBrush &brush, TColor color, TColor backColor)
{
    FBrushColor = color;
    FBrushStyle = brush.Style();
    if (backColor == clNone) {
        SetBackMode(TBkMode::Transparent);
    } else {
        SetBackMode(TBkMode::Opaque);
        SetBackColor(backColor);
    }
}

void TChartCanvas::SetBackMode(TBkMode mode)
{
    Device().SetBkMode(mode);
}

void TChartCanvas::SetBackColor(TColor color)
{
    Device().SetBkColor(ColorToRGB(color) & 0xFFFFFF);
}

void TChartCanvas::ResetState()
{
    FPen = TDevicePen();
    FBrushColor = clWhite;
    FBrushStyle = TBrushStyle::bsSolid;
    SetBackColor(clWhite);
    SetBackMode(TBkMode::Transparent);
}

void TChartCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    Realized().Pie(x1, y1, x2, y2, x3, y3, x4, y4);
}

void TChartCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    Realized().Ellipse(x1, y1, x2, y2);
}

void TChartCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    Realized().Rectangle(x1, y1, x2, y2);
}

void TChartCanvas::FillRect(const TRect &r)
{
    Realized().FillRect(r);
}

void TChartCanvas::Polygon(const TPoint *points, int high)
{
    Realized().Polygon(points, high + 1);
}

void TChartCanvas::Polyline(const TPoint *points, int high)
{
    Realized().Polyline(points, high + 1);
}

void TChartCanvas::MoveTo(int x, int y)
{
    Device().MoveTo(x, y);
}

void TChartCanvas::LineTo(int x, int y)
{
    Realized().LineTo(x, y);
}

void TChartCanvas::ClipRectangle(const TRect &r)
{
    TDeviceContext &device = Device();
    const std::optional<TRect> previous = device.ClipRect();
    FSavedClip = previous;
    TRect clip = r;
    if (previous) {
        clip.Left = std::max(clip.Left, previous->Left);
        clip.Top = std::max(clip.Top, previous->Top);
        clip.Right = std::min(clip.Right, previous->Right);
        clip.Bottom = std::min(clip.Bottom, previous->Bottom);
    }
    device.SetClipRect(clip);
}

void TChartCanvas::UnClipRectangle()
{
    if (!FSavedClip)
        return;
    Device().SetClipRect(*FSavedClip);
    FSavedClip.reset();
}

TDeviceCanvas::TDeviceCanvas() = default;

TDeviceCanvas::~TDeviceCanvas() = default;

TRect TDeviceCanvas::InitWindow(TDeviceContext *target, const TRect &r)
{
    if (!FBufferedDisplay) {
        SetReferenceCanvas(target);
        if (target)
            target->BeginBatch();
        return r;
    }
    const int width = std::max(0, r.Width());
    const int height = std::max(0, r.Height());
    if (!FBitmap || FBitmap->width() != width || FBitmap->height() != height) {
        auto bitmap = std::make_unique<QImage>(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
        if (bitmap->isNull())
            throw EOSError();
        const TColor fill = FBitmap ? ColorToRGB(BrushColor()) : clWhite;
        bitmap->fill(ToQColor(fill == clNone ? clWhite : fill));
        if (FBitmap) {
            QPainter copy(bitmap.get());
            copy.setCompositionMode(QPainter::CompositionMode_Source);
            copy.drawImage(0, 0, *FBitmap);
        }
        FBitmapDevice.reset();
        FBitmap = std::move(bitmap);
        FBitmapDevice = std::make_unique<TRasterDevice>(*FBitmap);
    }
    SetReferenceCanvas(FBitmapDevice.get());
    FBitmapDevice->BeginBatch();
    return {0, 0, width, height};
}

// The buffer's rows go to the screen as soon as they are drawn, while they
// are still in the processor's cache.
void TDeviceCanvas::ShowImage(QPainter *screen, const TRect &r, qreal pixelRatio)
{
    if (FBufferedDisplay && FBitmap) {
        FBitmapDevice->EndBatch([&](int top, int bottom) {
            if (screen)
                Blit(*screen, r.Left, r.Top, *FBitmap, top, bottom, pixelRatio);
        });
        FDirty = false;
    }
    ReleaseDevice();
}

void TDeviceCanvas::ReleaseDevice()
{
    if (TDeviceContext *device = ReferenceCanvas())
        device->EndBatch();
    SetReferenceCanvas(nullptr);
}

bool TDeviceCanvas::ReDrawBitmap(QPainter &screen, qreal pixelRatio)
{
    if (FDirty || !FBitmap)
        return false;
    Blit(screen, 0, 0, *FBitmap, 0, FBitmap->height(), pixelRatio);
    return true;
}

void TDeviceCanvas::FreeBitmap()
{
    FBitmapDevice.reset();
    FBitmap.reset();
}

void TDeviceCanvas::SetUseBuffer(bool value)
{
    if (value == FBufferedDisplay)
        return;
    FBufferedDisplay = value;
    if (!FBitmap)
        return;
    if (!value && !IKeepBitmap) {
        FreeBitmap();
        FDirty = true;
    } else if (value) {
        SetReferenceCanvas(FBitmapDevice.get());
    }
}
