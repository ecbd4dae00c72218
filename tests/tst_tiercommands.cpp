// Tiered cakes on the command line, the built program run as a separate
// process: the tier planner's proposals and a stack's plan printed by
// --plan, a stack's files written by --export, refused values; the tiered
// PDF judged by poppler (pdftotext reads the summary, pdftoppm measures each
// tier's template at 10 pixels per mm).
#include "app/TierTexts.h"
#include "plan/ServingsPlanner.h"
#include "tests/PlanOracles.h"
#include "tests/ProgramRun.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The numbers N of the lines "...: N parts" (or "part").
QList<int> Servings(const QStringList &lines)
{
    // Anchored at the line's end, so "Étage 1 : 24 parts" yields 24 and "… : 1 part" yields 1,
    // while a line with the number elsewhere gives nothing.
    static const QRegularExpression parts(QStringLiteral(" : ([0-9]+) parts?$"));
    QList<int> numbers;
    for (const QString &line : lines)
        if (const QRegularExpressionMatch m = parts.match(line); m.hasMatch())
            numbers << m.captured(1).toInt();
    // The numbers come in line order, and a line without a match adds nothing, so a caller can
    // compare the count with the line count to check that every line ends with its servings.
    return numbers;
}

// Each diameter becomes a round tier with length and width equal, in the order given; callers pass
// the bottom tier first, as with 250, 200, 150 mm.
std::vector<TTier> Rounds(std::initializer_list<double> diameters)
{
    std::vector<TTier> tiers;
    for (double d : diameters)
        tiers.push_back({TCakeShape::Round, d, d});
    return tiers;
}

} // namespace

class TestTierCommands : public QObject {
    Q_OBJECT

private slots:
    // One proposal a line, each ending with its servings, closest first, as
    // the tier planner proposes them.
    void proposals_data()
    {
        QTest::addColumn<int>("guests");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("reserve");
        QTest::addColumn<bool>("keepTop");
        // The index into these words is also the preset number that the test passes to
        // TPortionPreset, so the order must match the enum's. The loops make 4 × 3 rows, plus the
        // two rows below.
        const char *words[] = {"mariage", "fete", "genereuse"};
        for (int guests : {30, 60, 120, 250})
            for (int preset = 0; preset < 3; ++preset)
                QTest::addRow("%d guests, %s", guests, words[preset]) << guests << preset << 0 << false;
        QTest::newRow("120 guests, 10 % reserve") << 120 << 0 << 10 << false;
        QTest::newRow("120 guests, top kept") << 120 << 0 << 0 << true;
    }
    void proposals()
    {
        QFETCH(int, guests);
        QFETCH(int, preset);
        QFETCH(int, reserve);
        QFETCH(bool, keepTop);
        // This must list the same words in the same order as the data function, or the command and
        // the oracle would plan different portions.
        const char *words[] = {"mariage", "fete", "genereuse"};
        QStringList args{"--plan", "--guests", QString::number(guests), "--portion", words[preset]};
        if (reserve)
            args << "--reserve" << QString::number(reserve);
        if (keepTop)
            args << "--keep-top";
        const TRun run = RunProgram(args);
        QVERIFY2(run.Status == 0, qPrintable(run.Err));
        const QStringList lines = run.Out.trimmed().split('\n');

        // The request mirrors the command line so that ProposeStacks computes the lines the
        // program should print; Base is left at its default for both ProposalLine and the
        // planning.
        TTierRequest request;
        request.Guests = guests;
        request.Reserve = reserve;
        request.KeepTop = keepTop;
        request.Portion = PresetSize(TPortionPreset(preset));
        QStringList expected;
        for (const TStackProposal &p : ProposeStacks(request))
            expected << ProposalLine(p, request.Base);
        QCOMPARE(lines, expected);
        QCOMPARE_GE(lines.size(), MinProposals);
        const QList<int> servings = Servings(lines);
        // Equal sizes mean every proposal line ended with " : N parts".
        QCOMPARE(servings.size(), lines.size());
        // Every proposal must feed the guests plus the reserve, as PortionsNeeded counts them.
        for (int s : servings)
            QCOMPARE_GE(s, PortionsNeeded(guests, reserve));
        // "Closest first" is checked as servings that never decrease from one line to the next.
        for (int i = 1; i < servings.size(); ++i)
            QCOMPARE_LE(servings[i - 1], servings[i]);
    }

    // A stack's plan: a block per tier from the bottom, the kept top not
    // counted, the total the sum of the tiers'.
    void stackPlan_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("tiers");
        QTest::addColumn<bool>("keepTop");
        QTest::newRow("three rounds") << QStringList{"--tiers", "15,20,25cm"} << 3 << false;
        QTest::newRow("top kept") << QStringList{"--tiers", "15,20,25cm", "--keep-top"} << 3 << true;
        QTest::newRow("shapes, English words")
            << QStringList{"--tiers", "15cm:round,20cm:square,40x30cm:sheet", "--portion", "party"} << 3
            << false;
    }
    void stackPlan()
    {
        QFETCH(QStringList, args);
        QFETCH(int, tiers);
        QFETCH(bool, keepTop);
        const TRun run = RunProgram(QStringList{"--plan"} + args);
        QVERIFY2(run.Status == 0, qPrintable(run.Err));
        const QStringList lines = run.Out.trimmed().split('\n');
        QList<int> servings = Servings(lines);
        // One number per counted tier plus the total; with three tiers and --keep-top that is 2 +
        // 1 = 3, otherwise 4.
        QCOMPARE(servings.size(), tiers - (keepTop ? 1 : 0) + 1);
        // takeLast removes the total, so the loop below sums only the tiers' blocks.
        const int total = servings.takeLast();
        QVERIFY(lines.last().startsWith("Total : "));
        int sum = 0;
        for (int s : servings)
            sum += s;
        QCOMPARE(total, sum);
        // The kept top still has its own "Étage" heading, so the heading count is every tier.
        QCOMPARE(lines.filter(QRegularExpression("^Étage ")).size(), tiers);
        QCOMPARE(lines.filter("gardé entier").size(), keepTop ? 1 : 0);
    }

    // Values refused with the option named (exit 1), options that do not
    // apply (exit 2); nothing written.
    void refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Two equal tiers are not a stack, because a tier must be smaller than the one under it.
        QTest::newRow("equal tiers") << QStringList{"--plan", "--tiers", "20,20cm"} << 1 << "--tiers";
        QTest::newRow("tiers junk") << QStringList{"--export", "%d/g.pdf", "--tiers", "beaucoup"} << 1
                                    << "pièce montée";
        QTest::newRow("reserve beyond 100 %")
            << QStringList{"--plan", "--guests", "50", "--reserve", "150"} << 1 << "de 0 à 100";
        QTest::newRow("no guests") << QStringList{"--plan", "--guests", "0"} << 1 << "--guests";
        // 5000 guests at generous portions exceed every stack the planner can propose, and the
        // message repeats the number of parts.
        QTest::newRow("guests beyond any stack")
            << QStringList{"--plan", "--guests", "5000", "--portion", "genereuse"} << 1 << "5000 parts";
        // Exit 2 marks an option that has no meaning for the chosen action, not a bad value.
        QTest::newRow("guests in an export")
            << QStringList{"--export", "%d/g.pdf", "--guests", "50"} << 2 << "--guests";
        QTest::newRow("tiers in a picture")
            << QStringList{"--export", "%d/g.png", "--tiers", "15,20"} << 2 << "--tiers";
    }
    void refused()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // replaceInStrings edits args in place, putting the temporary directory in place of "%d",
        // so any file the program wrote would land where the emptiness check below looks.
        const TRun run = RunProgram(args.replaceInStrings("%d", dir.path()));
        QCOMPARE(run.Status, status);
        QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // SVG and DXF: one file per tier, from the bottom, named after the export.
    void drawingFiles_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("svg") << "svg";
        QTest::newRow("dxf") << "dxf";
    }
    void drawingFiles()
    {
        QFETCH(QString, extension);
        QTemporaryDir dir;
        const TRun run =
            RunProgram({"--export", dir.filePath("gateau." + extension), "--tiers", "15,20,25cm"});
        QVERIFY2(run.Status == 0, qPrintable(run.Err));
        // Sorting by name gives gateau-1, -2, -3, which the loop pairs with the radii from the
        // bottom up.
        const QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files,
                 QStringList({"gateau-1." + extension, "gateau-2." + extension, "gateau-3." + extension}));
        // Each tier's own outline, the bottom one first: a circle of its radius.
        const double radii[] = {125, 100, 75};
        for (int k = 0; k < 3; ++k) {
            QFile file(dir.filePath(files[k]));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            // In SVG the circle's r attribute; in DXF the text after a line "outline": group codes
            // 10, 20 and 30 for a centre at the origin, and 40 for the radius, e.g. "40\n125" for
            // the 25 cm tier.
            const QByteArray circle =
                extension == "svg"
                    ? QByteArray("r=\"") + QByteArray::number(radii[k]) + '"'
                    : "\noutline\n 10\n0\n 20\n0\n 30\n0\n 40\n" + QByteArray::number(radii[k]) + '\n';
            QVERIFY2(text.contains(circle), qPrintable(files[k]));
        }
    }

    // The tiered PDF of 15, 20 and 25 cm on A3: its summary's total, read
    // back by pdftotext, is the sum of the tiers' servings, and each tier's
    // template, drawn by pdftoppm, measures its diameter.
    void tieredPdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("gateau.pdf");
        // The paper is A3 so that each tier's template, the 25 cm one included, fits on a single
        // page.
        const TRun run = RunProgram({"--export", pdf, "--tiers", "15,20,25cm", "--paper", "A3"});
        QVERIFY2(run.Status == 0, qPrintable(run.Err));
        QCOMPARE(planoracle::PdfScalingFault(pdf), QString());

        TPageOptions options;
        options.PageSize = QPageSize(QPageSize::A3);
        // The expected stack is computed in-process from the same tiers, bottom first, with
        // Wedding portions, the preset the command is expected to use when no --portion is given.
        const TStackPlan stack =
            PlanStack({}, Rounds({250, 200, 150}), PresetSize(TPortionPreset::Wedding), false);
        // The compositions are indexed with the summary at 0 and tier k at k + 1.
        const std::vector<TComposition> parts = TieredCompositions(stack, options);

        const QString summary =
            QString::fromUtf8(planoracle::Output("pdftotext", {"-f", "1", "-l", "1", "-layout", pdf, "-"})
                                  .value_or(QByteArray()));
        // Unanchored, so it picks every "N parts" on the summary: three tiers then the total, four
        // numbers in all.
        static const QRegularExpression parts_(QStringLiteral("([0-9]+) parts"));
        QList<int> numbers;
        for (auto m = parts_.globalMatch(summary); m.hasNext();)
            numbers << m.next().captured(1).toInt();
        QVERIFY2(numbers.size() == 4, qPrintable(summary));
        QVERIFY(summary.contains(QStringLiteral("Total : %1 parts").arg(stack.Total)));
        QCOMPARE(numbers[0] + numbers[1] + numbers[2], stack.Total);
        QVERIFY(summary.contains("Ordre de découpe"));

        // Page 1 is the summary, so the first tier's template starts on page 2.
        int page = 2;
        for (size_t k = 0; k < stack.Plans.size(); ++k) {
            const TComposition &c = parts[k + 1];
            // One page per tier keeps the page counter in step with the tiers and the total at
            // four pages.
            QCOMPARE(int(c.Pages.size()), 1);
            const QImage image = planoracle::PdfPage(pdf, page, dir.filePath(QString("tier%1").arg(k)));
            QVERIFY(!image.isNull());
            const double diameter = stack.Plans[k].Diameter();
            // The span is measured through the centre where the tier was placed; at 10 pixels per
            // mm, 250 mm should span 2500 px.
            const double span = planoracle::CircleSpanPx(image, c.Pages[0].Placed[0].Offset, diameter);
            qInfo("tier %d, %g mm: %.1f px across", int(k + 1), diameter, span);
            // Three pixels is 0.3 mm, an allowance for rasterising the outline.
            QVERIFY(std::abs(span - diameter * 10) <= 3);
            page += int(c.Pages.size());
        }
        const QString info = QString::fromUtf8(planoracle::Output("pdfinfo", {pdf}).value_or(QByteArray()));
        // Four pages are the summary and the three tiers; the newline keeps a page count such as
        // 40 from matching.
        QVERIFY(info.contains(QRegularExpression("Pages: +4\n")));
    }
};

QTEST_GUILESS_MAIN(TestTierCommands)
#include "tst_tiercommands.moc"
