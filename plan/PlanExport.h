#pragma once

#include "plan/CuttingPlan.h"
#include "plan/PageComposer.h"

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;

// Paints the composed pages on a paged device (PDF writer or printer) whose
// page layout is already the composition's: page after page, each at true
// size whatever margins the device ended up with.
void PaintComposition(QPagedPaintDevice &device, const TComposition &composition);

// The composed pages, which the paper did not refuse, as a vector PDF
// document with the given title.
QByteArray PlanPdf(const TComposition &composition, const QString &title);

// Write the composed pages (PDF, as PlanPdf) or the template alone at true
// size (SVG, DXF) whole or not at all; a failure throws Exception with the
// French message of WriteWholeFile and leaves any earlier file as it was.
void ExportPlanPdf(const TComposition &composition, const QString &title, const QString &fileName);
void ExportPlanSvg(const TCuttingPlan &plan, const QString &fileName);
void ExportPlanDxf(const TCuttingPlan &plan, const QString &fileName);
