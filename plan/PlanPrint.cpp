#include "plan/PlanPrint.h"

#include "plan/PlanExport.h"

#include <QPrinter>

TPageOptions PageOptionsOf(const QPrinter &printer, const TPageOptions &options)
{
    TPageOptions o = options;
    o.PageSize = printer.pageLayout().pageSize();
    return o;
}

void PrintComposition(const TComposition &composition, QPrinter &printer, const TPageProgress &progress)
{
    printer.setFullPage(false);
    printer.setPageLayout(composition.Layout);
    // The job is aborted while the painter is still active: ending it would send the pages.
    PaintComposition(printer, composition, [&](int done, int total) {
        if (!progress || progress(done, total))
            return true;
        printer.abort();
        return false;
    });
}
