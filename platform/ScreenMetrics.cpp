#include "platform/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

TScreenMetrics ScreenMetrics()
{
    TScreenMetrics m;
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (!screen)
        return m;
    const qreal ratio = screen->devicePixelRatio();
    m.WidthPx = int(std::lround(screen->geometry().width() * ratio));
    m.HeightPx = int(std::lround(screen->geometry().height() * ratio));
    const QSizeF mm = screen->physicalSize();
    if (mm.width() >= 1 && mm.height() >= 1) {
        m.WidthMm = int(std::lround(mm.width()));
        m.HeightMm = int(std::lround(mm.height()));
    } else {
        m.WidthMm = int(std::lround(m.WidthPx * 25.4 / 96));
        m.HeightMm = int(std::lround(m.HeightPx * 25.4 / 96));
    }
    const int depth = screen->depth();
    m.BitsPerPixel = depth > 16 ? 32 : depth;
    return m;
}
