#pragma once

#include <QPoint>
#include <QWidget>

// Vertical placement of the text in a static panel.
enum class TTextLayout { tlTop, tlCenter, tlBottom };

// A borderless static text window: draws its caption with a transparent
// background, aligned horizontally and laid out vertically in its rectangle,
// tabs expanded and "&" prefixes shown as accelerators. It does not size
// itself: whoever owns it sets its size. Mouse input passes to its parent.
class TStaticPanel : public QWidget {
    Q_OBJECT
public:
    explicit TStaticPanel(QWidget *parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &caption);
    // Horizontal: Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment alignment);
    TTextLayout TextLayout() const { return FLayout; }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap);
    // Pixels added to the left of left-aligned text (x) and above top-laid-out text (y).
    QPoint TextMargins() const { return FTextMargins; }
    QColor TextColor() const { return FTextColor; }
    void SetTextColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The Qt text flags of the current alignment, layout and wrapping.
    int TextFlags() const;

    QString FCaption;
    Qt::Alignment FAlignment = Qt::AlignLeft;
    TTextLayout FLayout = TTextLayout::tlTop;
    bool FWordWrap = false;
    QPoint FTextMargins;
    QColor FTextColor = Qt::black;
};
