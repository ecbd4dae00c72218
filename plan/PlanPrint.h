#pragma once

#include "plan/PageComposer.h"
#include "plan/PlanExport.h"
#include "plan/PrinterCorrection.h"

class QPrinter;

// The paper options as the printer stands: its page size, the given margin
// and strip choice.
TPageOptions PageOptionsOf(const QPrinter &printer, const TPageOptions &options);

// Prints the composed pages, which the paper did not refuse, on printer, a
// print preview's printer included: sets the composition's whole page
// layout (paper, orientation, margins) and its full-page mode off, then
// paints every page at true size. The printer should be in
// QPrinter::HighResolution mode. A printer writing a PDF file leaves one
// that asks to be printed at 100 % (WithNoPrintScaling); throws Exception
// when it cannot be read back or rewritten.
// The correction (the printer's, PrinterCorrections in app/) scales every
// page about the paper's centre. When progress stops it, the print job is
// aborted before the painter ends and EAbort is thrown (an engine that
// cannot abort, as Qt's PDF and CUPS engines, may still send the pages
// painted so far).
void PrintComposition(const TComposition &composition, QPrinter &printer,
                      const TPrinterCorrection &correction = {}, const TPageProgress &progress = {});
