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

// Whether the primitives may put ink inside window (drawing mm, null for
// anywhere): false only for those that surely put none there. scale is the
// device's units per mm, minLineWidth the thinnest stroke in mm.
class TCulling {
public:
    TCulling(const QRectF *window, double scale, double minLineWidth)
        : FWindow(window), FScale(scale), FMinLineWidth(minLineWidth)
    {
    }

    // A circle's stroke is a ring: nothing of it lies in a window wholly
    // beyond its outer edge or wholly inside its inner one.
    bool Shows(const TDrawingCircle &c) const
    {
        if (!FWindow)
            return true;
        const double half = Half(c.LineWidth);
        const QPointF centre = c.Centre;
        const double dx = std::max({FWindow->left() - centre.x(), 0.0, centre.x() - FWindow->right()});
        const double dy = std::max({FWindow->top() - centre.y(), 0.0, centre.y() - FWindow->bottom()});
        const double farX =
            std::max(std::fabs(FWindow->left() - centre.x()), std::fabs(FWindow->right() - centre.x()));
        const double farY =
            std::max(std::fabs(FWindow->top() - centre.y()), std::fabs(FWindow->bottom() - centre.y()));
        return std::hypot(dx, dy) <= c.Radius + half && std::hypot(farX, farY) >= c.Radius - half;
    }

    // The segment clipped to the window grown by half the stroke
    // (Liang-Barsky): some of it is left.
    bool Shows(const TDrawingLine &l) const
    {
        if (!FWindow)
            return true;
        const double half = Half(l.LineWidth);
        const QRectF box = FWindow->adjusted(-half, -half, half, half);
        const QPointF d = l.To - l.From;
        double enter = 0, leave = 1;
        const auto edge = [&](double p, double q) {
            if (p == 0)
                return q >= 0;
            const double t = q / p;
            if (p < 0)
                enter = std::max(enter, t);
            else
                leave = std::min(leave, t);
            return enter <= leave;
        };
        return edge(-d.x(), l.From.x() - box.left()) && edge(d.x(), box.right() - l.From.x()) &&
               edge(-d.y(), l.From.y() - box.top()) && edge(d.y(), box.bottom() - l.From.y());
    }

    // A path shows nothing beyond its bounds grown by half its stroke.
    bool Shows(const TDrawingPath &p) const
    {
        if (!FWindow)
            return true;
        const double half = Half(p.LineWidth);
        return FWindow->intersects(BoundsOf(p.Outline).adjusted(-half, -half, half, half));
    }

    // A stroked rectangle shows nothing inside its hole.
    bool Shows(const TDrawingRect &r) const
    {
        if (!FWindow)
            return true;
        const double half = r.Filled ? 0 : Half(r.LineWidth);
        return FWindow->intersects(r.Rect.adjusted(-half, -half, half, half)) &&
               (r.Filled || !r.Rect.adjusted(half, half, -half, -half).contains(*FWindow));
    }

    // A text's box from its characters: none of the faces we print with has
    // a glyph wider than 1.2 em or reaching further than 1.2 em from the
    // middle of the capitals, and the font's pixel size is whole and at
    // least 1.
    bool Shows(const TDrawingText &t) const
    {
        if (!FWindow)
            return true;
        const double em = std::max(t.Height / CapHeightPerEm + 0.5 / FScale, 1 / FScale) * 1.2;
        const double width = em * double(t.Text.size());
        const double left = t.Centred ? t.At.x() - width / 2 : t.At.x();
        return FWindow->intersects(QRectF(left, t.At.y() - em, width, 2 * em));
    }

private:
    double Half(double width) const { return std::max(width, FMinLineWidth) / 2; }

    const QRectF *FWindow;
    double FScale;
    double FMinLineWidth;
};

// PaintDrawing, leaving out what puts no ink inside window (drawing mm;
// null: nothing is left out).
void PaintVisible(QPainter &painter, const TVectorDrawing &drawing, const QTransform &mmToDevice,
                  double minLineWidth, const QRectF *window)
{
    const auto pen = [minLineWidth](double width) { return Pen(std::max(width, minLineWidth)); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(mmToDevice, true);
    const double scale = std::sqrt(std::fabs(painter.worldTransform().determinant()));
    const TCulling culling(window, scale, minLineWidth);
    painter.setPen(Qt::NoPen);
    for (const TDrawingRect &r : drawing.Rects)
        if (r.Filled && culling.Shows(r)) {
            painter.setBrush(QColor::fromRgbF(float(r.Grey), float(r.Grey), float(r.Grey)));
            painter.drawRoundedRect(r.Rect, r.CornerRadius, r.CornerRadius);
        }
    painter.setBrush(Qt::NoBrush);
    for (const TDrawingCircle &c : drawing.Circles) {
        if (!culling.Shows(c))
            continue;
        painter.setPen(pen(c.LineWidth));
        painter.drawEllipse(c.Centre, c.Radius, c.Radius);
    }
    for (const TDrawingPath &p : drawing.Paths) {
        if (!culling.Shows(p))
            continue;
        painter.setPen(pen(p.LineWidth));
        painter.drawPath(PathOf(p.Outline));
    }
    double width = -1;
    for (const TDrawingLine &l : drawing.Lines) {
        if (!culling.Shows(l))
            continue;
        if (l.LineWidth != width) {
            width = l.LineWidth;
            painter.setPen(pen(width));
        }
        painter.drawLine(QLineF(l.From, l.To));
    }
    for (const TDrawingRect &r : drawing.Rects) {
        if (r.Filled || !culling.Shows(r))
            continue;
        painter.setPen(pen(r.LineWidth));
        painter.drawRoundedRect(r.Rect, r.CornerRadius, r.CornerRadius);
    }
    for (const TDrawingText &t : drawing.Texts)
        if (culling.Shows(t))
            PaintText(painter, t, scale);
    painter.restore();
}

} // namespace

void PaintDrawing(QPainter &painter, const TVectorDrawing &drawing, const QTransform &mmToDevice,
                  double minLineWidth)
{
    PaintVisible(painter, drawing, mmToDevice, minLineWidth, nullptr);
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
        // The clip in the source's mm, a device pixel wider on every side
        // than what the clip lets through.
        const double pixel = 1 / std::sqrt(std::fabs(painter.worldTransform().determinant()));
        const QRectF window = placed.Clip.translated(-placed.Offset).adjusted(-pixel, -pixel, pixel, pixel);
        PaintVisible(painter, *placed.Source, QTransform::fromTranslate(placed.Offset.x(), placed.Offset.y()),
                     0, &window);
        painter.restore();
    }
}
