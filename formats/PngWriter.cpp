#include "formats/PngWriter.h"

#include "platform/Exceptions.h"
#include "platform/FileWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>

QByteArray PngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw Exception(QCoreApplication::translate("PngWriter", "Impossible de coder l'image PNG\u00a0: %1.")
                            .arg(writer.errorString()));
    return bytes;
}

void WritePngFile(const QString &fileName, const QImage &image)
{
    WriteWholeFile(fileName, PngBytes(image));
}
