#include "formats/EmfWriter.h"
#include "formats/WmfWriter.h"
#include "platform/Exceptions.h"
#include "tst_export_oracles.h"

#include <QTest>

namespace {

using K = TMetaRecord::Kind;
using oracle::I32;
using oracle::U16;
using oracle::U32;

TMetaRecord Object(K kind, int handle)
{
    TMetaRecord r;
    r.Type = kind;
    r.Handle = handle;
    return r;
}
TMetaRecord Pen(int handle, TRgb color)
{
    TMetaRecord r = Object(K::CreatePen, handle);
    r.Pen = {color, 1, TPenStyle::psSolid};
    return r;
}
TMetaRecord Brush(int handle, TRgb color)
{
    TMetaRecord r = Object(K::CreateBrush, handle);
    r.Brush = {color, TBrushStyle::bsSolid};
    return r;
}
TMetaRecord Figure(K kind, std::initializer_list<int> coords)
{
    TMetaRecord r;
    r.Type = kind;
    std::copy(coords.begin(), coords.end(), r.Coords.begin());
    return r;
}
TMetaRecord Points(K kind, std::vector<TPoint> points)
{
    TMetaRecord r;
    r.Type = kind;
    r.Points = std::move(points);
    return r;
}
TMetaRecord Clip(bool on, std::initializer_list<int> coords = {})
{
    TMetaRecord r = Figure(K::SetClipRect, coords);
    r.HasClip = on;
    return r;
}

constexpr TRgb Red = 0x0000FF, Yellow = 0x00FFFF, White = 0xFFFFFF;

// Every figure the device offers, on a yellow ground: a red-outlined white
// quarter pie, ellipse, rectangle and triangle, an open polyline, a line,
// and a half ellipse clipped to x < 30.
TMetaRecording Sampler()
{
    TMetaRecording rec;
    rec.Width = 200;
    rec.Height = 100;
    rec.FrameWidth = 5292; // 200 pixels at 96 per inch
    rec.FrameHeight = 2646;
    rec.MaxHandles = 2;
    rec.Records = {
        Brush(1, Yellow),
        Object(K::SelectObject, 1),
        Figure(K::FillRect, {0, 0, 200, 100}),
        Brush(2, White),
        Object(K::SelectObject, 2),
        Object(K::DeleteObject, 1),
        Pen(1, Red),
        Object(K::SelectObject, 1),
        Figure(K::Pie, {10, 10, 90, 90, 90, 50, 50, 10}),
        Figure(K::Ellipse, {100, 10, 140, 50}),
        Figure(K::Rectangle, {150, 10, 190, 50}),
        Points(K::Polygon, {{100, 60}, {140, 60}, {120, 90}}),
        Points(K::Polyline, {{150, 60}, {190, 60}, {190, 90}}),
        Figure(K::MoveTo, {10, 95}),
        Figure(K::LineTo, {90, 95}),
        Clip(true, {0, 0, 30, 100}),
        Figure(K::Ellipse, {10, 55, 50, 95}),
        Clip(false),
    };
    return rec;
}

// One 16-bit metafile record: its function and parameter words.
struct TWmfRecord {
    uint16_t Function;
    std::vector<int16_t> Params;
};

// The records after the placeable header and the META_HEADER, checking that
// their sizes add up to the file's end.
std::vector<TWmfRecord> WmfRecords(const QByteArray &wmf)
{
    std::vector<TWmfRecord> records;
    qsizetype at = 22 + 18;
    while (at + 6 <= wmf.size()) {
        const uint32_t words = U32(wmf, at);
        TWmfRecord r{U16(wmf, at + 4), {}};
        for (uint32_t i = 3; i < words; ++i)
            r.Params.push_back(int16_t(U16(wmf, at + 2 * i)));
        records.push_back(r);
        at += 2 * qsizetype(words);
        if (words < 3)
            break;
    }
    return at == wmf.size() ? records : std::vector<TWmfRecord>{};
}

std::vector<TWmfRecord> Only(const std::vector<TWmfRecord> &records, uint16_t function)
{
    std::vector<TWmfRecord> result;
    for (const TWmfRecord &r : records)
        if (r.Function == function)
            result.push_back(r);
    return result;
}

bool Reddish(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 160 && qBlue(p) < 160;
}
bool Close(QRgb p, QRgb q)
{
    return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) < 24;
}

} // namespace

class TestMetafile : public QObject {
    Q_OBJECT
private slots:
    void placeableHeader_data()
    {
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<int>("frameHeight");
        QTest::addColumn<int>("boxRight");
        QTest::addColumn<int>("boxBottom");
        // 249 pixels on a 1920-pixel, 508 mm screen: frame 6588, box 249.
        QTest::newRow("96 dpi chart") << 6588 << 6588 << 249 << 249;
        QTest::newRow("one pixel") << 26 << 26 << 1 << 1;
        QTest::newRow("half rounds up") << 3175 << 1270 << 120 << 48; // 120.0, 48.0
        QTest::newRow("2000 x 1000") << 52917 << 26458 << 2000 << 1000;
    }
    void placeableHeader()
    {
        QFETCH(int, frameWidth);
        QFETCH(int, frameHeight);
        QFETCH(int, boxRight);
        QFETCH(int, boxBottom);
        TMetaRecording rec = Sampler();
        rec.FrameWidth = frameWidth;
        rec.FrameHeight = frameHeight;
        const QByteArray wmf = PlaceableWmfBytes(rec);
        QCOMPARE(wmf.left(10), QByteArray::fromHex("d7cdc69a000000000000"));
        QCOMPARE(U16(wmf, 10), boxRight);
        QCOMPARE(U16(wmf, 12), boxBottom);
        QCOMPARE(U16(wmf, 14), 96);
        QCOMPARE(U32(wmf, 16), 0u);
        uint16_t sum = 0;
        for (int i = 0; i < 11; ++i)
            sum ^= U16(wmf, 2 * i);
        QCOMPARE(sum, 0);
    }

    void metaHeader()
    {
        const QByteArray wmf = PlaceableWmfBytes(Sampler());
        QCOMPARE(U16(wmf, 22), 1);      // memory metafile
        QCOMPARE(U16(wmf, 24), 9);      // header words
        QCOMPARE(U16(wmf, 26), 0x0300); // version
        QCOMPARE(U32(wmf, 28), uint32_t((wmf.size() - 22) / 2));
        QCOMPARE(U16(wmf, 32), 2); // two objects alive at most
        const std::vector<TWmfRecord> records = WmfRecords(wmf);
        QVERIFY(!records.empty());
        size_t largest = 0;
        for (const TWmfRecord &r : records)
            largest = std::max(largest, r.Params.size() + 3);
        QCOMPARE(U32(wmf, 34), uint32_t(largest));
        QCOMPARE(U16(wmf, 38), 0);
        QCOMPARE(records.back().Function, 0); // META_EOF
        QCOMPARE(records.back().Params.size(), size_t(0));
    }

    // The window spans the recording's pixels in the anisotropic mode.
    void mappingFillsTheBox()
    {
        const std::vector<TWmfRecord> records = WmfRecords(PlaceableWmfBytes(Sampler()));
        QCOMPARE(Only(records, 0x0103).at(0).Params, std::vector<int16_t>({8}));
        QCOMPARE(Only(records, 0x020B).at(0).Params, std::vector<int16_t>({0, 0}));
        QCOMPARE(Only(records, 0x020C).at(0).Params, std::vector<int16_t>({100, 200})); // y, x
    }

    void reversedParameters()
    {
        const std::vector<TWmfRecord> records = WmfRecords(PlaceableWmfBytes(Sampler()));
        // PIE: YRadial2, XRadial2, YRadial1, XRadial1, Bottom, Right, Top, Left.
        QCOMPARE(Only(records, 0x081A).at(0).Params, std::vector<int16_t>({10, 50, 50, 90, 90, 90, 10, 10}));
        QCOMPARE(Only(records, 0x041B).at(0).Params, std::vector<int16_t>({50, 190, 10, 150}));
        QCOMPARE(Only(records, 0x0213).at(0).Params, std::vector<int16_t>({95, 90}));
        // Fill: pattern copy, then height, width, top, left.
        QCOMPARE(Only(records, 0x061D).at(0).Params, std::vector<int16_t>({0x0021, 0x00F0, 100, 200, 0, 0}));
    }

    // The lowest free slot is reused, whatever handles the recording used.
    void objectSlots()
    {
        TMetaRecording rec;
        rec.Records = {Pen(7, Red),
                       Brush(3, White),
                       Object(K::DeleteObject, 7),
                       Brush(9, Yellow),
                       Object(K::SelectObject, 9),
                       Object(K::DeleteObject, 3),
                       Object(K::DeleteObject, 9)};
        const QByteArray wmf = PlaceableWmfBytes(rec);
        const std::vector<TWmfRecord> records = WmfRecords(wmf);
        QCOMPARE(U16(wmf, 32), 2);
        QCOMPARE(Only(records, 0x01F0).size(), size_t(3));
        QCOMPARE(Only(records, 0x01F0)[0].Params, std::vector<int16_t>({0}));
        QCOMPARE(Only(records, 0x012D)[0].Params, std::vector<int16_t>({0}));
        QCOMPARE(Only(records, 0x01F0)[1].Params, std::vector<int16_t>({1}));
        QCOMPARE(Only(records, 0x01F0)[2].Params, std::vector<int16_t>({0}));
        // Pen: solid, width 1, red.
        QCOMPARE(Only(records, 0x02FA)[0].Params, std::vector<int16_t>({0, 1, 0, 0xFF, 0}));
        // Brush: solid, yellow, no hatch.
        QCOMPARE(Only(records, 0x02FC)[1].Params, std::vector<int16_t>({0, -1, 0, 0}));
    }

    // Coinciding rays: the whole ellipse and the radius to where the ray
    // meets it (readers would draw an empty arc), the position kept.
    void wholeEllipsePie()
    {
        TMetaRecording rec;
        rec.Records = {Figure(K::MoveTo, {7, 8}), Figure(K::Pie, {4, 4, 244, 124, 300, 64, 250, 64})};
        const std::vector<TWmfRecord> records = WmfRecords(PlaceableWmfBytes(rec));
        QVERIFY(Only(records, 0x081A).empty());
        QCOMPARE(Only(records, 0x0418).at(0).Params, std::vector<int16_t>({124, 244, 4, 4}));
        QCOMPARE(Only(records, 0x0214).size(), size_t(3));
        QCOMPARE(Only(records, 0x0214)[1].Params, std::vector<int16_t>({64, 124})); // the centre
        QCOMPARE(Only(records, 0x0213).at(0).Params, std::vector<int16_t>({64, 244}));
        QCOMPARE(Only(records, 0x0214)[2].Params, std::vector<int16_t>({8, 7}));
    }

    void coordinatesBeyond16BitsFail()
    {
        TMetaRecording rec = Sampler();
        rec.Records.push_back(Figure(K::Rectangle, {0, 0, 40000, 10}));
        QVERIFY_THROWS_EXCEPTION(EOSError, PlaceableWmfBytes(rec));
        QCOMPARE(EmfBytes(rec, TScreenMetrics()).isEmpty(), false); // 32-bit coordinates
    }

    void emfHeader()
    {
        TScreenMetrics screen;
        screen.WidthPx = 1920;
        screen.HeightPx = 1080;
        screen.WidthMm = 508;
        screen.HeightMm = 286;
        const QByteArray emf = EmfBytes(Sampler(), screen);
        QCOMPARE(U32(emf, 0), 1u);
        QCOMPARE(U32(emf, 4), 108u);
        QCOMPARE(std::vector<int32_t>({I32(emf, 8), I32(emf, 12), I32(emf, 16), I32(emf, 20)}),
                 std::vector<int32_t>({0, 0, 199, 99})); // bounds, inclusive
        QCOMPARE(std::vector<int32_t>({I32(emf, 24), I32(emf, 28), I32(emf, 32), I32(emf, 36)}),
                 std::vector<int32_t>({0, 0, 5292, 2646})); // frame
        QCOMPARE(emf.mid(40, 4), QByteArray(" EMF"));
        QCOMPARE(U32(emf, 44), 0x10000u);
        QCOMPARE(U32(emf, 48), uint32_t(emf.size()));
        QCOMPARE(U16(emf, 56), 3); // two objects and the metafile itself
        QCOMPARE(U16(emf, 58), 0);
        QCOMPARE(std::vector<uint32_t>({U32(emf, 72), U32(emf, 76), U32(emf, 80), U32(emf, 84)}),
                 std::vector<uint32_t>({1920, 1080, 508, 286}));
        QCOMPARE(U32(emf, 100), 508000u);
        QCOMPARE(U32(emf, 104), 286000u);
        // The records fill the file and end with EMR_EOF.
        qsizetype at = 0;
        uint32_t count = 0, last = 0;
        while (at + 8 <= emf.size()) {
            last = U32(emf, at);
            at += U32(emf, at + 4);
            ++count;
        }
        QCOMPARE(at, emf.size());
        QCOMPARE(count, U32(emf, 52));
        QCOMPARE(last, 14u);
    }

    void emf2svgParsesEveryRecord()
    {
        const QByteArray emf = EmfBytes(Sampler(), TScreenMetrics());
        bool unsupported = true;
        const QStringList names = oracle::EmfRecordsParsed(emf, &unsupported);
        QCOMPARE(uint32_t(names.size()), U32(emf, 52));
        QVERIFY(!unsupported);
        QCOMPARE(names.first(), "U_EMR_HEADER");
        QCOMPARE(names.last(), "U_EMR_EOF");
        for (const char *name : {"U_EMR_PIE", "U_EMR_ELLIPSE", "U_EMR_RECTANGLE", "U_EMR_POLYGON",
                                 "U_EMR_POLYLINE", "U_EMR_LINETO", "U_EMR_BITBLT", "U_EMR_INTERSECTCLIPRECT"})
            QVERIFY2(names.contains(name), name);
    }

    // Each figure where the readers draw it.
    void readersDrawTheFigures_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("WMF through libwmf") << "wmf";
        QTest::newRow("EMF through emf2svg") << "emf";
    }
    void readersDrawTheFigures()
    {
        QFETCH(QString, format);
        const QImage image = format == "wmf"
                                 ? oracle::RenderWmf(PlaceableWmfBytes(Sampler()))
                                 : oracle::RenderEmf(EmfBytes(Sampler(), TScreenMetrics()), 200, 100);
        QCOMPARE(image.size(), QSize(200, 100));
        const QRgb yellow = qRgb(255, 255, 0), white = qRgb(255, 255, 255);
        const struct {
            int x, y;
            QRgb color;
        } fills[] = {{5, 5, yellow},   {70, 30, white},  {30, 30, yellow}, {70, 70, yellow},
                     {120, 30, white}, {170, 30, white}, {120, 70, white}, {170, 75, yellow},
                     {20, 75, white},  {40, 75, yellow}, {195, 5, yellow}};
        for (const auto &f : fills)
            QVERIFY2(Close(image.pixel(f.x, f.y), f.color),
                     qPrintable(QString("fill at %1,%2").arg(f.x).arg(f.y)));
        const QPoint outlines[] = {{70, 50},  {50, 30},  {100, 30}, {150, 30}, {120, 60},
                                   {170, 60}, {190, 75}, {50, 95},  {10, 75}};
        for (const QPoint &p : outlines)
            QVERIFY2(oracle::Near(image, p.x(), p.y(), Reddish),
                     qPrintable(QString("line at %1,%2").arg(p.x()).arg(p.y())));
    }
};

QTEST_GUILESS_MAIN(TestMetafile)
#include "tst_metafile.moc"
