#pragma once

#include "plan/CuttingPlan.h"
#include "plan/PageComposer.h"
#include "plan/PrinterCorrection.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <span>

class QPagedPaintDevice;

// Told after each page: the pages done and the pages in all; answers
// whether to go on. Called on the painting thread, between pages.
using TPageProgress = std::function<bool(int done, int total)>;

// Paints compositions one after the other on a paged device (PDF writer or
// printer) whose page layout is already the first one's: page after page,
// each in its own composition's layout and at true size whatever margins
// the device ended up with, scaled by the correction about the paper's
// centre. progress counts the pages of all; when it answers false, painting
// stops and EAbort is thrown; the device then holds the pages painted so
// far, for the caller to throw away.
void PaintCompositions(QPagedPaintDevice &device, std::span<const TComposition> parts,
                       const TPrinterCorrection &correction = {}, const TPageProgress &progress = {});

// The compositions' pages, which the paper did not refuse, as one vector PDF
// document with the given title that asks to be printed at 100 %
// (WithNoPrintScaling); EAbort when progress stops it.
QByteArray CompositionsPdf(std::span<const TComposition> parts, const QString &title,
                           const TPrinterCorrection &correction = {}, const TPageProgress &progress = {});

// Write the composed pages (PDF, as CompositionsPdf) or the template alone at true
// size (SVG, DXF) whole or not at all; a failure throws Exception with the
// French message of WriteWholeFile and leaves any earlier file as it was.
// A PDF export stopped by progress throws EAbort before any file is touched.
void ExportPlanPdf(const TComposition &composition, const QString &title, const QString &fileName,
                   const TPrinterCorrection &correction = {}, const TPageProgress &progress = {});
void ExportPlanSvg(const TCuttingPlan &plan, const TDrawingOptions &options, const QString &fileName);
void ExportPlanDxf(const TCuttingPlan &plan, const TDrawingOptions &options, const QString &fileName);

// The template as the SVG and DXF files draw it: the plan's drawing, or its
// cut lines alone for a cut file (CutLinesOf), or with Pieces each piece as
// one closed outline grown by half the kerf (and the numbers, but in a cut
// file).
TVectorDrawing ExportedDrawing(const TCuttingPlan &plan, const TDrawingOptions &options);
