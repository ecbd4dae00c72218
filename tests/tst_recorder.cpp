#include "app/PieCharts.h"
#include "chart/ChartEngine.h"
#include "chart/Series.h"
#include "render/MetafileRecorder.h"
#include "render/RasterDevice.h"

#include <QTest>

namespace {

using Kind = TMetaRecord::Kind;

struct TStep {
    Kind Type;
    int Handle;
    friend bool operator==(const TStep &, const TStep &) = default;
};

std::vector<TStep> Steps(const TMetaRecording &recording)
{
    std::vector<TStep> steps;
    for (const TMetaRecord &r : recording.Records)
        steps.push_back({r.Type, r.Handle});
    return steps;
}

int CountOf(const TMetaRecording &recording, Kind kind)
{
    return int(std::count_if(recording.Records.begin(), recording.Records.end(),
                             [kind](const TMetaRecord &r) { return r.Type == kind; }));
}

TPieSeries *Configure(TChart &chart, bool drawingArea, int side, int parts, int rotation)
{
    SetUpPieChart(chart, drawingArea ? clWhite : clNone);
    chart.resize(side, side);
    TPieSeries *pie = chart.AddSeries(std::make_unique<TPieSeries>());
    SetUpPieSeries(*pie, !drawingArea);
    pie->SetRotationAngle(rotation);
    for (int i = 0; i < parts; ++i)
        pie->AddPie(100);
    return pie;
}

QImage WhiteImage(const TRect &r)
{
    QImage image(r.Width(), r.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

class TestRecorder : public QObject {
    Q_OBJECT
private slots:
    // A pen or brush that differs from the current one becomes a new object
    // under the lowest free handle, selected before the old one is deleted.
    void objects()
    {
        TMetafileRecorder recorder(10, 10, 100, 100);
        recorder.SelectPen({}); // the initial pen: nothing to record
        recorder.SelectPen({0xFF, 1, TPenStyle::psSolid});
        recorder.SelectPen({0xFF, 1, TPenStyle::psSolid});
        recorder.SelectBrush({0xFF00, TBrushStyle::bsSolid});
        recorder.SelectPen({0, 1, TPenStyle::psClear});
        recorder.SelectBrush({0xFF00, TBrushStyle::bsClear});
        const std::vector<TStep> expected = {
            {Kind::CreatePen, 1},   {Kind::SelectObject, 1},                          // pen 1
            {Kind::CreateBrush, 2}, {Kind::SelectObject, 2},                          // brush 2
            {Kind::CreatePen, 3},   {Kind::SelectObject, 3}, {Kind::DeleteObject, 1}, // pen 3
            {Kind::CreateBrush, 1}, {Kind::SelectObject, 1}, {Kind::DeleteObject, 2}, // brush in 1
        };
        QCOMPARE(Steps(recorder.Recording()), expected);
        QCOMPARE(recorder.Recording().MaxHandles, 3);
        QCOMPARE(recorder.Recording().Records[0].Pen.Color, TRgb(0xFF));
        QCOMPARE(recorder.Recording().Records[7].Brush.Style, TBrushStyle::bsClear);
    }

    void stateRecordedOnChange()
    {
        TMetafileRecorder recorder(0, -5, 0, 0);
        QCOMPARE(recorder.Recording().Width, 1);
        QCOMPARE(recorder.Recording().Height, 1);
        recorder.SetBkMode(TBkMode::Opaque);
        recorder.SetBkColor(0xFFFFFF);
        recorder.SetTextColor(0);
        recorder.SetClipRect(std::nullopt);
        QVERIFY(recorder.Recording().Records.empty());
        recorder.SetBkMode(TBkMode::Transparent);
        recorder.SetBkColor(0x123456);
        recorder.SetClipRect(TRect{1, 2, 3, 4});
        recorder.SetClipRect(std::nullopt);
        const auto &records = recorder.Recording().Records;
        QCOMPARE(int(records.size()), 4);
        QCOMPARE(records[0].Mode, TBkMode::Transparent);
        QCOMPARE(records[1].Color, TRgb(0x123456));
        QVERIFY(records[2].HasClip);
        QCOMPARE(records[2].Coords[3], 4);
        QVERIFY(!records[3].HasClip);
        const TMetaRecording taken = recorder.TakeRecording();
        QCOMPARE(int(taken.Records.size()), 4);
        QVERIFY(recorder.Recording().Records.empty());
        QCOMPARE(recorder.Recording().Width, 1);
    }

    void figures()
    {
        TMetafileRecorder recorder(10, 10, 100, 100);
        recorder.Pie(1, 2, 3, 4, 5, 6, 7, 8);
        const TPoint points[] = {{1, 1}, {2, 2}, {3, 1}};
        recorder.Polygon(points, 3);
        recorder.Polyline(points, 2);
        recorder.MoveTo(4, 5);
        recorder.LineTo(6, 7);
        recorder.FillRect({1, 2, 3, 4});
        const auto &records = recorder.Recording().Records;
        QCOMPARE(records[0].Coords, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(int(records[1].Points.size()), 3);
        QCOMPARE(int(records[2].Points.size()), 2);
        QCOMPARE(records[4].Type, Kind::LineTo);
        QCOMPARE(records[5].Coords[2], 3);
    }

    // The drawing area records one background fill and one Pie per slice,
    // with two pens and no brush object (white solid is the initial brush).
    void chartRecording()
    {
        TChart chart;
        Configure(chart, true, 249, 10, 0);
        TMetafileRecorder recorder(249, 249, 6588, 6588);
        chart.DrawUnbuffered(recorder, chart.GetRectangle());
        const TMetaRecording &recording = recorder.Recording();
        QCOMPARE(CountOf(recording, Kind::FillRect), 1);
        QCOMPARE(CountOf(recording, Kind::Pie), 10);
        QCOMPARE(CountOf(recording, Kind::CreatePen), 2);
        QCOMPARE(CountOf(recording, Kind::CreateBrush), 0);
        const TMetaRecord &pie =
            recording.Records[size_t(std::find_if(recording.Records.begin(), recording.Records.end(),
                                                  [](const TMetaRecord &r) { return r.Type == Kind::Pie; }) -
                                     recording.Records.begin())];
        QCOMPARE(pie.Coords, (std::array<int, 8>{4, 4, 244, 244, 244, 124, 221, 53}));
    }

    void playbackMatchesDirect_data()
    {
        QTest::addColumn<bool>("drawingArea");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("rotation");
        QTest::newRow("drawing area 10") << true << 249 << 10 << 0;
        QTest::newRow("drawing area 1") << true << 249 << 1 << 33;
        QTest::newRow("drawing area 1000") << true << 300 << 1000 << -30;
        QTest::newRow("preview 10") << false << 49 << 10 << 0;
        QTest::newRow("preview 100") << false << 49 << 100 << 359;
    }
    void playbackMatchesDirect()
    {
        QFETCH(bool, drawingArea);
        QFETCH(int, side);
        QFETCH(int, parts);
        QFETCH(int, rotation);
        TChart chart;
        Configure(chart, drawingArea, side, parts, rotation);
        const TRect r = chart.GetRectangle();
        QImage direct = WhiteImage(r);
        TRasterDevice directDevice(direct);
        chart.DrawUnbuffered(directDevice, r);

        TMetafileRecorder recorder(r.Width(), r.Height(), 100, 100);
        chart.DrawUnbuffered(recorder, r);
        QImage played = WhiteImage(r);
        TRasterDevice playedDevice(played);
        playedDevice.SelectPen({0xFF, 3, TPenStyle::psDash}); // the player starts from the default state
        PlayMetaRecording(recorder.Recording(), playedDevice);
        QCOMPARE(played, direct);
        if (!drawingArea) // the black pen is the initial one; brushes replace each other
            QCOMPARE(recorder.Recording().MaxHandles, 2);
    }
};

QTEST_MAIN(TestRecorder)
#include "tst_recorder.moc"
