#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// The picture as PNG bytes; throws Exception with the encoder's reason
// ("Impossible de coder l'image PNG : ...") when it cannot be encoded.
QByteArray PngBytes(const QImage &image);

// Writes the picture as a PNG file whole or not at all (WriteWholeFile):
// a failure throws its French message and leaves any earlier file as it was.
void WritePngFile(const QString &fileName, const QImage &image);
