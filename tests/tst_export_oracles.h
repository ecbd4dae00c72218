#pragma once

// Programs we did not write judge the exported pictures: ImageMagick (libwmf)
// renders a placeable WMF, emf2svg-conv turns an EMF into SVG that
// rsvg-convert renders, and pictures are compared with a one-pixel tolerance.

#include <QByteArray>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <cmath>

namespace oracle {

inline bool Run(const QString &program, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (out)
        *out = p.readAllStandardOutput();
    return true;
}

inline bool Save(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The picture ImageMagick reads from a file (BMP, PNG...), without alpha; null on failure.
inline QImage ReadWithImageMagick(const QString &path)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("p.png");
    if (!Run("convert", {path, "-alpha", "off", png}))
        return {};
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// The WMF as ImageMagick draws it at 96 dots per inch; null on failure.
inline QImage RenderWmf(const QByteArray &wmf)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("p.wmf"), out = dir.filePath("p.png");
    if (!Save(in, wmf) || !Run("convert", {"-density", "96", in, out}))
        return {};
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

// The EMF through emf2svg-conv and rsvg-convert, on white, with a viewport
// of width x height pixels (emf2svg-conv takes the inclusive bounds' right
// minus left as the picture's size, one pixel short).
inline QImage RenderEmf(const QByteArray &emf, int width, int height)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("p.emf"), svg = dir.filePath("p.svg"), out = dir.filePath("p.png");
    if (!Save(in, emf) ||
        !Run("emf2svg-conv",
             {"-i", in, "-o", svg, "-w", QString::number(width), "-h", QString::number(height)}) ||
        !Run("rsvg-convert", {"-b", "white", "-o", out, svg}))
        return {};
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

// The record names emf2svg-conv reports while parsing, in order, and whether
// any record was unsupported.
inline QStringList EmfRecordsParsed(const QByteArray &emf, bool *unsupported)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("p.emf"), svg = dir.filePath("p.svg");
    QByteArray out;
    if (!Save(in, emf) || !Run("emf2svg-conv", {"-v", "-i", in, "-o", svg}, &out))
        return {};
    QStringList names;
    *unsupported = false;
    for (const QByteArray &line : out.split('\n')) {
        if (line.startsWith("U_EMR_") && line.contains("record:"))
            names << QString::fromLatin1(line.left(line.indexOf(' ')));
        if (line.contains("UNSUPPORTED"))
            *unsupported = true;
    }
    return names;
}

// Same size and the same RGB in every pixel (colour-space tags aside).
inline bool SamePixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) ^ b.pixel(x, y)) & 0xFFFFFF)
                return false;
    return true;
}

inline bool Dark(QRgb p)
{
    return qGray(p) < 128;
}

// The share of pixels whose ink (dark or light) a pixel within one pixel of
// the same place in the other picture shares, the worse of both directions.
// 0 for pictures of different sizes.
inline double InkMatch(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    const auto oneWay = [](const QImage &from, const QImage &to) {
        qint64 equal = 0;
        for (int y = 0; y < from.height(); ++y)
            for (int x = 0; x < from.width(); ++x) {
                const bool ink = Dark(from.pixel(x, y));
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx) {
                        const int u = x + dx, v = y + dy;
                        found = to.valid(u, v) && Dark(to.pixel(u, v)) == ink;
                    }
                equal += found;
            }
        return double(equal) / (double(from.width()) * from.height());
    };
    return std::min(oneWay(a, b), oneWay(b, a));
}

// Whether a pixel within one pixel of (x, y) matches the test.
template <class Test> bool Near(const QImage &image, int x, int y, Test test)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && test(image.pixel(x + dx, y + dy)))
                return true;
    return false;
}

// The radii of a pie of equal slices with centre (cx, cy) and radii rx, ry:
// the count of slice borders (at the angles startDegrees + i * 360 / n,
// counterclockwise from 3 o'clock) that show ink at 60 % of the radii, with
// no ink in the middle of the slice that follows.
inline int RadiiFound(const QImage &image, double cx, double cy, double rx, double ry, int n,
                      int startDegrees)
{
    const auto at = [&](double angle) {
        return QPoint(int(std::lround(cx + 0.6 * rx * std::cos(angle))),
                      int(std::lround(cy - 0.6 * ry * std::sin(angle))));
    };
    int found = 0;
    for (int i = 0; i < n; ++i) {
        const double border = (startDegrees + 360.0 * i / n) * M_PI / 180;
        const QPoint edge = at(border), middle = at(border + M_PI / n);
        found += Near(image, edge.x(), edge.y(), Dark) && (n == 1 || !Dark(image.pixel(middle)));
    }
    return found;
}

// What another X client reads from the clipboard for a target ("TARGETS"
// lists the names offered). Our event loop keeps running meanwhile, so that
// this process can serve its own selection.
inline QByteArray ReadClipboardWithXclip(const QString &target)
{
    QProcess p;
    QEventLoop loop;
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    p.start("xclip", {"-selection", "clipboard", "-t", target, "-o"});
    loop.exec();
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

inline QStringList ClipboardTargets()
{
    QStringList targets;
    for (const QByteArray &line : ReadClipboardWithXclip("TARGETS").split('\n'))
        if (!line.isEmpty())
            targets << QString::fromUtf8(line);
    return targets;
}

// Little-endian fields of a picture file.
inline uint16_t U16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<uint16_t>(b.constData() + at);
}
inline uint32_t U32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}
inline int32_t I32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<int32_t>(b.constData() + at);
}

} // namespace oracle
