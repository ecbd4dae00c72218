#include "plan/PlanExport.h"

#include "formats/DxfWriter.h"
#include "formats/PdfPrintScaling.h"
#include "formats/SvgWriter.h"
#include "platform/Exceptions.h"
#include "platform/FileWriter.h"
#include "render/PlanPainter.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

void PaintComposition(QPagedPaintDevice &device, const TComposition &composition,
                      const TPrinterCorrection &correction, const TPageProgress &progress)
{
    // The painter's origin is the top-left corner of the device's paint
    // rectangle, in whole device pixels as the paint engines place it (its
    // millimetres are rounded on the way); the pages are laid out from the
    // paper's corner.
    const int dpi = device.logicalDpiX();
    const QPoint origin = device.pageLayout().paintRectPixels(dpi).topLeft();
    const double scale = dpi / 25.4;
    QTransform paperToDevice;
    paperToDevice.translate(-origin.x(), -origin.y());
    paperToDevice.scale(scale, scale);
    const QPointF centre = composition.Layout.fullRect(QPageLayout::Millimeter).center();
    paperToDevice.translate(centre.x(), centre.y());
    paperToDevice.scale(correction.Horizontal, correction.Vertical);
    paperToDevice.translate(-centre.x(), -centre.y());
    QPainter painter(&device);
    const int total = int(composition.Pages.size());
    for (int i = 0; i < total; ++i) {
        if (i > 0)
            device.newPage();
        PaintPage(painter, composition.Pages[size_t(i)], paperToDevice);
        if (progress && !progress(i + 1, total))
            throw EAbort();
    }
}

QByteArray PlanPdf(const TComposition &composition, const QString &title,
                   const TPrinterCorrection &correction, const TPageProgress &progress)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Tranchel"));
        pdf.setTitle(title);
        pdf.setPageLayout(composition.Layout);
        PaintComposition(pdf, composition, correction, progress);
    }
    return WithNoPrintScaling(bytes);
}

void ExportPlanPdf(const TComposition &composition, const QString &title, const QString &fileName,
                   const TPrinterCorrection &correction, const TPageProgress &progress)
{
    WriteWholeFile(fileName, PlanPdf(composition, title, correction, progress));
}

namespace {

// Every piece of the plan as one closed outline on the cuts' layer, grown
// by half the kerf; the plan's numbers with them unless it is a cut file.
TVectorDrawing PieceOutlines(const TCuttingPlan &plan, const TDrawingOptions &options)
{
    const TVectorDrawing drawing = plan.Drawing();
    const double grown = options.Kerf / 2;
    TVectorDrawing pieces;
    pieces.Bounds = drawing.Bounds.adjusted(-grown, -grown, grown, grown);
    pieces.Paths.reserve(plan.Pieces().size());
    for (const TPlanPiece &piece : plan.Pieces())
        pieces.Paths.push_back({Offset(piece.Outline, grown), CutWidth, TDrawingLayer::Cuts});
    if (!options.CutFile)
        for (const TDrawingText &text : drawing.Texts)
            if (text.Layer == TDrawingLayer::Numbers)
                pieces.Texts.push_back(text);
    return pieces;
}

} // namespace

TVectorDrawing ExportedDrawing(const TCuttingPlan &plan, const TDrawingOptions &options)
{
    if (options.Pieces)
        return PieceOutlines(plan, options);
    return options.CutFile ? CutLinesOf(plan.Drawing()) : plan.Drawing();
}

void ExportPlanSvg(const TCuttingPlan &plan, const TDrawingOptions &options, const QString &fileName)
{
    WriteSvgFile(fileName, ExportedDrawing(plan, options));
}

void ExportPlanDxf(const TCuttingPlan &plan, const TDrawingOptions &options, const QString &fileName)
{
    WriteDxfFile(fileName, ExportedDrawing(plan, options));
}
