// Reads any bytes as INI text and checks what the INI store promises of every
// file: values no longer than kIniMaxValueLength, integer reading without fault,
// and a write that reads back while every other key keeps its value.
// Needs no application object and no display.

#include "settings/IniText.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

namespace {

std::optional<QString> find(QByteArray &text, const QString &section, const QString &key)
{
    QBuffer source(&text);
    source.open(QIODevice::ReadOnly);
    const std::optional<QString> value = IniFindValue(source, section, key);
    if (value && value->size() > kIniMaxValueLength)
        abort();
    if (value)
        (void)IniValueToInt(*value);
    return value;
}

// Writes value into a copy of text and checks the copy against text.
void checkWrite(QByteArray &text, const QString &section, const QString &key, const QString &otherSection,
                const QString &otherKey)
{
    const QString value = QStringLiteral("123");
    if (!IniCanWrite(section, key, value))
        return;
    QBuffer source(&text);
    source.open(QIODevice::ReadOnly);
    QByteArray written;
    QBuffer target(&written);
    target.open(QIODevice::WriteOnly);
    if (!IniWriteValue(source, target, section, key, value))
        abort();
    if (find(written, section, key) != value)
        abort();
    if (find(written, otherSection, otherKey) != find(text, otherSection, otherKey))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    // The first line is also taken as a section name, so that the fuzzer can
    // reach names it makes up as well as the program's own.
    const qsizetype firstEnd = text.indexOf('\n');
    const QString madeUp =
        QString::fromUtf8(text.left(std::min<qsizetype>(firstEnd < 0 ? text.size() : firstEnd, 64)));

    const QString circle = QStringLiteral("CircleValues");
    const QString parts = QStringLiteral("PartsCount");
    const QString mainForm = QStringLiteral("MainForm");
    const QString height = QStringLiteral("FormHeight");
    find(text, QStringLiteral("circlevalues"), QStringLiteral("ROTATIONANGLE"));
    find(text, QString(), QString());
    find(text, madeUp, parts);

    checkWrite(text, circle, parts, mainForm, height);
    checkWrite(text, madeUp, QStringLiteral("k"), circle, parts);
    return 0;
}
