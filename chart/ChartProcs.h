#pragma once

#include "chart/ChartCanvas.h"
#include "render/MetafileRecord.h"

#include <QImage>
#include <QString>
#include <QWidget>

class TMetafileRecorder;

// The chart panel: an opaque widget that paints its chart through an
// off-screen buffer in device pixels (the widget's size times its device
// pixel ratio). Changes only call Invalidate (QWidget::update, which
// coalesces); paintEvent runs the pipeline when the buffer is dirty and
// otherwise copies the buffer again.
class TCustomChartPanel : public QWidget {
    Q_OBJECT
public:
    explicit TCustomChartPanel(QWidget *parent = nullptr);
    ~TCustomChartPanel() override;

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    int MarginLeft() const { return FMargins.Left; }
    void SetMarginLeft(int value) { SetProperty(FMargins.Left, value); }
    int MarginRight() const { return FMargins.Right; }
    void SetMarginRight(int value) { SetProperty(FMargins.Right, value); }
    bool BufferedDisplay() const { return FCanvas.UseBuffer(); }

    // Invalidate requests are honoured only while AutoRepaint is on; it is
    // off while the pipeline runs.
    bool AutoRepaint() const { return FAutoRepaint; }
    void SetAutoRepaint(bool value) { FAutoRepaint = value; }
    // Marks the buffer dirty and asks for one repaint of the whole widget.
    void Invalidate();

    // The drawing canvas; its reference device is set only during a paint.
    TDeviceCanvas &Canvas() { return FCanvas; }

    // Valid from the layout of a paint until the next one.
    TRect ChartRect;
    TRect ChartBounds() const { return FChartBounds; }
    int ChartWidth() const { return FChartWidth; }
    int ChartHeight() const { return FChartHeight; }
    int ChartXCenter() const { return FChartXCenter; }
    int ChartYCenter() const { return FChartYCenter; }
    // Normalises ChartRect against ChartBounds and derives width, height and centre.
    void ReCalcWidthHeight();

    // The picture rectangle: (0, 0, width, height) of the client area in
    // device pixels.
    TRect GetRectangle() const;
    // Runs the whole pipeline unbuffered onto target with ChartBounds = r.
    // The buffer and its state are kept; afterwards (also when drawing throws)
    // buffering is restored and the screen chart invalidated.
    void DrawUnbuffered(TDeviceContext &target, const TRect &r);

    // Exports (ChartProcs_Export.cpp).
    QImage ChartCreateBitmap(TColor ABackColor,
                             const TRect &R); // display-format (RGB32) picture of the chart
    TMetaRecording ChartCreateMetafile(const TRect &R);
    void DrawToMetaCanvas(TMetafileRecorder &Canvas, const TRect &R);
    void SaveToBitmapFile(const QString &FileName);
    void SaveToMetafile(const QString &FileName);
    void SaveToMetafileRect(bool Enhanced, const QString &FileName, const TRect &R);
    void CopyToClipboardBitmap();
    // An EMF, the one metafile the clipboard is given.
    void CopyToClipboardMetafile();

protected:
    // The drawing pipeline proper, on the canvas's reference device.
    virtual void PaintChart(const TRect &bounds) = 0;
    // Fills r with Color (nothing for clNone); the panel has no bevel.
    void PaintBackground(const TRect &r);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Stores a changed value and invalidates.
    template <class T> void SetProperty(T &field, T value)
    {
        if (field != value) {
            field = value;
            Invalidate();
        }
    }

private:
    // One paint of rectangle r: buffered onto screen, or straight onto target.
    void Draw(TDeviceContext *target, QPainter *screen, const TRect &r);
    void CalcChartRect();
    qreal PixelRatio() const;

    TDeviceCanvas FCanvas;
    TColor FColor = clBtnFace;
    TRect FMargins{3, 4, 3, 4}; // pixels; top and bottom are fixed
    bool FAutoRepaint = true;
    TRect FChartBounds;
    int FChartWidth = 0;
    int FChartHeight = 0;
    int FChartXCenter = 0;
    int FChartYCenter = 0;
};
