#include "plan/PlanPrint.h"

#include "plan/PlanExport.h"

#include <QPrinter>

TPageOptions PageOptionsOf(const QPrinter &printer, const TPageOptions &options)
{
    TPageOptions o = options;
    o.PageSize = printer.pageLayout().pageSize();
    return o;
}

void PrintComposition(const TComposition &composition, QPrinter &printer)
{
    printer.setFullPage(false);
    printer.setPageLayout(composition.Layout);
    PaintComposition(printer, composition);
}
