#include "app/PageTexts.h"
#include "plan/PlanExport.h"
#include "platform/Exceptions.h"
#include "tests/PlanOracles.h"
#include "tests/ReadOnlyFolder.h"
#include "tests/TestFiles.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <numbers>
#include <unistd.h>

// poppler judges the PDF pages: pdfinfo reads their size, pdftotext their
// words, pdftoppm draws them at 254 dots per inch, 10 pixels per mm.
namespace {

constexpr double PxPerMm = 10;

TCuttingPlan Plan(double diameter, int parts, TLengthUnit unit = TLengthUnit::Centimetre)
{
    TPlanSettings settings;
    settings.Diameter = diameter;
    settings.Unit = unit;
    return TCuttingPlan(settings, parts, 0);
}

TPageOptions Paper(QPageSize::PageSizeId id, bool strip = false)
{
    TPageOptions options;
    options.PageSize = QPageSize(id);
    options.CircumferenceStrip = strip;
    return options;
}

// A PDF written through the export path, in a folder that lives as long as
// the object.
struct TPdfFile {
    QTemporaryDir Dir;
    QString Path;
    TPdfFile(const TCuttingPlan &plan, const TPageOptions &options) : Path(Dir.filePath("plan.pdf"))
    {
        ExportPlanPdf(ComposedPages(plan, options), PdfTitle(), Path);
    }
    QString Info() const { return QString::fromUtf8(planoracle::Output("pdfinfo", {Path}).value_or("")); }
    QString Text(int page) const
    {
        const QString p = QString::number(page);
        return QString::fromUtf8(planoracle::Output("pdftotext", {"-f", p, "-l", p, Path, "-"}).value_or(""))
            .simplified();
    }
    QImage Page(int page) const { return planoracle::PdfPage(Path, page, Dir.filePath("page")); }
};

// A 40 cm ring plan of wedding portions (5 x 2.5 cm).
TCuttingPlan WeddingRings40()
{
    TPlanSettings settings;
    settings.Diameter = 400;
    settings.Layout = TPlanLayout::Rings;
    settings.RingWidth = 50;
    settings.PortionWidth = 25;
    return TCuttingPlan(settings, 8, 0);
}

int Px(double mm)
{
    return int(std::lround(mm * PxPerMm));
}

// The height of a word's box as pdftotext -bbox gives it, points; -1 when
// the page has no such word.
double WordHeight(const QString &pdf, int page, const QString &word)
{
    const QString p = QString::number(page);
    const QString xml = QString::fromUtf8(
        planoracle::Output("pdftotext", {"-bbox", "-f", p, "-l", p, pdf, "-"}).value_or(""));
    const QRegularExpression box(QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">") +
                                 QRegularExpression::escape(word.toHtmlEscaped()) +
                                 QStringLiteral("</word>"));
    const QRegularExpressionMatch m = box.match(xml);
    return m.hasMatch() ? m.captured(2).toDouble() - m.captured(1).toDouble() : -1;
}

// Where the first tile page shows its overlap bands, page mm: the grey
// rectangles of the template placed on it, within the tile.
QList<QRectF> VisibleBands(const TComposition &composition)
{
    QList<QRectF> bands;
    const TPlacedDrawing &tile = composition.Pages[0].Placed[0];
    for (const TDrawingRect &r : tile.Source->Rects)
        if (r.Filled && r.Grey == OverlapGrey) {
            const QRectF onPage = r.Rect.translated(tile.Offset) & tile.Clip;
            if (!onPage.isEmpty())
                bands << onPage;
        }
    return bands;
}

// Of the pixels without ink on a grid of 2 mm steps inside rect, the share
// whose grey level lies within 10 of level.
double PaperShareAtGrey(const QImage &page, const QRectF &rect, int level)
{
    int at = 0, paper = 0;
    for (double y = rect.top() + 1; y < rect.bottom() - 1; y += 2)
        for (double x = rect.left() + 1; x < rect.right() - 1; x += 2) {
            if (planoracle::Ink(page, Px(x), Px(y)))
                continue;
            ++paper;
            at += std::abs(qGray(page.pixel(Px(x), Px(y))) - level) <= 10;
        }
    return paper ? double(at) / paper : 0;
}

} // namespace

class TestPlanPdf : public QObject {
    Q_OBJECT
private slots:
    void onePage_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("size");
        QTest::newRow("150 mm on A4")
            << 150.0 << int(QPageSize::A4) << int(TLengthUnit::Centimetre) << "595 x 842 pts (A4)";
        QTest::newRow("240 mm on A3")
            << 240.0 << int(QPageSize::A3) << int(TLengthUnit::Centimetre) << "842 x 1191 pts (A3)";
        QTest::newRow("150 mm on Letter, inches")
            << 150.0 << int(QPageSize::Letter) << int(TLengthUnit::Inch) << "612 x 792 pts (letter)";
    }
    void onePage()
    {
        QFETCH(double, diameter);
        QFETCH(int, paper);
        QFETCH(int, unit);
        QFETCH(QString, size);
        const TCuttingPlan plan = Plan(diameter, 7, TLengthUnit(unit));
        const TPageOptions options = Paper(QPageSize::PageSizeId(paper));
        const TComposition composition = ComposedPages(plan, options);
        QCOMPARE(int(composition.Pages.size()), 1);
        const TPdfFile pdf(plan, options);
        const QString info = pdf.Info();
        QVERIFY2(info.contains("Pages:           1\n"), qPrintable(info));
        QVERIFY2(info.contains("Page size:       " + size), qPrintable(info));
        QVERIFY(pdf.Text(1).contains(
            "Ce trait doit mesurer 10 cm. Imprimez à 100 % (taille réelle), sans ajustement à la page."));

        const QImage page = pdf.Page(1);
        QVERIFY(!page.isNull());
        // The circle across its centre, up and down: no cut lies there.
        const double span = planoracle::CircleSpanPx(page, composition.Pages[0].Placed[0].Offset, diameter);
        qInfo("%g mm circle: %.1f px across", diameter, span);
        QVERIFY(std::fabs(span - diameter * PxPerMm) <= 3);
        // The 10 cm bar along its middle, and the 4-inch bar above it.
        const QRectF bar = composition.CalibrationBar;
        const int barRun = planoracle::BarRunPx(page, bar);
        qInfo("calibration bar: %d px", barRun);
        QVERIFY(std::abs(barRun - 1000) <= 2);
        if (TLengthUnit(unit) == TLengthUnit::Inch) {
            const int inchRun =
                planoracle::LongestRun(page, Px(bar.left() - 5), Px(bar.center().y() - 9), 1, 0, Px(110));
            qInfo("4-inch bar: %d px", inchRun);
            QVERIFY(std::abs(inchRun - 1016) <= 2);
        }
    }

    // Every document asks viewers and printers not to scale its pages, and
    // stays valid for qpdf and poppler.
    void asksForNoScaling_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<bool>("strip");
        QTest::newRow("one page") << 150.0 << false;
        QTest::newRow("tiles and strip") << 300.0 << true;
        QTest::newRow("2 m") << 2000.0 << false;
    }
    void asksForNoScaling()
    {
        QFETCH(double, diameter);
        QFETCH(bool, strip);
        const TPdfFile pdf(Plan(diameter, 7), Paper(QPageSize::A4, strip));
        QCOMPARE(planoracle::PdfScalingFault(pdf.Path), QString());
    }

    // A tiled template's first page: the joining guide at its full height
    // (its words as tall as the neighbours' labels, which are never
    // narrowed: 2.2 mm capitals), the labels of the pages it overlaps, and
    // its overlap bands light grey where the template leaves them white.
    void overlapBandsAndGuide_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("paper");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("300 mm on A4, 2 x 2") << 300.0 << int(QPageSize::A4) << QStringList{"1↔2", "1↔3"};
        QTest::newRow("300 mm on A5") << 300.0 << int(QPageSize::A5) << QStringList{"1↔2", "1↔4"};
        QTest::newRow("300 mm on Letter") << 300.0 << int(QPageSize::Letter) << QStringList{"1↔2", "1↔3"};
        QTest::newRow("600 mm on A3") << 600.0 << int(QPageSize::A3) << QStringList{"1↔2", "1↔4"};
        QTest::newRow("2 m on A4") << 2000.0 << int(QPageSize::A4) << QStringList{"1↔2"};
    }
    void overlapBandsAndGuide()
    {
        QFETCH(double, diameter);
        QFETCH(int, paper);
        QFETCH(QStringList, labels);
        const TCuttingPlan plan = Plan(diameter, 8);
        const TPageOptions options = Paper(QPageSize::PageSizeId(paper));
        const TComposition composition = ComposedPages(plan, options);
        QVERIFY(composition.TemplatePages > 1);
        const TPdfFile pdf(plan, options);
        const QString text = pdf.Text(1);
        QVERIFY2(text.contains("Superposez les bandes grises, croix sur croix (2↔3 : pages 2 et 3)."),
                 qPrintable(text));
        for (const QString &label : labels)
            QVERIFY2(text.contains(label), qPrintable(label + " not in: " + text));
        const double label = WordHeight(pdf.Path, 1, labels.first());
        const double guide = WordHeight(pdf.Path, 1, "Superposez");
        qInfo("guide %.2f pt high, label %.2f pt: capitals of %.2f mm", guide, label, 2.2 * guide / label);
        QVERIFY(label > 0 && guide > 0);
        QVERIFY(2.2 * guide / label >= 2.0);

        const QList<QRectF> bands = VisibleBands(composition);
        QVERIFY(!bands.isEmpty());
        const QImage page = pdf.Page(1);
        QVERIFY(!page.isNull());
        const int grey = int(std::lround(OverlapGrey * 255));
        for (const QRectF &band : bands) {
            const double share = PaperShareAtGrey(page, band, grey);
            // Only the soft edges of strokes lie between ink and the grey.
            QVERIFY2(share > 0.98, qPrintable(QStringLiteral("%1 of the band grey").arg(share)));
        }
        // The tile's middle, away from the bands: white paper.
        const QRectF tile = composition.Pages[0].Placed[0].Clip;
        const QRectF middle(tile.center() - QPointF(15, 15), QSizeF(30, 30));
        QVERIFY(PaperShareAtGrey(page, middle, grey) < 0.02);
    }

    // 300 mm on A4: 190 x 252 mm for the template on a portrait page (header
    // and ruler taken), 277 x 165 on a landscape one; either needs 2 x 2
    // tiles with 10 mm overlaps, and portrait wins the tie; the notice
    // (legend, cutting order, assembly and page map) takes a fifth page.
    void tiles()
    {
        const TCuttingPlan plan = Plan(300, 7);
        const TPageOptions options = Paper(QPageSize::A4);
        const TComposition composition = ComposedPages(plan, options);
        QCOMPARE(composition.Rows, 2);
        QCOMPARE(composition.Columns, 2);
        QCOMPARE(composition.Layout.orientation(), QPageLayout::Portrait);
        const TPdfFile pdf(plan, options);
        QVERIFY(pdf.Info().contains("Pages:           5\n"));
        // Every point of the circle seen on a tile lies where the one
        // circle, placed by that tile's offset, puts it; every point shows
        // on at least one tile, those in the overlaps on two or four.
        std::vector<int> seen(360);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(pdf.Text(i + 1).contains(
                QString("Page %1/5 — ligne %2, colonne %3").arg(i + 1).arg(i / 2 + 1).arg(i % 2 + 1)));
            const QImage page = pdf.Page(i + 1);
            QVERIFY(!page.isNull());
            const TPlacedDrawing &tile = composition.Pages[size_t(i)].Placed[0];
            const QRectF inside = tile.Clip.adjusted(1, 1, -1, -1);
            for (int degree = 0; degree < 360; ++degree) {
                const double a = degree * std::numbers::pi / 180;
                const QPointF at = tile.Offset + QPointF(150 * std::cos(a), -150 * std::sin(a));
                if (!inside.contains(at))
                    continue;
                ++seen[size_t(degree)];
                QVERIFY2(planoracle::Ink(page, Px(at.x()), Px(at.y())),
                         qPrintable(QString("page %1, %2°").arg(i + 1).arg(degree)));
            }
        }
        for (int degree = 0; degree < 360; ++degree)
            QVERIFY2(seen[size_t(degree)] >= 1, qPrintable(QString::number(degree)));
        QCOMPARE(pdf.Text(2).contains("Page 2/5 — ligne 1, colonne 2"), true);
        QVERIFY(pdf.Text(5).contains("Page 5/5 — mode d'emploi"));
    }

    // The strip: π x 150 mm long in pieces as wide as the page's inside,
    // a mark at every cut.
    void circumferenceStrip()
    {
        const TCuttingPlan plan = Plan(150, 7);
        const TPageOptions options = Paper(QPageSize::A4, true);
        const TComposition composition = ComposedPages(plan, options);
        QCOMPARE(int(composition.Pages.size()), 2);
        const TPdfFile pdf(plan, options);
        QVERIFY(pdf.Info().contains("Pages:           2\n"));
        QVERIFY(pdf.Text(2).contains("bande de circonférence"));
        const QImage page = pdf.Page(2);
        const std::vector<TPlacedDrawing> &pieces = composition.Pages[1].Placed;
        QCOMPARE(int(pieces.size()), 3);
        const double length = std::numbers::pi * 150;
        for (const TPlacedDrawing &piece : pieces)
            for (int k = 0; k <= 7; ++k) {
                const QPointF at = piece.Offset + QPointF(length * k / 7, 3);
                if (piece.Clip.adjusted(0.5, 0, -0.5, 0).contains(at))
                    QVERIFY2(planoracle::Ink(page, Px(at.x()), Px(at.y())), qPrintable(QString::number(k)));
            }
    }

    // A 40 cm ring plan of wedding portions on A4 tiles: on the tile that
    // holds the centre, a line of pixels 1 mm beside it crosses the centre
    // mark's stroke, then every ring circle and the outline at their radii.
    void ringPlanAtTrueSize()
    {
        const TCuttingPlan plan = WeddingRings40();
        const TPageOptions options = Paper(QPageSize::A4);
        const TComposition composition = ComposedPages(plan, options);
        const TPdfFile pdf(plan, options);
        QVERIFY(pdf.Text(1).contains("100 parts en anneaux"));
        std::vector<double> radii;
        for (const TPlanRing &ring : plan.Rings())
            radii.push_back(ring.Outer);
        const double reach = radii.front() + 5;
        for (int i = 0; i < composition.TemplatePages; ++i) {
            const TPlacedDrawing &tile = composition.Pages[size_t(i)].Placed[0];
            const double x = tile.Offset.x() + 1;
            for (int dir : {1, -1}) {
                const double from = tile.Offset.y() - dir * 3, to = tile.Offset.y() + dir * reach;
                if (!tile.Clip.contains(QPointF(x, from)) || !tile.Clip.contains(QPointF(x, to)))
                    continue;
                const QImage page = pdf.Page(i + 1);
                QVERIFY(!page.isNull());
                const auto runs = planoracle::InkRuns(page, Px(x), Px(from), 0, dir, Px(reach + 3));
                const auto middleNear = [&](double mm) {
                    for (const auto &[first, last] : runs) {
                        const double middle = (first + last) / 2.0 / PxPerMm;
                        if (std::fabs(middle - mm) < 1.5)
                            return middle;
                    }
                    return -1000.0;
                };
                const double centre = middleNear(3);
                for (double r : radii) {
                    const double measured = middleNear(3 + r) - centre;
                    qInfo("page %d: circle of radius %g mm measured %.2f mm", i + 1, r, measured);
                    QVERIFY(std::fabs(measured - std::sqrt(r * r - 1)) <= 0.3);
                }
                return;
            }
        }
        QFAIL("no tile holds the centre and a whole radius");
    }

    // The notice of a 40 cm ring plan in wedding portions, read by poppler
    // on its own page after the tiles: the heading, every ring's distance
    // from the edge and its count, the cutting order ending with the core,
    // and how to join the pages.
    void ringPlanExplained()
    {
        const TCuttingPlan plan = WeddingRings40();
        const TPageOptions options = Paper(QPageSize::A4);
        const TComposition composition = ComposedPages(plan, options);
        QCOMPARE(composition.NoticePages, 1);
        const TPdfFile pdf(plan, options);
        const int last = int(composition.Pages.size());
        QVERIFY(pdf.Text(1).contains(QString("Légende, ordre de coupe et assemblage : page %1.").arg(last)));
        const QString text = pdf.Text(last);
        QStringList expected{
            QString("Page %1/%1 — mode d'emploi").arg(last),
            QString("Gâteau rond de 40 cm, %1 parts, portion mariage 5 × 2,5 cm").arg(plan.Parts()),
            "Ordre de coupe :"};
        const std::vector<TPlanRing> &rings = plan.Rings();
        QCOMPARE(int(rings.size()), 4);
        for (size_t j = 0; j < rings.size(); ++j) {
            const TPlanRing &r = rings[j];
            const QString from = QString::number((200 - r.Outer) / 10),
                          to = QString::number((200 - r.Inner) / 10);
            if (r.IsCore()) {
                expected << QString("Centre : à partir de %1 cm du bord, %2 parts").arg(from).arg(r.Pieces)
                         << QString("%1. Coupez le centre en dernier, part par part.").arg(j + 1);
                continue;
            }
            expected << QString("Anneau %1 : de %2 à %3 cm du bord, %4 parts")
                            .arg(j + 1)
                            .arg(from, to)
                            .arg(r.Pieces)
                     << QString("%1. Coupez le cercle de l'anneau %1, puis ses parts.").arg(j + 1);
        }
        expected
            << "Assemblage des pages"
            << "Superposez les bandes grises de deux pages voisines, croix sur croix (2↔3 : pages 2 et 3).";
        for (const QString &line : expected)
            QVERIFY2(text.contains(line), qPrintable(line + "\n---\n" + text));
        // The page map: every tile page's number.
        for (int page = 1; page <= composition.TemplatePages; ++page)
            QVERIFY(text.contains(QString(" %1 ").arg(page)) || text.endsWith(QString(" %1").arg(page)));
    }

    // A 1 m ring plan with its numbers and strip on A4: a grid of 5 x 6
    // tiles whose four corners the cake reaches by less than an overlap,
    // so 26 tile pages, 2 of strip and the notice's. poppler reads as many pages,
    // numbered from the first tile printed (row 1, column 2), and draws ink
    // inside the template's window of every tile page.
    void largeCakeOnTiles()
    {
        TPlanSettings settings;
        settings.Diameter = 1000;
        settings.Layout = TPlanLayout::Rings;
        settings.Numbers = true;
        const TCuttingPlan plan(settings, 8, 0);
        const TPageOptions options = Paper(QPageSize::A4, true);
        const TComposition composition = ComposedPages(plan, options);
        QCOMPARE(composition.Rows, 5);
        QCOMPARE(composition.Columns, 6);
        QCOMPARE(composition.TemplatePages, 26);
        const TPdfFile pdf(plan, options);
        QVERIFY2(pdf.Info().contains("Pages:           29\n"), qPrintable(pdf.Info()));
        QVERIFY(pdf.Text(1).contains("Page 1/29 — ligne 1, colonne 2 — Gabarit de 100 cm"));
        QVERIFY(pdf.Text(26).contains("Page 26/29 — ligne 5, colonne 5 — Gabarit de 100 cm"));
        // Pages drawn at 2 pixels per mm.
        const QString png = pdf.Dir.filePath("small");
        for (int i = 0; i < composition.TemplatePages; ++i) {
            const QString page = QString::number(i + 1);
            QVERIFY(planoracle::Output(
                "pdftoppm", {"-r", "50.8", "-png", "-f", page, "-l", page, "-singlefile", pdf.Path, png}));
            const QImage image(png + ".png");
            const QRectF window = composition.Pages[size_t(i)].Placed.front().Clip.adjusted(1, 1, -1, -1);
            int ink = 0;
            for (int y = int(window.top() * 2); y < int(window.bottom() * 2); ++y)
                for (int x = int(window.left() * 2); x < int(window.right() * 2); ++x)
                    ink += planoracle::Ink(image, x, y) ? 1 : 0;
            QVERIFY2(ink >= 20, qPrintable(QString("page %1: %2 pixels of ink").arg(page).arg(ink)));
        }
    }

    void cancelledExport_data()
    {
        QTest::addColumn<int>("stopAfter");
        QTest::addColumn<bool>("earlierFile");
        QTest::newRow("first page, no file before") << 1 << false;
        QTest::newRow("page 12, over an earlier file") << 12 << true;
    }
    // A long export stopped between pages: no file is written, an earlier
    // one stays as it was, no temporary file is left; the callback is told
    // every page up to the stop, of all the pages.
    void cancelledExport()
    {
        QFETCH(int, stopAfter);
        QFETCH(bool, earlierFile);
        TPlanSettings settings;
        settings.Diameter = 1000;
        settings.Layout = TPlanLayout::Rings;
        const TComposition composition =
            ComposedPages(TCuttingPlan(settings, 8, 0), Paper(QPageSize::A4, true));
        const int total = int(composition.Pages.size());
        QTemporaryDir dir;
        const QString path = dir.filePath("plan.pdf");
        if (earlierFile)
            WriteFileBytes(path, "ancien");
        QList<int> told;
        bool aborted = false;
        try {
            ExportPlanPdf(composition, PdfTitle(), path, {}, [&](int done, int all) {
                told << done;
                return all == total && done < stopAfter;
            });
        } catch (const EAbort &) {
            aborted = true;
        }
        QVERIFY(aborted);
        QList<int> expected;
        for (int i = 1; i <= stopAfter; ++i)
            expected << i;
        QCOMPARE(told, expected);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 earlierFile ? QStringList{"plan.pdf"} : QStringList());
        if (earlierFile)
            QCOMPARE(ReadFileBytes(path), QByteArray("ancien"));
    }

    void readOnlyFolder()
    {
        if (geteuid() == 0)
            QSKIP("root writes into any folder");
        const TReadOnlyFolder folder;
        QVERIFY(folder.IsReady());
        const QString path = folder.FilePath("plan.pdf");
        QString message;
        try {
            ExportPlanPdf(ComposedPages(Plan(240, 8), {}), PdfTitle(), path);
        } catch (const Exception &e) {
            message = e.Message();
        }
        QCOMPARE(message, QString("Impossible de créer le fichier \"%1\". Permission refusée.").arg(path));
        QVERIFY(folder.IsEmpty());
    }
};

QTEST_MAIN(TestPlanPdf)
#include "tst_planpdf.moc"
