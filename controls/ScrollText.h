#pragma once

#include "controls/ScrollText_Panel.h"
#include "controls/ScrollText_Thread.h"
#include "render/Colors.h"

#include <QStringList>
#include <QWidget>

// A strip in which a block of text lines travels continuously, like credits.
// A worker thread (TDrawThread) wakes every Delay milliseconds and runs
// ScrollStep on the user-interface thread, which moves the text panel by
// one pixel; the strip's state is only ever touched on that thread.
//
// While the strip exists the application's hint delay follows Delay; the
// value found at creation is put back when the strip is destroyed.
class TScrollText : public QWidget {
    Q_OBJECT
public:
    explicit TScrollText(QWidget *parent = nullptr);
    ~TScrollText() override;

    QStringList Items() const { return FItems; }
    // Copies the lines into the panel's caption, then MeasureText.
    void SetItems(const QStringList &items);
    bool Active() const { return FActive; }
    // Re-applies the lines (resetting the position); on, the thread runs
    // (started the first time); off, it is paused before this returns.
    void SetActive(bool active);
    // Milliseconds the thread sleeps between ticks.
    unsigned Delay() const { return FDelay; }
    void SetDelay(unsigned milliseconds);
    // Kept as configured; the strip itself always shows its parent's background.
    TColor BackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(TColor color) { FBackgroundColor = color; }
    // The text's colour (the font is the widget's font).
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor color);
    Qt::Alignment Alignment() const { return FText->Alignment(); }
    void SetAlignment(Qt::Alignment alignment) { FText->SetAlignment(alignment); }
    bool WordWrap() const { return FText->WordWrap(); }
    void SetWordWrap(bool wrap) { FText->SetWordWrap(wrap); }

    // Sets the position to minus the panel's height (the panel just above
    // the strip); the panel moves at the next tick.
    void Reset();
    // Sizes the panel to the text (at least the strip's size), then Reset.
    void MeasureText();
    // One tick: moves the panel, wrapping it to the far side once it has left
    // the strip and then emitting OnScrollEnd. User-interface thread.
    void ScrollStep();

    // Top of the panel in strip pixels; the text rises, entering from the bottom.
    int CurrPos() const { return FCurrPos; }
    const TStaticPanel *TextPanel() const { return FText; }
    const TDrawThread &DrawThread() const { return FScroll; }

signals:
    // The text has left the strip and re-enters on the far side.
    void OnScrollEnd();

protected:
    void changeEvent(QEvent *event) override;
    // Dragging the text up or down stops it until release.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void PlacePanel();
    void AttachDraw();

    TStaticPanel *FText;
    QStringList FItems;
    bool FActive = false;
    unsigned FDelay = 50;
    int FCurrPos = 0;
    TColor FBackgroundColor = clBtnFace;
    TColor FFontColor = clWindowText;
    // The application's hint delay when the strip was created.
    int FDeja;
    // Dragging: the pointer's last global y.
    int FStartY = 0;
    bool FDown = false;
    TDrawThread FScroll;
};
