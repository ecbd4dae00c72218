#pragma once

#include "plan/CuttingPlan.h"
#include "plan/PageComposer.h"
#include "plan/PrinterCorrection.h"

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;

// Paints the composed pages on a paged device (PDF writer or printer) whose
// page layout is already the composition's: page after page, each at true
// size whatever margins the device ended up with, scaled by the correction
// about the paper's centre.
void PaintComposition(QPagedPaintDevice &device, const TComposition &composition,
                      const TPrinterCorrection &correction = {});

// The composed pages, which the paper did not refuse, as a vector PDF
// document with the given title that asks to be printed at 100 %
// (WithNoPrintScaling).
QByteArray PlanPdf(const TComposition &composition, const QString &title,
                   const TPrinterCorrection &correction = {});

// Write the composed pages (PDF, as PlanPdf) or the template alone at true
// size (SVG, DXF) whole or not at all; a failure throws Exception with the
// French message of WriteWholeFile and leaves any earlier file as it was.
void ExportPlanPdf(const TComposition &composition, const QString &title, const QString &fileName,
                   const TPrinterCorrection &correction = {});
void ExportPlanSvg(const TCuttingPlan &plan, const TDrawingOptions &options, const QString &fileName);
void ExportPlanDxf(const TCuttingPlan &plan, const TDrawingOptions &options, const QString &fileName);

// The template as the SVG and DXF files draw it: the plan's drawing, or its
// cut lines alone for a cut file (CutLinesOf).
TVectorDrawing ExportedDrawing(const TCuttingPlan &plan, const TDrawingOptions &options);
