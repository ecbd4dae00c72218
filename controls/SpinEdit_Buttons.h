#pragma once

#include <QWidget>
#include <functional>

class QTimer;

// Which way a spin button points; the vertical pair has an up and a down button.
enum TButtonDirection { bdUp, bdDown };

// A push button without focus of its own that steps while it is held: a click
// on release, and while the left button stays down a first repeat after
// 400 ms, then one every 100 ms as long as the pointer is over the button.
// Dragging the pointer off suspends the repeats; moving back resumes them.
class TRepeatSpeedButton : public QWidget {
    Q_OBJECT
public:
    TRepeatSpeedButton(TButtonDirection direction, QWidget *parent);

    TButtonDirection ButtonDirection() const { return FButtonDirection; }
    // Held down with the pointer over the button: drawn pressed, and repeats run.
    bool IsPressed() const { return FPressed; }
    // The pointer is over the button (drawn hot).
    bool HasMouse() const { return FHasMouse; }

    // Runs before the button shows pressed (the field takes the focus there).
    std::function<void()> OnPress;
    // One step; an exception stops the repeats and reaches the error box.
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Tick();
    void SetPressed(bool pressed);
    // Ends a hold without a click: the timer stops and the button is drawn raised.
    void CancelHold();
    void RepaintPair();

    TButtonDirection FButtonDirection;
    QTimer *FRepeatTimer = nullptr; // created on the first press, a child of the button
    bool FMouseHeld = false;        // the left button went down here and is not released yet
    bool FPressed = false;
    bool FHasMouse = false;
};

// The two buttons of a spin edit, stacked inside the field's right edge: the
// up button takes the top half, the down button the half below it, each
// (height + 2) / 2 pixels high, so that an odd height lets the last row of the
// down button fall outside the pair.
class TSpinButtonPair : public QWidget {
    Q_OBJECT
public:
    // The pair's width in pixels, whatever the field's size.
    static constexpr int PairWidth = 15;

    // focusControl is the field the buttons step; it is also the pair's parent.
    explicit TSpinButtonPair(QWidget *focusControl);

    TRepeatSpeedButton *UpButton() const { return FUpButton; }
    TRepeatSpeedButton *DownButton() const { return FDownButton; }

    // A press on either button; the field takes the focus here.
    std::function<void()> OnPress;
    std::function<void()> OnUpClick;
    std::function<void()> OnDownClick;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    TRepeatSpeedButton *FUpButton;
    TRepeatSpeedButton *FDownButton;
};
