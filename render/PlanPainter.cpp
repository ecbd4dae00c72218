#include "render/PlanPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

QPen Pen(double width)
{
    return QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// Text in device units: a font's pixel size is whole, so the text is drawn
// unscaled at the device's resolution (on paper a step of one printer dot).
void PaintText(QPainter &painter, const TDrawingText &text, double scale)
{
    const QPointF at = painter.worldTransform().map(text.At);
    double pixels = text.Height / CapHeightPerEm * scale;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    if (text.MaxWidth > 0) {
        const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(text.Text);
        if (width > text.MaxWidth * scale) {
            pixels *= text.MaxWidth * scale / width;
            font.setPixelSize(std::max(1, int(std::floor(pixels))));
        }
    }
    const QFontMetricsF metrics(font, painter.device());
    const double width = metrics.horizontalAdvance(text.Text);
    const QPointF baseline(text.Centred ? at.x() - width / 2 : at.x(), at.y() + metrics.capHeight() / 2);
    painter.save();
    painter.resetTransform();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(baseline, text.Text);
    painter.restore();
}

} // namespace

void PaintDrawing(QPainter &painter, const TVectorDrawing &drawing, const QTransform &mmToDevice,
                  double minLineWidth)
{
    const auto pen = [minLineWidth](double width) { return Pen(std::max(width, minLineWidth)); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(mmToDevice, true);
    const double scale = std::sqrt(std::fabs(painter.worldTransform().determinant()));
    painter.setBrush(Qt::NoBrush);
    for (const TDrawingCircle &c : drawing.Circles) {
        painter.setPen(pen(c.LineWidth));
        painter.drawEllipse(c.Centre, c.Radius, c.Radius);
    }
    double width = -1;
    for (const TDrawingLine &l : drawing.Lines) {
        if (l.LineWidth != width) {
            width = l.LineWidth;
            painter.setPen(pen(width));
        }
        painter.drawLine(QLineF(l.From, l.To));
    }
    for (const TDrawingRect &r : drawing.Rects) {
        if (r.Filled) {
            painter.fillRect(r.Rect, Qt::black);
        } else {
            painter.setPen(pen(r.LineWidth));
            painter.drawRect(r.Rect);
        }
    }
    for (const TDrawingText &t : drawing.Texts)
        PaintText(painter, t, scale);
    painter.restore();
}

void PaintPage(QPainter &painter, const TPageDrawing &page, const QTransform &paperToDevice)
{
    PaintDrawing(painter, page.Items, paperToDevice);
    for (const TPlacedDrawing &placed : page.Placed) {
        if (!placed.Source)
            continue;
        painter.save();
        painter.setTransform(paperToDevice, true);
        painter.setClipRect(placed.Clip, Qt::IntersectClip);
        PaintDrawing(painter, *placed.Source,
                     QTransform::fromTranslate(placed.Offset.x(), placed.Offset.y()));
        painter.restore();
    }
}
