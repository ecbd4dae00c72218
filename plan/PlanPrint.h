#pragma once

#include "plan/PageComposer.h"
#include "plan/PlanExport.h"
#include "plan/PrinterCorrection.h"

class QPrinter;

// The paper options as the printer stands: its page size, the given margin
// and strip choice.
TPageOptions PageOptionsOf(const QPrinter &printer, const TPageOptions &options);

// Prints compositions, which the paper did not refuse, on printer, a print
// preview's printer included, one after the other (a tiered cake's summary
// and tiers): sets the first one's whole page layout (paper, orientation,
// margins) and full-page mode off, then paints every page at true size in
// its own composition's layout. The printer should be in
// QPrinter::HighResolution mode. A printer writing a PDF file leaves one
// that asks to be printed at 100 % (WithNoPrintScaling); throws Exception
// when it cannot be read back or rewritten.
// The correction (the printer's, PrinterCorrections in app/) scales every
// page about the paper's centre. When progress stops it, the print job is
// aborted before the painter ends and EAbort is thrown (an engine that
// cannot abort, as Qt's PDF and CUPS engines, may still send the pages
// painted so far).
void PrintCompositions(std::span<const TComposition> parts, QPrinter &printer,
                       const TPrinterCorrection &correction = {}, const TPageProgress &progress = {});
inline void PrintComposition(const TComposition &composition, QPrinter &printer,
                             const TPrinterCorrection &correction = {}, const TPageProgress &progress = {})
{
    PrintCompositions({&composition, 1}, printer, correction, progress);
}

