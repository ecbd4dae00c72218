#include "tests/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const int PictureCount = 23;

QString picturePath(int index)
{
    return QStringLiteral(":/images/%1.png").arg(index, 2, 10, QLatin1Char('0'));
}

} // namespace

// The pictures and icons compiled into the program, and what `cmake --install` lays out.
class TestResources : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void picture_data();
    void picture();
    void picturesDiffer();
    void programIcon_data();
    void programIcon();

    void installedProgram();
    void installedDesktopEntry();
    void installedIcon_data();
    void installedIcon();
    void installedScalableIcon();

private:
    QTemporaryDir FPrefix;
    QString FInstallLog;
};

void TestResources::initTestCase()
{
    QVERIFY(FPrefix.isValid());
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    QVERIFY2(!cmake.isEmpty(), "cmake is not on the search path");
    QProcess install;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DESTDIR"));
    install.setProcessEnvironment(env);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(cmake, {QStringLiteral("--install"), QStringLiteral(TRANCHEL_BINARY_DIR),
                          QStringLiteral("--prefix"), FPrefix.path()});
    QVERIFY(install.waitForFinished(120000));
    FInstallLog = QString::fromLocal8Bit(install.readAll());
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             qPrintable(FInstallLog));
}

void TestResources::picture_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < PictureCount; ++i)
        QTest::newRow(qPrintable(picturePath(i))) << i;
}

// Image-list pictures: 16 x 16, each pixel either opaque or fully transparent (a mask,
// so they sit cleanly on any background), and really drawn.
void TestResources::picture()
{
    QFETCH(int, index);
    const QImage image(picturePath(index));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(16, 16));
    QVERIFY(image.hasAlphaChannel());
    int opaque = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            QVERIFY2(qAlpha(pixel) == 0 || qAlpha(pixel) == 255,
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            if (qAlpha(pixel) == 255) {
                ++opaque;
                colours.insert(pixel);
            }
        }
    QVERIFY2(opaque >= 32, qPrintable(QString::number(opaque)));
    QVERIFY2(colours.size() >= 2, qPrintable(QString::number(colours.size())));
}

void TestResources::picturesDiffer()
{
    QSet<QByteArray> seen;
    for (int i = 0; i < PictureCount; ++i) {
        const QImage image = QImage(picturePath(i)).convertToFormat(QImage::Format_ARGB32);
        const QByteArray pixels(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        QVERIFY2(!seen.contains(pixels), qPrintable(picturePath(i)));
        seen.insert(pixels);
    }
}

void TestResources::programIcon_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    QTest::newRow("main") << ":/icons/tranchel.png" << 256;
    QTest::newRow("16") << ":/icons/tranchel-16.png" << 16;
    QTest::newRow("32") << ":/icons/tranchel-32.png" << 32;
    QTest::newRow("48") << ":/icons/tranchel-48.png" << 48;
}

// A round cake: transparent corners, an opaque middle.
void TestResources::programIcon()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage image(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
    QVERIFY(qAlpha(image.pixel(size / 2 - 1, size / 2 - 1)) > 240);
}

// bin/tranchel starts the program, and the program finds its read-mes in its own folder:
// Qt reports the resolved path of the running program, so the link must lead there.
void TestResources::installedProgram()
{
    const QFileInfo link(FPrefix.filePath(QStringLiteral("bin/tranchel")));
    QVERIFY2(link.exists(), qPrintable(FInstallLog));
    QVERIFY(link.isExecutable());
    const QFileInfo program(link.canonicalFilePath());
    QCOMPARE(program.fileName(), QStringLiteral("tranchel"));
    QVERIFY(program.canonicalFilePath().startsWith(QDir(FPrefix.path()).canonicalPath() + QLatin1Char('/')));
    // The read-me of each interface language.
    for (const QString &name : {QStringLiteral("a_lire.txt"), QStringLiteral("read_me.txt")}) {
        const QString readme = program.dir().filePath(name);
        QVERIFY2(QFileInfo::exists(readme), qPrintable(readme));
        QCOMPARE(ReadFileBytes(readme),
                 ReadFileBytes(QStringLiteral(TRANCHEL_SOURCE_DIR "/resources/") + name));
    }
}

void TestResources::installedDesktopEntry()
{
    const QString path = FPrefix.filePath(QStringLiteral("share/applications/tranchel.desktop"));
    const QString entry = QString::fromUtf8(ReadFileBytes(path));
    QVERIFY2(!entry.isEmpty(), qPrintable(path));
    const QString exec =
        QStringLiteral("\nExec=\"%1\" %f\n").arg(FPrefix.filePath(QStringLiteral("bin/tranchel")));
    QVERIFY2(entry.contains(exec), qPrintable(entry));
    QVERIFY(entry.contains(QStringLiteral("\nIcon=tranchel\n")));
    QVERIFY(entry.contains(QStringLiteral("\nName=Tranchel\n")));

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (package desktop-file-utils)");
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {path});
    QVERIFY(validate.waitForFinished(30000));
    const QByteArray report = validate.readAll();
    QVERIFY2(validate.exitCode() == 0 && report.isEmpty(), report.constData());
}

void TestResources::installedIcon_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestResources::installedIcon()
{
    QFETCH(int, size);
    const QString path =
        FPrefix.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/tranchel.png").arg(size));
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
}

void TestResources::installedScalableIcon()
{
    QCOMPARE(
        ReadFileBytes(FPrefix.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/tranchel.svg"))),
        ReadFileBytes(QStringLiteral(TRANCHEL_SOURCE_DIR "/resources/icons/tranchel.svg")));
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
