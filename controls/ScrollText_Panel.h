#pragma once

#include <QPoint>
#include <QWidget>

// A borderless static text window: draws its caption with a transparent
// background, aligned horizontally at the top of its rectangle,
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
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap);
    QColor TextColor() const { return FTextColor; }
    void SetTextColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The Qt text flags of the current alignment and wrapping.
    int TextFlags() const;

    QString FCaption;
    Qt::Alignment FAlignment = Qt::AlignLeft;
    bool FWordWrap = false;
    QColor FTextColor = Qt::black;
};
