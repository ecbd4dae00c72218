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

// The plan's pages as a vector PDF document.
QByteArray PlanPdf(const TCuttingPlan &plan, const TPageOptions &options, const QStringList &notes = {});

// Write the plan's pages (PDF) or the template alone at true size (SVG,
// DXF) whole or not at all; a failure throws Exception with the French
// message of WriteWholeFile and leaves any earlier file as it was.
void ExportPlanPdf(const TCuttingPlan &plan, const TPageOptions &options, const QString &fileName,
                   const QStringList &notes = {});
void ExportPlanSvg(const TCuttingPlan &plan, const QString &fileName);
void ExportPlanDxf(const TCuttingPlan &plan, const QString &fileName);
