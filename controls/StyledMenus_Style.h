#pragma once

#include <QPointer>
#include <QProxyStyle>

class TStyledMainMenu;

// The style a TStyledMainMenu puts on its menu bar and menus: it measures and
// paints bar items, drop-down items and the drop-down frame from the menu's
// current styler, and leaves everything else to Qt's Fusion style (never to
// the platform theme). Without its menu (destroyed) it draws as Fusion does.
class TMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    TMenuStyle(TStyledMainMenu *menu, QObject *owner);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    QPointer<TStyledMainMenu> FMenu;
};
