#pragma once

#include "app/ExportFormat.h"
#include "plan/PlanSettings.h"
#include "plan/PrinterCorrection.h"

#include <QString>

// A stack's files, for the command line and the template dialog: with
// tiers and a template format, a PDF of the summary page and each tier's
// pages (TieredCompositions) under the correction, or one SVG or DXF per
// tier (TierFileName), each written whole or not at all; returns false,
// writing nothing, for a single cake or another format.
bool WriteTieredFile(const QString &fileName, TExportFormat format, const TTemplateSettings &settings,
                     const TPortionSize &portion, const TPrinterCorrection &correction = {});
