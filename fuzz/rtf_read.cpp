// Fuzzes the rich-text label's loading and painting: the RTF reader, the
// plain-text fallback, and the layout of whatever document results.

#include "controls/RtfLabel.h"
#include "platform/Exceptions.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>

// Laying out text in a new script makes fontconfig build font patterns that
// it keeps for the rest of the process in a form LeakSanitizer cannot trace.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TRTFLabel label;
    label.resize(217, 33);
    try {
        label.LoadFromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const Exception &) {
        return 0;
    }
    QImage image(label.size(), QImage::Format_RGB32);
    label.render(&image);
    return 0;
}
