#pragma once

// Outside programs judge the true-size outputs: rsvg-convert renders SVG,
// pdftoppm and pdfinfo read PDF, python3 with ezdxf reads DXF. Pictures are
// measured in pixels along one row or column, ink being a pixel darker than
// mid-grey.

#include <QImage>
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

} // namespace planoracle
