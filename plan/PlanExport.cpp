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

namespace {

// The transform from a page's mm to the device for a page in this layout,
// corrected about the paper's centre. The painter's origin is the top-left
// corner of the device's paint rectangle, in whole device pixels as the
// paint engines place it (its millimetres are rounded on the way); the
// pages are laid out from the paper's corner.
QTransform PaperToDevice(const QPagedPaintDevice &device, const QPageLayout &layout,
                         const TPrinterCorrection &correction)
{
    const int dpi = device.logicalDpiX();
    const QPoint origin = device.pageLayout().paintRectPixels(dpi).topLeft();
    const double scale = dpi / 25.4;
    const QPointF centre = layout.fullRect(QPageLayout::Millimeter).center();
    QTransform t;
    t.translate(-origin.x(), -origin.y());
    t.scale(scale, scale);
    t.translate(centre.x(), centre.y());
    t.scale(correction.Horizontal, correction.Vertical);
    t.translate(-centre.x(), -centre.y());
    return t;
}

} // namespace

void PaintCompositions(QPagedPaintDevice &device, std::span<const TComposition> parts,
                       const TPrinterCorrection &correction, const TPageProgress &progress)
{
    int total = 0;
    for (const TComposition &part : parts)
        total += int(part.Pages.size());
    QPainter painter(&device);
    int done = 0;
    for (size_t j = 0; j < parts.size(); ++j) {
        const TComposition &part = parts[j];
        QTransform paperToDevice;
        for (size_t i = 0; i < part.Pages.size(); ++i) {
            if (done > 0) {
                // A later composition's first page takes its layout.
                if (i == 0 && j > 0)
                    device.setPageLayout(part.Layout);
                device.newPage();
            }
            if (i == 0)
                paperToDevice = PaperToDevice(device, part.Layout, correction);
            PaintPage(painter, part.Pages[i], paperToDevice);
            ++done;
            if (progress && !progress(done, total))
                throw EAbort();
        }
    }
}

QByteArray CompositionsPdf(std::span<const TComposition> parts, const QString &title,
                           const TPrinterCorrection &correction, const TPageProgress &progress)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Tranchel"));
        pdf.setTitle(title);
        if (!parts.empty())
            pdf.setPageLayout(parts.front().Layout);
        PaintCompositions(pdf, parts, correction, progress);
    }
    return WithNoPrintScaling(bytes);
}

void ExportPlanPdf(const TComposition &composition, const QString &title, const QString &fileName,
                   const TPrinterCorrection &correction, const TPageProgress &progress)
{
    WriteWholeFile(fileName, CompositionsPdf({&composition, 1}, title, correction, progress));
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
