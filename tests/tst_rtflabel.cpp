#include "controls/RtfLabel.h"
#include "formats/RtfReader.h"
#include "platform/Exceptions.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

Q_DECLARE_METATYPE(TRect)

namespace {

// The character format of the character at a position of a document.
QTextCharFormat FormatAt(QTextDocument &doc, int position)
{
    QTextCursor cursor(&doc);
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

QString Nested(int depth)
{
    return QStringLiteral("{\\rtf1 ") + QString(depth - 1, u'{') + u'x' + QString(depth, u'}');
}

int CountPixels(const QImage &image, const QRect &area, QRgb color)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == color;
    return count;
}

const QByteArray RedText = "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}\\fs48\\cf1 MMMM}";
const QRgb Green = qRgb(0, 160, 0);
const QRgb Red = qRgb(255, 0, 0);

} // namespace

class TestRTFLabel : public QObject {
    Q_OBJECT
private slots:
    void layoutRectTwips_data()
    {
        QTest::addColumn<TRect>("pixels");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<TRect>("twips");
        const TRect label{0, 0, 217, 33};
        QTest::newRow("about label, 96 dpi") << label << 96 << TRect{15, 15, 3255, 495};
        QTest::newRow("about label, 120 dpi") << label << 120 << TRect{12, 12, 2604, 396};
        QTest::newRow("no resolution counts as 96") << label << 0 << TRect{15, 15, 3255, 495};
        QTest::newRow("offset rectangle") << TRect{72, 8, 289, 41} << 96 << TRect{1095, 135, 4335, 615};
        // Half a twip per pixel: 0.5 and 2.5 round down to even, 1.5 up.
        QTest::newRow("halves to even") << TRect{0, 4, 4, 8} << 2880 << TRect{0, 2, 2, 4};
    }
    void layoutRectTwips()
    {
        QFETCH(TRect, pixels);
        QFETCH(int, dpi);
        QFETCH(TRect, twips);
        QCOMPARE(TRTFLabel::LayoutRectTwips(pixels, dpi, dpi), twips);
    }

    void readText_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QByteArray("{\\rtf1 Hello}") << "Hello";
        QTest::newRow("groups") << QByteArray("{\\rtf1 a{\\b b}c}") << "abc";
        QTest::newRow("code page bytes")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1252 \\'e9t\\'E9 \\'80}") << "été €";
        QTest::newRow("raw high bytes") << QByteArray("{\\rtf1 g\xe2teau}") << "gâteau";
        QTest::newRow("unicode, one stand-in") << QByteArray("{\\rtf1 \\u8364?x}") << "€x";
        QTest::newRow("unicode, two stand-ins") << QByteArray("{\\rtf1\\uc2 \\u8364\\'80?x}") << "€x";
        QTest::newRow("unicode, no stand-in") << QByteArray("{\\rtf1\\uc0 \\u233 x}") << "éx";
        QTest::newRow("unicode, negative") << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << "\U0001F600";
        QTest::newRow("stand-in cut by a group") << QByteArray("{\\rtf1\\uc3 {\\u233}x}") << "éx";
        QTest::newRow("paragraphs") << QByteArray("{\\rtf1 a\\par b}") << "a\nb";
        QTest::newRow("escaped line end") << QByteArray("{\\rtf1 a\\\nb}") << "a\nb";
        QTest::newRow("line breaks in the source") << QByteArray("{\\rtf1 a\r\nb}") << "ab";
        QTest::newRow("skipped destinations")
            << QByteArray("{\\rtf1{\\*\\generator W;}{\\info{\\title T}}{\\stylesheet{\\s0 N;}}x}") << "x";
        QTest::newRow("tables")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}x}") << "x";
        QTest::newRow("escaped symbols") << QByteArray("{\\rtf1 \\{\\}\\\\}") << "{}\\";
        QTest::newRow("named characters") << QByteArray("{\\rtf1 \\emdash\\~\\lquote}") << "—\u00A0‘";
        QTest::newRow("unknown words ignored") << QByteArray("{\\rtf1\\foo12\\bar-3 x}") << "x";
        QTest::newRow("binary data") << QByteArray("{\\rtf1 a\\bin3 x}yb}") << "ab";
        QTest::newRow("after the document") << QByteArray("{\\rtf1 x}junk{") << "x";
        QTest::newRow("empty document") << QByteArray("{\\rtf1}") << "";
        QTest::newRow("deepest nesting") << Nested(RtfMaxDepth).toLatin1() << "x";
    }
    void readText()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QTextDocument doc;
        QVERIFY(ReadRtf(rtf, doc));
        QCOMPARE(doc.toRawText().replace(QChar::ParagraphSeparator, u'\n'), text);
    }

    void notRtf_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain text") << QByteArray("Bonjour");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("group left open") << QByteArray("{\\rtf1 open");
        QTest::newRow("bad hex") << QByteArray("{\\rtf1 \\'zz}");
        QTest::newRow("hex cut") << QByteArray("{\\rtf1 \\'4");
        QTest::newRow("sign without digits") << QByteArray("{\\rtf1\\b- x}");
        QTest::newRow("word too long") << QByteArray("{\\rtf1\\") + QByteArray(33, 'a') + "}";
        QTest::newRow("number too long") << QByteArray("{\\rtf1\\fs12345678901 x}");
        QTest::newRow("binary past the end") << QByteArray("{\\rtf1\\bin99 x}");
        QTest::newRow("too deep") << Nested(RtfMaxDepth + 1).toLatin1();
        QTest::newRow("too long") << QByteArray("{\\rtf1 ") + QByteArray(RtfMaxBytes, 'x') + "}";
    }
    void notRtf()
    {
        QFETCH(QByteArray, bytes);
        QTextDocument doc;
        QVERIFY(!ReadRtf(bytes, doc));
    }

    void formats()
    {
        QTextDocument doc;
        QVERIFY(ReadRtf("{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
                        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                        "\\f1\\fs40\\b\\i\\ul\\cf2 X{\\b0\\cf1 Y}Z\\plain W\\ulnone\\cf0 V}",
                        doc));
        QCOMPARE(doc.toPlainText(), QStringLiteral("XYZWV"));
        const QTextCharFormat x = FormatAt(doc, 0);
        QCOMPARE(x.fontFamilies().toStringList(), QStringList{"Courier New"});
        QCOMPARE(x.fontPointSize(), 20.0);
        QCOMPARE(x.fontWeight(), int(QFont::Bold));
        QVERIFY(x.fontItalic());
        QVERIFY(x.fontUnderline());
        QCOMPARE(x.foreground().color(), QColor(0, 0, 255));
        const QTextCharFormat y = FormatAt(doc, 1);
        QCOMPARE(y.fontWeight(), int(QFont::Normal));
        QCOMPARE(y.foreground().color(), QColor(255, 0, 0));
        QCOMPARE(FormatAt(doc, 2), x); // the group's end restores
        const QTextCharFormat w = FormatAt(doc, 3);
        QCOMPARE(w.fontFamilies().toStringList(), QStringList{"Arial"});
        QCOMPARE(w.fontPointSize(), 12.0);
        QVERIFY(!w.fontItalic());
        QVERIFY(!w.hasProperty(QTextFormat::ForegroundBrush)); // automatic colour
    }

    void alignment()
    {
        QTextDocument doc;
        QVERIFY(ReadRtf("{\\rtf1\\qc a\\par\\pard b\\par\\qr c}", doc));
        QCOMPARE(doc.blockCount(), 3);
        QCOMPARE(doc.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
        QCOMPARE(doc.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignLeft);
        QCOMPARE(doc.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignRight);
    }

    void plainTextFallback_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QByteArray("Bonjour") << "Bonjour";
        QTest::newRow("UTF-8") << QByteArray("gâteau") << "gâteau";
        QTest::newRow("Windows-1252") << QByteArray("g\xe2teau \x80") << "gâteau €";
        QTest::newRow("broken RTF") << QByteArray("{\\rtf1 open") << "{\\rtf1 open";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void plainTextFallback()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        TRTFLabel label;
        label.LoadFromBytes(bytes);
        QCOMPARE(label.Document().toPlainText(), text);
        QCOMPARE(label.RichText(), bytes);
    }

    void unreadable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("null byte") << QByteArray("ab\0cd", 5);
        QTest::newRow("too long") << QByteArray(RtfMaxBytes + 1, 'x');
    }
    void unreadable()
    {
        QFETCH(QByteArray, bytes);
        TRTFLabel label;
        label.LoadFromBytes("{\\rtf1 kept}");
        try {
            label.LoadFromBytes(bytes);
            QFAIL("no error");
        } catch (const Exception &error) {
            QCOMPARE(error.Message(), QStringLiteral("Erreur au chargement du flux"));
        }
        QCOMPARE(label.Document().toPlainText(), QStringLiteral("kept"));
    }

    void stream()
    {
        TRTFLabel label;
        QBuffer closed;
        QVERIFY_THROWS_EXCEPTION(Exception, label.LoadFromStream(closed));
        QByteArray bytes("{\\rtf1 flux}");
        QBuffer open(&bytes);
        QVERIFY(open.open(QIODevice::ReadOnly));
        label.LoadFromStream(open);
        QCOMPARE(label.Document().toPlainText(), QStringLiteral("flux"));
    }

    // The about window's title: the program's name, large, bold and coloured,
    // within the 217 x 33 label less its inset.
    void aboutDocument()
    {
        QFile file(QStringLiteral(":/about.rtf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextDocument doc;
        doc.setDocumentMargin(0);
        QVERIFY(ReadRtf(file.readAll(), doc));
        QCOMPARE(doc.toPlainText(), QStringLiteral("Tranchel"));
        const QTextCharFormat format = FormatAt(doc, 0);
        QCOMPARE(format.fontWeight(), int(QFont::Bold));
        QVERIFY(format.fontPointSize() >= 14);
        QVERIFY(format.hasProperty(QTextFormat::ForegroundBrush));
        QVERIFY2(doc.size().width() <= 216 && doc.size().height() <= 32,
                 qPrintable(QStringLiteral("%1 x %2").arg(doc.size().width()).arg(doc.size().height())));
    }

    void painting_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("updating");
        QTest::addColumn<QRgb>("corner");
        QTest::addColumn<bool>("text");
        QTest::newRow("transparent") << true << false << Green << true;
        QTest::newRow("opaque white") << false << false << qRgb(255, 255, 255) << true;
        QTest::newRow("while updating") << true << true << Green << false;
    }
    void painting()
    {
        QFETCH(bool, transparent);
        QFETCH(bool, updating);
        QFETCH(QRgb, corner);
        QFETCH(bool, text);
        QWidget parent;
        parent.resize(300, 100);
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, QColor(Green));
        parent.setPalette(palette);
        TRTFLabel label(&parent);
        label.setGeometry(72, 8, 217, 33);
        label.LoadFromBytes(RedText);
        label.SetTransparent(transparent);
        label.SetColor(clWhite);
        if (updating)
            label.BeginUpdate();
        const QImage image = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.pixel(72, 8), corner);
        QCOMPARE(image.pixel(288, 40), corner);
        QCOMPARE(CountPixels(image, QRect(73, 9, 216, 32), Red) > 0, text);
        // The 1-pixel inset stays clear, and the text is cut at the label.
        QCOMPARE(CountPixels(image, QRect(72, 8, 1, 33), Red), 0);
        QCOMPARE(CountPixels(image, QRect(72, 8, 217, 1), Red), 0);
        QCOMPARE(CountPixels(image, QRect(0, 41, 300, 59), Red), 0);
        if (updating) {
            label.EndUpdate();
            const QImage after = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY(CountPixels(after, QRect(73, 9, 216, 32), Red) > 0);
        }
    }

    void version() { QCOMPARE(TRTFLabel().Version(), QStringLiteral("1.3.0.0")); }
};

QTEST_MAIN(TestRTFLabel)
#include "tst_rtflabel.moc"
