#pragma once

// Outside programs judge the true-size outputs: rsvg-convert renders SVG,
// pdftoppm and pdfinfo read PDF, python3 with ezdxf reads DXF. Pictures are
// measured in pixels along one row or column, ink being a pixel darker than
// mid-grey.

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace planoracle {

// The program's standard output, or nothing when it fails.
inline std::optional<QByteArray> Output(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

// Page page (from 1) of a PDF drawn by pdftoppm at 254 dots per inch, 10
// pixels per mm, kept as pngBase.png; a null image when pdftoppm fails.
// Why the PDF is not a valid document asking to be printed at 100 %: the
// complaint of qpdf --check, or a catalog without /ViewerPreferences
// << /PrintScaling /None >>, or a document pdfinfo cannot read. Empty when
// all is well.
inline QString PdfScalingFault(const QString &pdf)
{
    const std::optional<QByteArray> check = Output("qpdf", {"--check", pdf});
    if (!check)
        return QStringLiteral("qpdf --check fails on ") + pdf;
    const QByteArray trailer = Output("qpdf", {"--show-object=trailer", pdf}).value_or("");
    const int root = trailer.indexOf("/Root ");
    if (root < 0)
        return QStringLiteral("no /Root in the trailer: ") + QString::fromLatin1(trailer);
    const QList<QByteArray> ref = trailer.mid(root + 6).split(' ');
    if (ref.size() < 2)
        return QStringLiteral("no catalog reference: ") + QString::fromLatin1(trailer);
    const QByteArray catalog =
        Output("qpdf", {"--show-object=" + QString::fromLatin1(ref[0] + ',' + ref[1]), pdf}).value_or("");
    if (!catalog.simplified().contains("/ViewerPreferences << /PrintScaling /None >>"))
        return QStringLiteral("catalog without /PrintScaling /None: ") + QString::fromLatin1(catalog);
    if (!Output("pdfinfo", {pdf}))
        return QStringLiteral("pdfinfo cannot read ") + pdf;
    return {};
}

inline QImage PdfPage(const QString &pdf, int page, const QString &pngBase)
{
    const QString p = QString::number(page);
    if (!Output("pdftoppm", {"-r", "254", "-png", "-f", p, "-l", p, "-singlefile", pdf, pngBase}))
        return {};
    return QImage(pngBase + ".png");
}

inline bool Ink(const QImage &image, int x, int y)
{
    return image.valid(x, y) && qGray(image.pixel(x, y)) < 128;
}

// The runs of ink along a line of pixels from (x0, y0), step (dx, dy), count
// pixels long, as their first and last pixel index.
inline std::vector<std::pair<int, int>> InkRuns(const QImage &image, int x0, int y0, int dx, int dy,
                                                int count)
{
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < count; ++i) {
        if (!Ink(image, x0 + i * dx, y0 + i * dy))
            continue;
        if (!runs.empty() && runs.back().second == i - 1)
            runs.back().second = i;
        else
            runs.push_back({i, i});
    }
    return runs;
}

// The distance between the middles of the first and the last run of ink
// along the line: a circle's diameter measured on its stroke's centre line
// when the line crosses the circle's centre. -1 without two runs.
inline double OuterRunSpan(const QImage &image, int x0, int y0, int dx, int dy, int count)
{
    const auto runs = InkRuns(image, x0, y0, dx, dy, count);
    if (runs.size() < 2)
        return -1;
    const double first = (runs.front().first + runs.front().second) / 2.0;
    const double last = (runs.back().first + runs.back().second) / 2.0;
    return last - first;
}

// The length of the longest run of ink along the line, in pixels.
inline int LongestRun(const QImage &image, int x0, int y0, int dx, int dy, int count)
{
    int longest = 0;
    for (const auto &[first, last] : InkRuns(image, x0, y0, dx, dy, count))
        longest = std::max(longest, last - first + 1);
    return longest;
}

// On a page drawn at 10 pixels per mm (PdfPage): the diameter in pixels of
// a circle centred at centre (mm), measured up and down where no cut of a
// plan starting at 0° lies; and the longest run of ink along the middle of
// a horizontal bar whose stroke is the rectangle bar (mm), from 5 mm before it.
inline double CircleSpanPx(const QImage &page, QPointF centre, double diameter)
{
    const auto px = [](double mm) { return int(std::lround(mm * 10)); };
    return OuterRunSpan(page, px(centre.x()), px(centre.y() - diameter / 2 - 5), 0, 1, px(diameter + 10));
}
inline int BarRunPx(const QImage &page, const QRectF &bar)
{
    const auto px = [](double mm) { return int(std::lround(mm * 10)); };
    return LongestRun(page, px(bar.left() - 5), px(bar.center().y()), 1, 0, px(bar.width() + 10));
}

// The lengths in mm of a calibration page's two 100 mm rulers (from the 0
// mark to the 100 mm mark, h and v as the composer placed them, page mm) on
// a page drawn at pxPerMm whose printing scaled it about the paper's
// centre by an unknown factor within a few percent of guess: the rulers are
// first measured where a page scaled by guess has them, 4 mm along their
// end marks, then again along the middle of the end marks as the scale
// found moves them. -1 where no ruler is found.
inline std::pair<double, double> CalibrationRulers(const QImage &page, double pxPerMm, QLineF h, QLineF v,
                                                   QPointF centre, double guess = 1)
{
    const auto px = [pxPerMm](double mm) { return int(std::lround(mm * pxPerMm)); };
    double sx = guess, sy = guess, lx = -1, ly = -1;
    for (double along : {4.0, 6.5}) {
        // Page mm where the scaled page shows the point p of the page.
        const auto at = [&](QPointF p) {
            return QPointF(centre.x() + sx * (p.x() - centre.x()), centre.y() + sy * (p.y() - centre.y()));
        };
        const QPointF rowFrom = at(h.p1() + QPointF(-5, along)), rowTo = at(h.p2() + QPointF(5, along));
        const double across =
            OuterRunSpan(page, px(rowFrom.x()), px(rowFrom.y()), 1, 0, px(rowTo.x() - rowFrom.x()));
        const QPointF colFrom = at(v.p1() + QPointF(along, -5)), colTo = at(v.p2() + QPointF(along, 5));
        const double down =
            OuterRunSpan(page, px(colFrom.x()), px(colFrom.y()), 0, 1, px(colTo.y() - colFrom.y()));
        if (across < 0 || down < 0)
            return {-1, -1};
        lx = across / pxPerMm;
        ly = down / pxPerMm;
        sx = lx / h.length();
        sy = ly / v.length();
    }
    return {lx, ly};
}

} // namespace planoracle
