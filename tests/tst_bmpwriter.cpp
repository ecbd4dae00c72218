#include "formats/BmpWriter.h"
#include "platform/Exceptions.h"
#include "tst_export_oracles.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using oracle::U16;
using oracle::U32;

// A picture whose every pixel differs from its neighbours.
QImage Pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y) & 0xFF, (y * 53 + 7 * x) & 0xFF, (x * y) & 0xFF));
    return image;
}

// The picture as ImageMagick decodes the file: width, height and RGB bytes.
QByteArray DecodeWithImageMagick(const QByteArray &file, int &w, int &h)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.bmp");
    QByteArray size;
    if (!oracle::Save(path, file) || !oracle::Run("identify", {"-format", "%w %h", path}, &size))
        return {};
    const QList<QByteArray> dimensions = size.split(' ');
    if (dimensions.size() != 2)
        return {};
    w = dimensions[0].toInt();
    h = dimensions[1].toInt();
    QByteArray rgb;
    return oracle::Run("convert", {path, "-depth", "8", "rgb:-"}, &rgb) ? rgb : QByteArray();
}

} // namespace

class TestBmpWriter : public QObject {
    Q_OBJECT
private slots:
    void header_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("stride");
        QTest::newRow("chart 249 x 249 at 32") << 249 << 249 << 32 << 996;
        QTest::newRow("width 5 at 24 pads 15 to 16") << 5 << 3 << 24 << 16;
        QTest::newRow("width 249 at 24 pads 747 to 748") << 249 << 2 << 24 << 748;
        QTest::newRow("width 3 at 16 pads 6 to 8") << 3 << 4 << 16 << 8;
        QTest::newRow("width 2 at 16 needs no padding") << 2 << 2 << 16 << 4;
        QTest::newRow("one pixel at 32") << 1 << 1 << 32 << 4;
    }
    void header()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, bits);
        QFETCH(int, stride);
        const QByteArray b = BmpFileBytes(Pattern(width, height), bits);
        QCOMPARE(b.size(), 54 + stride * height);
        QCOMPARE(b.left(2), QByteArray("BM"));
        QCOMPARE(U32(b, 2), uint32_t(b.size()));
        QCOMPARE(U32(b, 6), 0u);
        QCOMPARE(U32(b, 10), 54u);
        QCOMPARE(U32(b, 14), 40u);
        QCOMPARE(U32(b, 18), uint32_t(width));
        QCOMPARE(U32(b, 22), uint32_t(height));
        QCOMPARE(U16(b, 26), 1);
        QCOMPARE(U16(b, 28), bits);
        QCOMPARE(U32(b, 30), 0u);
        QCOMPARE(U32(b, 34), uint32_t(stride * height));
        for (int at = 38; at < 54; at += 4)
            QCOMPARE(U32(b, at), 0u);
        // Row padding is zero.
        const int used = width * bits / 8;
        for (int y = 0; y < height; ++y)
            for (int x = used; x < stride; ++x)
                QCOMPARE(b[54 + y * stride + x], '\0');
    }

    void pixelBytes_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("expected"); // bottom-left pixel, then the pixel right of it
        // Bottom-left is (0, 1) = rgb(1, 53, 0); right of it (1, 1) = rgb(38, 60, 1).
        QTest::newRow("32: blue green red 0") << 32
                                              << QByteArray::fromHex("00350100"
                                                                     "013c2600");
        QTest::newRow("24: blue green red") << 24
                                            << QByteArray::fromHex("003501"
                                                                   "013c26");
        // 5-5-5: red 1>>3=0, green 53>>3=6, blue 0 -> 0x00C0; red 38>>3=4, green 60>>3=7, blue 1>>3=0 ->
        // 0x10E0
        QTest::newRow("16: 5-5-5") << 16
                                   << QByteArray::fromHex("c000"
                                                          "e010");
    }
    void pixelBytes()
    {
        QFETCH(int, bits);
        QFETCH(QByteArray, expected);
        const QByteArray b = BmpFileBytes(Pattern(2, 2), bits);
        QCOMPARE(b.mid(54, expected.size()), expected);
    }

    void otherDepthsWriteAt32() { QCOMPARE(U16(BmpFileBytes(Pattern(2, 2), 8), 28), 32); }

    void screenDepth_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("file");
        QTest::newRow("24-bit visual stores 32") << 32 << 32;
        QTest::newRow("24") << 24 << 24;
        QTest::newRow("16") << 16 << 16;
        QTest::newRow("15") << 15 << 16;
        QTest::newRow("8") << 8 << 32;
    }
    void screenDepth()
    {
        QFETCH(int, screen);
        QFETCH(int, file);
        QCOMPARE(BmpDepthForScreen(screen), file);
    }

    // The file's sizes are 32-bit: the largest square picture at 32 bits per
    // pixel is 23,170 pixels a side. The pixels are never touched, so the
    // picture costs address space only.
    void sizeLimit_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("message"); // empty: the file can be made
        QTest::newRow("23170 at 32") << 23170 << 32 << "";
        QTest::newRow("23171 at 32") << 23171 << 32
                                     << QString::fromUtf8(
                                            "Image trop grande pour le format BMP (23171 × 23171 pixels).");
        QTest::newRow("23171 at 24") << 23171 << 24 << "";
    }
    void sizeLimit()
    {
        QFETCH(int, side);
        QFETCH(int, bits);
        QFETCH(QString, message);
        const QImage image(side, side, QImage::Format_RGB32);
        if (image.isNull())
            QSKIP("no room for the picture");
        QString actual;
        try {
            const TBmpFile file(image, bits);
            QVERIFY(file.Size() <= INT32_MAX);
        } catch (const Exception &e) {
            actual = e.Message();
        }
        QCOMPARE(actual, message);
    }

    void nullImageIsEmptyPicture()
    {
        const QByteArray b = BmpFileBytes(QImage(), 32);
        QCOMPARE(b.size(), 54);
        QCOMPARE(U32(b, 18), 0u);
        QCOMPARE(U32(b, 22), 0u);
    }

    // ImageMagick decodes the file to the pixels it was made of.
    void imageMagickReadsSamePixels_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("bits");
        QTest::newRow("32") << 249 << 32;
        QTest::newRow("24, padded rows") << 251 << 24;
        QTest::newRow("16, padded rows") << 83 << 16;
    }
    void imageMagickReadsSamePixels()
    {
        QFETCH(int, width);
        QFETCH(int, bits);
        const int height = 61;
        const QImage image = Pattern(width, height);
        int w = 0, h = 0;
        const QByteArray rgb = DecodeWithImageMagick(BmpFileBytes(image, bits), w, h);
        QCOMPARE(w, width);
        QCOMPARE(h, height);
        QCOMPARE(rgb.size(), width * height * 3);
        const int shift = bits == 16 ? 3 : 0; // 16 bits keep the top five bits of each component
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb p = image.pixel(x, y);
                const uchar *d = reinterpret_cast<const uchar *>(rgb.constData()) + (y * width + x) * 3;
                if ((d[0] >> shift) != (qRed(p) >> shift) || (d[1] >> shift) != (qGreen(p) >> shift) ||
                    (d[2] >> shift) != (qBlue(p) >> shift))
                    QFAIL(qPrintable(QString("pixel %1,%2 differs").arg(x).arg(y)));
            }
    }
};

QTEST_GUILESS_MAIN(TestBmpWriter)
#include "tst_bmpwriter.moc"
