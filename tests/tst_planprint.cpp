#include "app/PageTexts.h"
#include "plan/PlanPrint.h"
#include "platform/Exceptions.h"
#include "tests/CupsPdf.h"
#include "tests/PlanOracles.h"

#include <QDateTime>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <unistd.h>

// The print path (PrintComposition on a QPrinter) judged by poppler: through Qt's
// own PDF output, and through a real CUPS queue with the cups-pdf virtual
// printer, whose PDF is what a person's printer would receive.
//
// The CUPS queue is TRANCHEL_CUPS_QUEUE, "PDF" by default (tests/CupsPdf.h).
namespace {

TCuttingPlan Plan(double diameter)
{
    TPlanSettings settings;
    settings.Diameter = diameter;
    return TCuttingPlan(settings, 7, 0);
}

QString CupsQueue()
{
    return qEnvironmentVariable("TRANCHEL_CUPS_QUEUE", QStringLiteral("PDF"));
}

// The page of a one-page 150 mm plan on A4 measured at 254 dpi.
void CheckOnePage(const QString &pdf, const QString &pngBase)
{
    const TCuttingPlan plan = Plan(150);
    const TComposition composition = ComposedPages(plan, {});
    const QString info = QString::fromUtf8(planoracle::Output("pdfinfo", {pdf}).value_or(""));
    QVERIFY2(info.contains("Pages:           1\n"), qPrintable(info));
    // A4 in points, as Qt writes it (595 x 842) or as Ghostscript does (595.276 x 841.89).
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(info);
    QVERIFY2(size.hasMatch(), qPrintable(info));
    QVERIFY2(std::fabs(size.captured(1).toDouble() - 595.3) < 1 &&
                 std::fabs(size.captured(2).toDouble() - 841.9) < 1,
             qPrintable(info));
    const QImage page = planoracle::PdfPage(pdf, 1, pngBase);
    QVERIFY(!page.isNull());
    const double span = planoracle::CircleSpanPx(page, composition.Pages[0].Placed[0].Offset, 150);
    const int bar = planoracle::BarRunPx(page, composition.CalibrationBar);
    qInfo("150 mm circle: %.1f px across; calibration bar: %d px", span, bar);
    QVERIFY(std::fabs(span - 1500) <= 3);
    QVERIFY(std::abs(bar - 1000) <= 2);
}

} // namespace

class TestPlanPrint : public QObject {
    Q_OBJECT
private slots:
    // Qt's PDF output of the printer, whatever page layout it had before.
    void printerPdfOutput()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("print.pdf");
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A3));
            printer.setPageOrientation(QPageLayout::Landscape);
            printer.setFullPage(true);
            PrintComposition(ComposedPages(Plan(150), {}), printer);
        }
        CheckOnePage(pdf, dir.filePath("page"));
        QCOMPARE(planoracle::PdfScalingFault(pdf), QString());
    }

    // The paper comes from the printer, the rest from the options.
    void pageOptionsFromThePrinter()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A5));
        TPageOptions options;
        options.CircumferenceStrip = true;
        const TPageOptions o = PageOptionsOf(printer, options);
        QCOMPARE(o.PageSize.id(), QPageSize::A5);
        QVERIFY(o.CircumferenceStrip);
        QCOMPARE(o.Margin, options.Margin);
    }

    // Whatever paper the print dialog leaves on the printer: one that
    // refuses the plan gives the reason before anything is painted, and the
    // printer's output is never begun.
    void refusedPrinterPaper_data()
    {
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<QString>("reason");
        QTest::newRow("A8")
            << QSizeF(52, 74) << 150.0
            << "Ce papier (52 × 74 mm) est trop petit pour le gabarit et sa règle de 10 cm\u00A0: "
               "il en faut un d'au moins 132 × 75 mm, dans un sens ou dans l'autre.";
        QTest::newRow("56 x 56 mm")
            << QSizeF(56, 56) << 2000.0
            << "Ce papier (56 × 56 mm) est trop petit pour le gabarit et sa règle de 10 "
               "cm\u00A0: il en faut un d'au moins 132 × 75 mm, dans un sens ou dans "
               "l'autre.";
        QTest::newRow("2 m on 150 x 150 mm")
            << QSizeF(150, 150) << 2000.0
            << "Le gabarit demanderait 315 pages sur ce papier\u00A0: choisissez un papier plus grand.";
    }
    void refusedPrinterPaper()
    {
        QFETCH(QSizeF, paper);
        QFETCH(double, diameter);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("print.pdf");
        QString told;
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(paper, QPageSize::Millimeter));
            try {
                PrintComposition(ComposedPages(Plan(diameter), PageOptionsOf(printer, {})), printer);
            } catch (const Exception &e) {
                told = e.Message();
            }
        }
        QCOMPARE(told, reason);
        QVERIFY(!QFile::exists(pdf));
    }

    // A job on the cups-pdf queue, in the printer's native format.
    void cupsQueue()
    {
        const QString queue = CupsQueue();
        CUPSPDF_REQUIRE_QUEUE(queue);
        const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
        const QString title =
            QStringLiteral("tranchel-print-%1-%2").arg(getpid()).arg(QDateTime::currentMSecsSinceEpoch());
        {
            QPrinter printer(info, QPrinter::HighResolution);
            QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
            printer.setDocName(title);
            PrintComposition(ComposedPages(Plan(150), {}), printer);
        }
        const QString pdf = cupspdf::WaitForPdf(title + QStringLiteral("*.pdf"));
        QVERIFY2(!pdf.isEmpty(), qPrintable("no PDF for " + title + " in " + cupspdf::Folder()));
        QTemporaryDir dir;
        const auto removePdf = qScopeGuard([&] { QFile::remove(pdf); });
        CheckOnePage(pdf, dir.filePath("page"));
    }
};

QTEST_MAIN(TestPlanPrint)
#include "tst_planprint.moc"
