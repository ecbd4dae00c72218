#pragma once

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

class TSpinButtonPair;

// Where a spin edit's caption label stands relative to the field (see PlaceLabel).
enum TLabelPosition {
    lpLeftTop,
    lpLeftCenter,
    lpLeftBottom,
    lpTopLeft,
    lpBottomLeft,
    lpLeftTopLeft,
    lpLeftCenterLeft,
    lpLeftBottomLeft,
    lpTopCenter,
    lpBottomCenter
};

// A one-line integer field with an up/down button pair inside its right edge
// and an optional caption label beside it. The number is the text: Value
// parses it, SetValue clamps and replaces it, and every change of the text
// while the field is live is reported once by Change().
//
// A new field is loading: properties may be set in any order, nothing is
// clamped and Change() stays silent until Loaded() ends the loading with one
// clamp of the value to the final bounds (also silent).
class TSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget *parent = nullptr);
    ~TSpinEdit() override;

    // Ends the loading: clamps the loaded value, sets the height the font
    // asks for, lays out the buttons and places the label, all without Change().
    void Loaded();
    bool IsLoading() const { return FLoading; }

    // The text, trimmed of characters up to U+0020, read as a 32-bit integer:
    // 0 when nothing is left, MinValue when it does not convert. Never clamped.
    int Value() const;
    // Writes ClampValue(value) as decimal text; nothing happens when that is the text already.
    void SetValue(int value);
    // Bounds; both 0 means none. Setting them leaves the text as it is.
    int MinValue() const { return FMinValue; }
    void SetMinValue(int value) { FMinValue = value; }
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int value) { FMaxValue = value; }
    // v brought into [MinValue, MaxValue]; unchanged while loading or without bounds.
    int ClampValue(int v) const;

    // Step of the buttons and the Up/Down keys (1), and of Page Up/Page Down (10).
    int Increment() const { return FIncrement; }
    int IncrementPage() const { return FIncrementPage; }

    // Value + Increment (up) or - Increment (down), clamped, with the
    // selection kept as the step rules say; UpClick() or DownClick() follows.
    virtual void StepUp();
    virtual void StepDown();
    // Whether a typed character may enter the text: number characters of any
    // script, "-", "+" and control characters but carriage return; never the
    // locale's decimal, thousands, time or date separator.
    virtual bool AcceptsChar(char32_t c) const;

    // The component version, 1.4.5.2, one byte per part from the most significant down.
    virtual quint32 PackedVersion() const;
    QString Version() const;
    // The version is fixed; a stored value is ignored.
    void SetVersion(const QString &) {}

    // The lowest height in pixels the field's font allows (22 for 8-point Tahoma).
    int MinEditHeight() const;
    TSpinButtonPair *Buttons() const { return FButtons; }

    // The caption label: created by the first SetLabelCaption, a sibling of
    // the field (its parent is the field's parent) owned by the field.
    QLabel *EditLabel() const { return FLabel; }
    QString LabelCaption() const;
    void SetLabelCaption(const QString &caption);
    TLabelPosition LabelPosition() const { return FLabelPosition; }
    void SetLabelPosition(TLabelPosition position);
    // Distance in pixels used by the placement rule (negative moves the label the other way).
    int LabelMargin() const { return FLabelMargin; }
    void SetLabelMargin(int margin);
    // The label's font when the field has a font of its own; otherwise the label takes the field's.
    QFont LabelFont() const { return FLabelFont; }
    void SetLabelFont(const QFont &font);
    // Moves the label where LabelPosition and LabelMargin put it.
    void PlaceLabel();

    void setVisible(bool visible) override;

signals:
    // The text changed while the field is live (never while loading).
    void Change();
    void UpClick();
    void DownClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void OnTextChanged(const QString &text);
    void Step(int direction);
    // Value := Value + delta, by the reading and writing rules.
    void AddToValue(qint64 delta);
    void PressButton();
    void HandleKey(QKeyEvent *event);
    void KeyAction(int key);
    void TypeCharacters(QKeyEvent *event);
    int SelStart() const;
    int SelLength() const;
    // Selects length characters from start, both brought inside the text.
    void SelectRange(int start, int length);
    // The height follows the font (at Loaded and on every font change).
    void AutoSizeHeight();
    void RaiseToMinHeight();
    void LayoutButtons();
    void FollowEnabled();
    void FollowParent();

    TSpinButtonPair *FButtons;
    QPointer<QLabel> FLabel;
    QFont FLabelFont;
    QString FLastText; // the text Change() last reported, so that a same-text rewrite stays silent
    int FMinValue = 0;
    int FMaxValue = 0;
    int FIncrement = 1;
    int FIncrementPage = 10;
    int FLabelMargin = 4;
    TLabelPosition FLabelPosition = lpLeftTop;
    bool FLoading = true;
    bool FBlockChange = false;
    bool FEnteredByMouse = false; // the last focus came with a mouse press not yet delivered here
};
