#include "plan/PlanPrint.h"

#include "plan/PlanExport.h"

#include <QPrinter>

TPageOptions PageOptionsOf(const QPrinter &printer, const TPageOptions &options)
{
    TPageOptions o = options;
    o.PageSize = printer.pageLayout().pageSize();
    return o;
}

void PrintPlan(const TCuttingPlan &plan, const TPageOptions &options, QPrinter &printer,
               const QStringList &notes)
{
    const TComposition composition = ComposePages(plan, options, notes);
    printer.setFullPage(false);
    printer.setPageLayout(composition.Layout);
    PaintComposition(printer, composition);
}
