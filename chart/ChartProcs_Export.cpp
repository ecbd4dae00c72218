// The chart panel's exports: the chart drawn anew, unbuffered, into a bitmap
// or a metafile recording, then written to a file or put on the clipboard.
// Every picture is complete before a file is created or the clipboard opened,
// so a drawing failure leaves both untouched; every drawing invalidates the
// screen chart afterwards, also when it fails.

#include "chart/ChartProcs.h"

#include "formats/BmpWriter.h"
#include "formats/EmfWriter.h"
#include "formats/WmfWriter.h"
#include "platform/Clipboard.h"
#include "platform/Exceptions.h"
#include "platform/FileWriter.h"
#include "platform/ScreenMetrics.h"
#include "render/MetafileRecorder.h"
#include "render/MulDiv.h"
#include "render/RasterDevice.h"

#include <algorithm>

QImage TCustomChartPanel::ChartCreateBitmap(TColor ABackColor, const TRect &R)
{
    QImage bitmap(std::max(0, R.Width()), std::max(0, R.Height()), QImage::Format_RGB32);
    if (bitmap.isNull()) {
        Invalidate();
        if (R.Width() > 0 && R.Height() > 0)
            throw EOSError(); // out of memory
        return bitmap;        // nothing to draw on
    }
    bitmap.fill(Qt::white); // a new bitmap is white
    {
        TRasterDevice device(bitmap);
        if (ABackColor != clWhite && ABackColor != clNone) {
            device.SelectBrush({ColorToRGB(ABackColor), TBrushStyle::bsSolid});
            device.FillRect(R);
        }
        DrawUnbuffered(device, R);
    }
    return bitmap;
}

TMetaRecording TCustomChartPanel::ChartCreateMetafile(const TRect &R)
{
    const TScreenMetrics screen = ScreenMetrics();
    const int width = std::max(1, R.Width());
    const int height = std::max(1, R.Height());
    // The frame in 0.01 mm of the reference screen: at least one pixel.
    TMetafileRecorder recorder(width, height, MulDiv(width, screen.WidthMm * 100, screen.WidthPx),
                               MulDiv(height, screen.HeightMm * 100, screen.HeightPx));
    DrawToMetaCanvas(recorder, R);
    return recorder.TakeRecording();
}

void TCustomChartPanel::DrawToMetaCanvas(TMetafileRecorder &Canvas, const TRect &R)
{
    FCanvas.SetMetafiling(true);
    try {
        DrawUnbuffered(Canvas, R);
    } catch (...) {
        FCanvas.SetMetafiling(false);
        throw;
    }
    FCanvas.SetMetafiling(false);
}

void TCustomChartPanel::SaveToBitmapFile(const QString &FileName)
{
    const TBmpFile file(ChartCreateBitmap(clWhite, GetRectangle()),
                        BmpDepthForScreen(ScreenMetrics().BitsPerPixel));
    WriteWholeFile(FileName, [&file](const TByteSink &sink) { file.Write(sink); });
}

void TCustomChartPanel::SaveToMetafile(const QString &FileName)
{
    SaveToMetafileRect(false, FileName, GetRectangle());
}

void TCustomChartPanel::SaveToMetafileRect(bool Enhanced, const QString &FileName, const TRect &R)
{
    const TMetaRecording recording = ChartCreateMetafile(R);
    WriteWholeFile(FileName, Enhanced ? EmfBytes(recording, ScreenMetrics()) : PlaceableWmfBytes(recording));
}

void TCustomChartPanel::CopyToClipboardBitmap()
{
    TClipboard::Instance().SetImage(ChartCreateBitmap(clWhite, GetRectangle()));
}

void TCustomChartPanel::CopyToClipboardMetafile()
{
    TClipboard::Instance().SetPictureBytes(EmfBytes(ChartCreateMetafile(GetRectangle()), ScreenMetrics()),
                                           {EmfMimeOffice, EmfMime});
}
