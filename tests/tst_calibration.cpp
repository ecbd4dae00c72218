// Printer calibration proven on real CUPS queues: queues of the cups-pdf
// virtual printer that fit every page into a printable area smaller than
// the paper, as many printers and print dialogs do, print the calibration
// page shrunk; the lengths measured on their output, typed into the
// calibration dialog, give each queue its own correction, under which the
// page prints at true size.
//
// The queues are TRANCHEL_CUPS_FIT_QUEUES (space-separated), which
// scripts/with-cups sets up as root (tests/CupsPdf.h).
#include "app/CalibrationDialog.h"
#include "app/CalibrationTexts.h"
#include "app/PrinterCorrections.h"
#include "tests/CupsPdf.h"
#include "tests/PlanOracles.h"

#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <map>

namespace {

QStringList FitQueues()
{
    return qEnvironmentVariable("TRANCHEL_CUPS_FIT_QUEUES", QStringLiteral("PDF-fit6 PDF-fit18"))
        .split(u' ', Qt::SkipEmptyParts);
}

// The scale at which a queue that fits pages into its printable area
// prints a page of its default paper: the smaller of the printable area's
// width and height over the paper's.
double FitScale(const QString &queue)
{
    const QPrinter printer(QPrinterInfo::printerInfo(queue), QPrinter::HighResolution);
    const QPageLayout layout = printer.pageLayout();
    const QSizeF paper = layout.fullRect().size(); // in the units of the margins
    const QMarginsF m = layout.minimumMargins();
    return std::min((paper.width() - m.left() - m.right()) / paper.width(),
                    (paper.height() - m.top() - m.bottom()) / paper.height());
}

// Prints the calibration page on the queue under its correction in prefs,
// and measures the two 100 mm rulers of what cups-pdf wrote, mm; the page
// should come out scaled by about guess.
std::pair<double, double> PrintAndMeasure(const QString &queue, const QString &prefs, double guess,
                                          const QString &pngBase)
{
    const QStringList known = cupspdf::Jobs(QStringLiteral("*.pdf"));
    PrintCalibrationPage(queue, prefs);
    const QString pdf = cupspdf::WaitForPdf(QStringLiteral("*.pdf"), known);
    if (pdf.isEmpty())
        return {-1, -1};
    const auto removePdf = qScopeGuard([&] { QFile::remove(pdf); });
    const QImage image = planoracle::PdfPage(pdf, 1, pngBase);
    const QPrinter printer(QPrinterInfo::printerInfo(queue), QPrinter::HighResolution);
    const TCalibrationPage page = ComposedCalibrationPage(printer.pageLayout().pageSize(), queue, {});
    return planoracle::CalibrationRulers(image, 10, page.HorizontalRuler, page.VerticalRuler,
                                         page.Composition.Layout.fullRect(QPageLayout::Millimeter).center(),
                                         guess);
}

// Types the lengths into the dialog, mm, and saves them as the queue's correction.
void EnterLengths(TCalibrationDialog &dialog, const QString &queue, double horizontal, double vertical)
{
    dialog.SetPrinter(queue);
    QCOMPARE(dialog.Printer(), queue);
    dialog.findChild<QLineEdit *>("horizontal")->setText(QString::number(horizontal, 'f', 2));
    dialog.findChild<QLineEdit *>("vertical")->setText(QString::number(vertical, 'f', 2));
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Enregistrer la correction"))
            b->click();
}

} // namespace

class TestCalibration : public QObject {
    Q_OBJECT
private slots:
    // Each queue prints the page shrunk as its printable area says; the
    // lengths measured give it a correction of its own, kept by its name,
    // under which both rulers measure 100 ± 0.1 mm on its output.
    void correctionPerQueue()
    {
        const QStringList queues = FitQueues();
        QCOMPARE(queues.size(), 2);
        for (const QString &queue : queues)
            CUPSPDF_REQUIRE_QUEUE(queue);
        QTemporaryDir dir;
        const QString prefs = dir.filePath("prefs/tranchel.ini");
        TCalibrationDialog dialog(prefs);
        std::map<QString, std::pair<double, double>> measured;
        for (const QString &queue : queues) {
            const double fit = FitScale(queue);
            const auto [h, v] = PrintAndMeasure(queue, prefs, fit, dir.filePath(queue + "-before"));
            qInfo("%s fits the page to %.3f %%: rulers %.3f x %.3f mm", qPrintable(queue), fit * 100, h, v);
            QVERIFY2(std::fabs(h - 100 * fit) <= 0.1 && std::fabs(v - 100 * fit) <= 0.1,
                     qPrintable(QStringLiteral("%1: %2 x %3 mm").arg(queue).arg(h).arg(v)));
            EnterLengths(dialog, queue, h, v);
            QVERIFY2(dialog.Message().startsWith("Correction enregistrée"), qPrintable(dialog.Message()));
            measured[queue] = {h, v};
        }
        QVERIFY(LoadPrinterCorrection(prefs, queues[0]) != LoadPrinterCorrection(prefs, queues[1]));
        for (const QString &queue : queues) {
            const TPrinterCorrection c = LoadPrinterCorrection(prefs, queue);
            QVERIFY(std::fabs(c.Horizontal - 100 / measured[queue].first) < 1e-3);
            QVERIFY(std::fabs(c.Vertical - 100 / measured[queue].second) < 1e-3);
            const auto [h, v] = PrintAndMeasure(queue, prefs, 1, dir.filePath(queue + "-after"));
            qInfo("%s under %s: rulers %.3f x %.3f mm", qPrintable(queue), qPrintable(CorrectionText(c)), h,
                  v);
            QVERIFY2(std::fabs(h - 100) <= 0.1 && std::fabs(v - 100) <= 0.1,
                     qPrintable(QStringLiteral("%1: %2 x %3 mm").arg(queue).arg(h).arg(v)));
        }
    }
};

QTEST_MAIN(TestCalibration)
#include "tst_calibration.moc"
