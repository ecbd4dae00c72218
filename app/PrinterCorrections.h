#pragma once

#include "plan/PrinterCorrection.h"

#include <QString>

// The correction of each printer, kept in the preferences file
// (PrefsFilePath) by the printer's queue name: section "PrinterCorrections",
// key the queue's name, value "<horizontal>x<vertical>" factors ("1.0309x1.0152").

// The printer's correction; none when the file, the key or a readable value
// within [MinCorrection, MaxCorrection] is missing. Never fails.
TPrinterCorrection LoadPrinterCorrection(const QString &prefsFile, const QString &printer);

// Keeps the correction (none removes its effect: "1x1"), creating the
// file's folder when missing. Raises EIniFileException when the file cannot
// be written or the name cannot be a key, the file then unchanged.
void SavePrinterCorrection(const QString &prefsFile, const QString &printer,
                           const TPrinterCorrection &correction);
