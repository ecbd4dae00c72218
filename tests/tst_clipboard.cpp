#include "platform/Clipboard.h"
#include "tst_export_oracles.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QTest>

namespace {

QImage Picture()
{
    QImage image(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7, y * 11, (x + y) * 3));
    return image;
}

} // namespace

// Another X client (xclip) reads what the adapter put on the clipboard.
class TestClipboard : public QObject {
    Q_OBJECT
private slots:
    void init() { QGuiApplication::clipboard()->setText("earlier text"); }

    void imageReplacesText()
    {
        QCOMPARE(oracle::ReadClipboardWithXclip("UTF8_STRING"), QByteArray("earlier text"));
        TClipboard::Instance().SetImage(Picture());
        QCOMPARE(TClipboard::Instance().OpenCount(), 0);
        const QStringList targets = oracle::ClipboardTargets();
        QVERIFY2(targets.contains("image/png"), qPrintable(targets.join(' ')));
        for (const char *text : {"UTF8_STRING", "text/plain", "STRING"})
            QVERIFY2(!targets.contains(text), text);
        QImage png;
        QVERIFY(png.loadFromData(oracle::ReadClipboardWithXclip("image/png"), "PNG"));
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), Picture());
    }

    void metafileBytesUnderBothNames()
    {
        const QByteArray bytes("\x01\x00\x00\x00 any metafile bytes", 24);
        TClipboard::Instance().SetPictureBytes(bytes, {EmfMimeOffice, EmfMime});
        const QStringList targets = oracle::ClipboardTargets();
        QVERIFY2(targets.contains(EmfMimeOffice), qPrintable(targets.join(' ')));
        QVERIFY(targets.contains(EmfMime));
        QVERIFY(!targets.contains("UTF8_STRING"));
        QVERIFY(!targets.contains("image/png"));
        QCOMPARE(oracle::ReadClipboardWithXclip(EmfMime), bytes);
        QCOMPARE(oracle::ReadClipboardWithXclip(EmfMimeOffice), bytes);
    }

    // Only the outermost close hands the content over.
    void nestedOpens()
    {
        TClipboard &clipboard = TClipboard::Instance();
        clipboard.Open();
        clipboard.SetPictureBytes("inner", {EmfMime});
        QCOMPARE(clipboard.OpenCount(), 1);
        QCOMPARE(oracle::ReadClipboardWithXclip("UTF8_STRING"), QByteArray("earlier text"));
        clipboard.Close();
        QCOMPARE(clipboard.OpenCount(), 0);
        QCOMPARE(oracle::ReadClipboardWithXclip(EmfMime), QByteArray("inner"));
        clipboard.Close(); // an unbalanced close changes nothing
        QCOMPARE(clipboard.OpenCount(), 0);
    }

    // An opening that never empties leaves the clipboard as it was.
    void openAndCloseAloneKeepContent()
    {
        TClipboard::Instance().Open();
        TClipboard::Instance().Close();
        QCOMPARE(oracle::ReadClipboardWithXclip("UTF8_STRING"), QByteArray("earlier text"));
    }
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
