#include "plan/PlanPrint.h"

#include "formats/PdfPrintScaling.h"
#include "plan/PlanExport.h"
#include "platform/Exceptions.h"
#include "platform/FileReader.h"
#include "platform/FileWriter.h"

#include <QCoreApplication>
#include <QPrinter>

namespace {

// The largest PDF file the printer's output is read back from, bytes: far
// above the largest template's pages.
constexpr qint64 MaxPrintedPdf = qint64(1) << 30;

// Qt's PDF output of the printer, once written, made to ask for printing at
// 100 % like every PDF of ours.
void AskNoPrintScaling(const QString &fileName)
{
    QByteArray bytes;
    const TReadResult read = ReadFileBounded(fileName, MaxPrintedPdf, bytes);
    if (!read.Ok())
        throw Exception(
            QCoreApplication::translate("PlanPrint", "Impossible de relire «\u00a0%1\u00a0»\u00a0: %2.")
                .arg(fileName, read.Cause()));
    WriteWholeFile(fileName, WithNoPrintScaling(bytes));
}

} // namespace

TPageOptions PageOptionsOf(const QPrinter &printer, const TPageOptions &options)
{
    TPageOptions o = options;
    o.PageSize = printer.pageLayout().pageSize();
    return o;
}

void PrintCompositions(std::span<const TComposition> parts, QPrinter &printer,
                       const TPrinterCorrection &correction, const TPageProgress &progress)
{
    printer.setFullPage(false);
    if (!parts.empty())
        printer.setPageLayout(parts.front().Layout);
    // The job is aborted while the painter is still active: ending it would send the pages.
    PaintCompositions(printer, parts, correction, [&](int done, int total) {
        if (!progress || progress(done, total))
            return true;
        printer.abort();
        return false;
    });
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        AskNoPrintScaling(printer.outputFileName());
}
