#pragma once

#include "chart/ChartCanvas.h"
#include "render/MetafileRecord.h"

#include <QImage>
#include <QString>
#include <QWidget>

class TMetafileRecorder;

enum class TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };
enum class TMarginUnits { muPercent, muPixels };

// The panel's drop shadow; it only takes room from the chart rectangle.
class TChartShadow {
public:
    explicit TChartShadow(std::function<void()> onChange, bool visible = true, int size = 0,
                          TColor color = clSilver);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value) { Set(FVisible, value); }
    int HorizSize() const { return FHorizSize; }
    void SetHorizSize(int value) { Set(FHorizSize, value); }
    int VertSize() const { return FVertSize; }
    void SetVertSize(int value) { Set(FVertSize, value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor value) { Set(FColor, value); }
    void Assign(const TChartShadow &source);

private:
    template <class T> void Set(T &field, T value)
    {
        if (field != value) {
            field = value;
            FOnChange();
        }
    }

    std::function<void()> FOnChange;
    bool FVisible;
    int FHorizSize;
    int FVertSize;
    TColor FColor;
};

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
    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel value) { SetProperty(FBevelOuter, value); }
    TPanelBevel BevelInner() const { return FBevelInner; }
    void SetBevelInner(TPanelBevel value) { SetProperty(FBevelInner, value); }
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int value) { SetProperty(FBevelWidth, value); }
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int value) { SetProperty(FBorderWidth, value); }
    // Hidden by default.
    TChartPen &Border() { return FBorder; }
    int BorderRound() const { return FBorderRound; }
    void SetBorderRound(int value) { SetProperty(FBorderRound, value); }
    int MarginLeft() const { return FMargins.Left; }
    void SetMarginLeft(int value) { SetProperty(FMargins.Left, value); }
    int MarginTop() const { return FMargins.Top; }
    void SetMarginTop(int value) { SetProperty(FMargins.Top, value); }
    int MarginRight() const { return FMargins.Right; }
    void SetMarginRight(int value) { SetProperty(FMargins.Right, value); }
    int MarginBottom() const { return FMargins.Bottom; }
    void SetMarginBottom(int value) { SetProperty(FMargins.Bottom, value); }
    TMarginUnits MarginUnits() const { return FMarginUnits; }
    void SetMarginUnits(TMarginUnits value) { SetProperty(FMarginUnits, value); }
    bool BufferedDisplay() const { return FCanvas.UseBuffer(); }
    void SetBufferedDisplay(bool value);
    bool View3D() const { return FView3D; }
    void SetView3D(bool value) { SetProperty(FView3D, value); }
    TChartShadow &Shadow() { return FShadow; }
    bool CustomChartRect() const { return FCustomChartRect; }
    void SetCustomChartRect(bool value) { SetProperty(FCustomChartRect, value); }

    // Invalidate requests are honoured only while AutoRepaint is on; it is
    // off while the pipeline runs.
    bool AutoRepaint() const { return FAutoRepaint; }
    void SetAutoRepaint(bool value) { FAutoRepaint = value; }
    // Marks the buffer dirty and asks for one repaint of the whole widget.
    void Invalidate();

    // The drawing canvas; its reference device is set only during a paint.
    TDeviceCanvas3D &Canvas() { return FCanvas; }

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
    TMetaRecording ChartCreateMetafile(bool Enhanced, const TRect &R);
    void DrawToMetaCanvas(TMetafileRecorder &Canvas, const TRect &R);
    void SaveToBitmapFile(const QString &FileName);
    void SaveToMetafile(const QString &FileName);
    void SaveToMetafileRect(bool Enhanced, const QString &FileName, const TRect &R);
    void CopyToClipboardBitmap();
    void CopyToClipboardMetafile(bool Enhanced);

protected:
    // The drawing pipeline proper, on the canvas's reference device.
    virtual void PaintChart(const TRect &bounds) = 0;
    // Background and bevels of bounds (between front-plane brackets).
    void PaintBackground(const TRect &r);
    virtual void FillBackground(const TRect &r);
    virtual void DrawPanelBevels(TRect r);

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
    int PanelBorderWidth() const;
    qreal PixelRatio() const;

    TDeviceCanvas3D FCanvas;
    TChartPen FBorder;
    TChartShadow FShadow;
    TColor FColor = clBtnFace;
    TPanelBevel FBevelOuter = TPanelBevel::bvRaised;
    TPanelBevel FBevelInner = TPanelBevel::bvNone;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    int FBorderRound = 0;
    TRect FMargins{3, 4, 3, 4};
    TMarginUnits FMarginUnits = TMarginUnits::muPercent;
    bool FAutoRepaint = true;
    bool FView3D = true;
    bool FCustomChartRect = false;
    TRect FChartBounds;
    int FChartWidth = 0;
    int FChartHeight = 0;
    int FChartXCenter = 0;
    int FChartYCenter = 0;
};
