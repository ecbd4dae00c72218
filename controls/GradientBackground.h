#pragma once

#include "render/Colors.h"

#include <QImage>
#include <QWidget>

class QPainter;

// Geometry of a colour ramp.
enum class TGradDirection { gdUpDown, gdUpDownHalf, gdLeftRight, gdLeftRightHalf, gdChord1, gdChord2 };

// Fills the rectangle (0, 0, width, height) with a ramp from start to end
// (both plain RGB) drawn as bands (or lines) bandWidth pixels wide. The colour
// of a band at parameter p over a range n is, per channel,
// start + (end - start) * p / n truncated toward zero, so the end colour
// itself is never reached. An empty area or a band width below 1 draws nothing.
void FillGradient(QPainter &painter, int width, int height, TColor start, TColor end, int bandWidth,
                  TGradDirection direction);

// A colour as the gradient reads it: a value with the high bit set is the
// platform's current colour of the system colour index in its low byte; any
// other value is red, green, blue from the low byte up, its high byte ignored.
TColor ResolveGradientColor(TColor color);

// A control that fills its whole rectangle with a banded colour ramp, painted
// through an off-screen image so that the bands never flicker on screen.
// Setters store and repaint only when the value changes.
class TGradientBackground : public QWidget {
    Q_OBJECT
public:
    explicit TGradientBackground(QWidget *parent = nullptr);

    TColor StartColor() const { return FStartColor; }
    void SetStartColor(TColor value);
    TColor EndColor() const { return FEndColor; }
    void SetEndColor(TColor value);
    // Pixels per band; values of 0 or less are ignored.
    int ColorWidth() const { return FColorWidth; }
    void SetColorWidth(int value);
    TGradDirection Direction() const { return FDirection; }
    void SetDirection(TGradDirection value);
    bool SwapColors() const { return FSwapColors; }
    void SetSwapColors(bool value);
    // A left press on the control moves its window as a caption drag would.
    bool FormDrag() const { return FFormDrag; }
    void SetFormDrag(bool value) { FFormDrag = value; }

    // Nested; the repaint requested by the outermost EndUpdate happens once
    // the count is back to 0, and none happens before.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

protected:
    // Asks for a repaint unless an update is in progress.
    virtual void RequestRepaint();

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    TColor FStartColor = clLime;
    TColor FEndColor = clBlack;
    int FColorWidth = 1;
    TGradDirection FDirection = TGradDirection::gdUpDown;
    bool FSwapColors = false;
    bool FFormDrag = false;
    int FUpdateCount = 0;
    // The ramp and what it was drawn for (colours resolved and swapped).
    struct TDrawnGradient {
        QSize Size;
        TColor Start = clNone;
        TColor End = clNone;
        int ColorWidth = 0;
        TGradDirection Direction = TGradDirection::gdUpDown;
        friend bool operator==(const TDrawnGradient &, const TDrawnGradient &) = default;
    };
    TDrawnGradient FDrawn;
    QImage FBitmapImage;
};
