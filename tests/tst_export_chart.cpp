#include "app/PieCharts.h"
#include "chart/ChartEngine.h"
#include "chart/Series.h"
#include "platform/Clipboard.h"
#include "platform/Exceptions.h"
#include "platform/ScreenMetrics.h"
#include "render/MulDiv.h"
#include "tests/FileSizeLimit.h"
#include "tests/TestFiles.h"
#include "tst_export_oracles.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>
#include <unistd.h>

namespace {

using oracle::I32;
using oracle::U16;
using oracle::U32;

// Counts the paint requests the chart receives.
class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        Paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The drawing area as the main window sets it up: white, no bevel, 4-pixel
// margins, flat, nothing around one pie of white slices outlined in black.
struct TDrawingArea {
    TChart Chart;
    TPieSeries *Series = nullptr;
    TPaintCounter Counter;

    TDrawingArea(int width, int height, int parts, int startAngle)
    {
        SetUpPieChart(Chart, clWhite);
        Series = Chart.AddSeries(std::make_unique<TPieSeries>());
        SetUpPieSeries(*Series, false);
        Series->SetRotationAngle(startAngle);
        for (int i = 0; i < parts; ++i)
            Series->AddPie(100);
        Chart.resize(width, height);
        Chart.show();
        if (width > 0 && height > 0 && !QTest::qWaitForWindowExposed(&Chart))
            qWarning("chart not exposed");
        SettlePaints();
        Chart.installEventFilter(&Counter);
    }

    // Lets pending paints run; returns how many there were.
    int SettlePaints()
    {
        const int before = Counter.Paints;
        for (int i = 0; i < 10; ++i)
            QTest::qWait(20);
        return Counter.Paints - before;
    }

    // The screen chart's off-screen buffer as last painted.
    QImage Screen() { return Chart.Canvas().Bitmap() ? *Chart.Canvas().Bitmap() : QImage(); }

    double CenterX() const { return Chart.width() / 2; }
    double CenterY() const { return Chart.height() / 2; }
    // The pie fills the chart rectangle: 4-pixel margins.
    double RadiusX() const { return (Chart.width() - 8) / 2.0; }
    double RadiusY() const { return (Chart.height() - 8) / 2.0; }
};

QString Message(const std::function<void()> &body)
{
    try {
        body();
    } catch (const Exception &e) {
        return e.Message();
    }
    return {};
}

// The pie records of a placeable WMF or of an EMF.
int PieRecords(const QByteArray &bytes, bool enhanced)
{
    int pies = 0;
    if (enhanced) {
        for (qsizetype at = 0; at + 8 <= bytes.size(); at += U32(bytes, at + 4))
            pies += U32(bytes, at) == 47;
    } else {
        for (qsizetype at = 22 + 18; at + 6 <= bytes.size(); at += 2 * qsizetype(U32(bytes, at)))
            pies += U16(bytes, at + 4) == 0x081A;
    }
    return pies;
}

} // namespace

class TestExportChart : public QObject {
    Q_OBJECT
private slots:
    void bitmapFile_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("start");
        QTest::newRow("loaded size") << 249 << 249 << 10 << 0; // 248,058 bytes
        QTest::newRow("wide, odd width") << 301 << 157 << 36 << 45;
        QTest::newRow("one part") << 120 << 120 << 1 << 90;
    }
    void bitmapFile()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, parts);
        QFETCH(int, start);
        TDrawingArea area(width, height, parts, start);
        const QImage screen = area.Screen();
        QCOMPARE(screen.size(), QSize(width, height));
        QTemporaryDir dir;
        const QString path = dir.filePath("chart.bmp");
        area.Chart.SaveToBitmapFile(path);
        QCOMPARE(area.SettlePaints(), 1);

        const QByteArray bmp = ReadFileBytes(path);
        QCOMPARE(ScreenMetrics().BitsPerPixel, 32);
        QCOMPARE(bmp.size(), 54 + 4 * width * height);
        QCOMPARE(U32(bmp, 18), uint32_t(width));
        QCOMPARE(U32(bmp, 22), uint32_t(height));
        QCOMPARE(U16(bmp, 28), 32);
        QCOMPARE(U32(bmp, 10), 54u);
        QVERIFY(oracle::SamePixels(oracle::ReadWithImageMagick(path), screen));
        QCOMPARE(oracle::RadiiFound(screen, area.CenterX(), area.CenterY(), area.RadiusX(), area.RadiusY(),
                                    parts, start),
                 parts);
    }

    // Both metafiles draw the bitmap's picture in the readers.
    void metafilesMatchBitmap_data()
    {
        QTest::addColumn<bool>("enhanced");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("start");
        QTest::addColumn<double>("least");
        // Near the centre of 1000 slices one-pixel radii lie closer than a
        // pixel: the device's aliased lines and the readers' antialiased ones
        // make different moirés there, so that picture is held to 97 %.
        for (bool enhanced : {false, true}) {
            const char *format = enhanced ? "EMF" : "WMF";
            QTest::addRow("%s loaded size", format) << enhanced << 249 << 249 << 10 << 0 << 0.99;
            QTest::addRow("%s wide, 36 parts from 45", format) << enhanced << 301 << 157 << 36 << 45 << 0.99;
            QTest::addRow("%s one part", format) << enhanced << 120 << 120 << 1 << 90 << 0.99;
            QTest::addRow("%s 1000 parts", format) << enhanced << 2000 << 1000 << 1000 << 0 << 0.97;
        }
    }
    void metafilesMatchBitmap()
    {
        QFETCH(bool, enhanced);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, parts);
        QFETCH(int, start);
        QFETCH(double, least);
        TDrawingArea area(width, height, parts, start);
        const QImage bitmap = area.Chart.ChartCreateBitmap(clWhite, area.Chart.GetRectangle());
        QTemporaryDir dir;
        const QString path = dir.filePath(enhanced ? "chart.emf" : "chart.wmf");
        if (enhanced)
            area.Chart.SaveToMetafileRect(true, path, area.Chart.GetRectangle());
        else
            area.Chart.SaveToMetafile(path);
        QCOMPARE(area.SettlePaints(), 1);
        const QByteArray bytes = ReadFileBytes(path);
        const QImage drawn = enhanced ? oracle::RenderEmf(bytes, width, height) : oracle::RenderWmf(bytes);
        // The placeable box is the frame at 96 per inch: the pixel size give
        // or take the rounding of the screen's size in millimetres.
        const TScreenMetrics screen = ScreenMetrics();
        const QSize box(MulDiv(MulDiv(width, screen.WidthMm * 100, screen.WidthPx), 96, 2540),
                        MulDiv(MulDiv(height, screen.HeightMm * 100, screen.HeightPx), 96, 2540));
        QCOMPARE(drawn.size(), enhanced ? bitmap.size() : box);
        const double match = oracle::InkMatch(bitmap, drawn.scaled(bitmap.size()));

        QVERIFY2(match >= least, qPrintable(QString::number(match)));
        QCOMPARE(PieRecords(bytes, enhanced), parts == 1 ? 0 : parts);
        if (parts <= 36)
            QCOMPARE(oracle::RadiiFound(drawn, area.CenterX(), area.CenterY(), area.RadiusX(), area.RadiusY(),
                                        parts, start),
                     parts);
        // One pen and one brush serve every slice.
        QVERIFY(bytes.size() < 100 * 1024);
        QVERIFY((enhanced ? U16(bytes, 56) - 1 : U16(bytes, 22 + 10)) <= 3);
    }

    void placeableHeaderOfChart()
    {
        TDrawingArea area(249, 249, 10, 0);
        QTemporaryDir dir;
        area.Chart.SaveToMetafile(dir.filePath("a.wmf"));
        const QByteArray wmf = ReadFileBytes(dir.filePath("a.wmf"));
        QCOMPARE(wmf.left(10), QByteArray::fromHex("d7cdc69a000000000000"));
        QCOMPARE(U16(wmf, 14), 96);
        uint16_t sum = 0;
        for (int i = 0; i < 11; ++i)
            sum ^= U16(wmf, 2 * i);
        QCOMPARE(sum, 0);
        const TScreenMetrics screen = ScreenMetrics();
        const int frame = MulDiv(249, screen.WidthMm * 100, screen.WidthPx);
        QCOMPARE(int(U16(wmf, 10)), MulDiv(frame, 96, 2540));
        if (std::abs(screen.WidthPx * 25.4 / screen.WidthMm - 96) < 0.5) // a 96-dpi screen
            QCOMPARE(U16(wmf, 10), 249);
    }

    void emptyChartKeepsOnePixelFrame()
    {
        TDrawingArea area(0, 0, 10, 0);
        QCOMPARE(area.Chart.GetRectangle(), TRect({0, 0, 0, 0}));
        const TMetaRecording recording = area.Chart.ChartCreateMetafile(area.Chart.GetRectangle());
        QCOMPARE(recording.Width, 1);
        QCOMPARE(recording.Height, 1);
        QVERIFY(recording.FrameWidth > 0 && recording.FrameHeight > 0);
        QTemporaryDir dir;
        area.Chart.SaveToMetafile(dir.filePath("a.wmf"));
        QVERIFY(U16(ReadFileBytes(dir.filePath("a.wmf")), 10) >= 1);
    }

    void emfFrameAndRecordsParse()
    {
        TDrawingArea area(249, 249, 12, 30);
        QTemporaryDir dir;
        area.Chart.SaveToMetafileRect(true, dir.filePath("a.emf"), area.Chart.GetRectangle());
        const QByteArray emf = ReadFileBytes(dir.filePath("a.emf"));
        const TScreenMetrics screen = ScreenMetrics();
        QCOMPARE(std::vector<int32_t>({I32(emf, 24), I32(emf, 28), I32(emf, 32), I32(emf, 36)}),
                 std::vector<int32_t>({0, 0, MulDiv(249, screen.WidthMm * 100, screen.WidthPx),
                                       MulDiv(249, screen.HeightMm * 100, screen.HeightPx)}));
        bool unsupported = true;
        const QStringList names = oracle::EmfRecordsParsed(emf, &unsupported);
        QCOMPARE(uint32_t(names.size()), U32(emf, 52));
        QVERIFY(!unsupported);
        QCOMPARE(names.count("U_EMR_PIE"), 12);
    }

    // The picture is complete before the file is made, and a failed file
    // leaves nothing half-written; the screen chart is redrawn once.
    void fileFailures_data()
    {
        QTest::addColumn<bool>("metafile");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("sizeLimit"); // bytes a file may reach, 0: no limit
        QTest::addColumn<QString>("message");
        const QString create = QStringLiteral("Impossible de créer le fichier \"%1\". Dossier inexistant.");
        const QString full =
            QStringLiteral("Erreur d'écriture dans le fichier « %1 » : fichier trop volumineux.");
        QTest::newRow("bitmap, missing folder") << false << "missing/a.bmp" << 0 << create;
        QTest::newRow("metafile, missing folder") << true << "missing/a.wmf" << 0 << create;
        QTest::newRow("bitmap, full disk") << false << "a.bmp" << 1000 << full;
        QTest::newRow("metafile, full disk") << true << "a.wmf" << 100 << full;
    }
    void fileFailures()
    {
        QFETCH(bool, metafile);
        QFETCH(QString, relative);
        QFETCH(int, sizeLimit);
        QFETCH(QString, message);
        TDrawingArea area(249, 249, 10, 0);
        QTemporaryDir dir;
        const QString path = dir.filePath(relative);
        QString actual;
        {
            std::optional<TFileSizeLimit> limit;
            if (sizeLimit > 0)
                limit.emplace(sizeLimit);
            actual = Message([&] {
                if (metafile)
                    area.Chart.SaveToMetafile(path);
                else
                    area.Chart.SaveToBitmapFile(path);
            });
        }
        QCOMPARE(actual, message.arg(path));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        QCOMPARE(area.SettlePaints(), 1);
    }

    void folderWithoutWritePermission()
    {
        if (geteuid() == 0)
            QSKIP("root writes into any folder");
        TDrawingArea area(249, 249, 10, 0);
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const QString path = dir.filePath("a.bmp");
        const QString actual = Message([&] { area.Chart.SaveToBitmapFile(path); });
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(actual, QString("Impossible de créer le fichier \"%1\". Permission refusée.").arg(path));
        QVERIFY(!QFile::exists(path));
    }

    void copyBitmap()
    {
        TDrawingArea area(249, 249, 10, 0);
        QGuiApplication::clipboard()->setText("earlier text");
        const QImage screen = area.Screen();
        area.Chart.CopyToClipboardBitmap();
        QCOMPARE(area.SettlePaints(), 1);
        const QStringList targets = oracle::ClipboardTargets();
        QVERIFY2(targets.contains("image/png"), qPrintable(targets.join(' ')));
        QVERIFY(!targets.contains("UTF8_STRING"));
        QVERIFY(!targets.contains(EmfMime));
        QImage png;
        QVERIFY(png.loadFromData(oracle::ReadClipboardWithXclip("image/png"), "PNG"));
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), screen);
    }

    void copyMetafile()
    {
        TDrawingArea area(249, 249, 10, 0);
        QGuiApplication::clipboard()->setText("earlier text");
        const QImage screen = area.Screen();
        area.Chart.CopyToClipboardMetafile();
        QCOMPARE(area.SettlePaints(), 1);
        const QStringList targets = oracle::ClipboardTargets();
        QVERIFY2(targets.contains(EmfMimeOffice), qPrintable(targets.join(' ')));
        QVERIFY(targets.contains(EmfMime));
        QVERIFY(!targets.contains("UTF8_STRING"));
        QVERIFY(!targets.contains("image/png"));
        const QByteArray emf = oracle::ReadClipboardWithXclip(EmfMime);
        QCOMPARE(oracle::ReadClipboardWithXclip(EmfMimeOffice), emf);
        QCOMPARE(emf.mid(40, 4), QByteArray(" EMF"));
        bool unsupported = true;
        QCOMPARE(uint32_t(oracle::EmfRecordsParsed(emf, &unsupported).size()), U32(emf, 52));
        QVERIFY(!unsupported);
        const double match = oracle::InkMatch(screen, oracle::RenderEmf(emf, 249, 249));
        QVERIFY2(match >= 0.99, qPrintable(QString::number(match)));
    }
};

QTEST_MAIN(TestExportChart)
#include "tst_export_chart.moc"
