#pragma once

#include "plan/CalibrationPage.h"
#include "plan/PrinterCorrection.h"

#include <QString>

// The words of printer calibration in the interface's language.

// The calibration page's words; printer names the queue the page is
// printed on (empty for a PDF file), correction the correction in force.
TCalibrationTexts CalibrationTexts(const QString &printer, const TPrinterCorrection &correction);

// The calibration page on the paper, the margins those of a template's
// pages. Throws Exception with PageRefusalText when the paper is too small.
TCalibrationPage ComposedCalibrationPage(const QPageSize &paper, const QString &printer,
                                         const TPrinterCorrection &correction);

// "Correction de l'imprimante : 97,0 % × 98,5 %", or that there is none:
// the printer's own scale across and down the paper, which the correction
// undoes, as the lengths of the 100 mm rulers it printed without one (a
// ruler measured at 97.0 mm gives 97,0 %, the factor applied being 103,1 %).
QString CorrectionText(const TPrinterCorrection &correction);

// Why measured rulers are refused.
QString CorrectionRefusalText(const TCorrectionRefusal &refusal);

// The title of the calibration page's PDF document.
QString CalibrationTitle();
