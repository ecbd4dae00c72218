#include "app/TemplatePreview.h"

#include "platform/ErrorBox.h"
#include "render/PlanPainter.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr int Border = 6; // pixels of white around the drawing

} // namespace

TTemplatePreview::TTemplatePreview(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(160, 160);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TTemplatePreview::SetDrawing(const TVectorDrawing &drawing)
{
    FDrawing = drawing;
    update();
}

QSize TTemplatePreview::sizeHint() const
{
    return {320, 320};
}

void TTemplatePreview::paintEvent(QPaintEvent *)
{
    Guarded([this] {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const QRectF bounds = FDrawing.Bounds;
        if (bounds.isEmpty())
            return;
        const QRectF area = QRectF(rect()).adjusted(Border, Border, -Border, -Border);
        const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
        QTransform mmToPixels;
        mmToPixels.translate(area.center().x(), area.center().y());
        mmToPixels.scale(scale, scale);
        mmToPixels.translate(-bounds.center().x(), -bounds.center().y());
        // Strokes thinner than a pixel would fade away on the screen.
        PaintDrawing(painter, FDrawing, mmToPixels, 1 / scale);
    });
}
