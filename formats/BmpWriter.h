#pragma once

#include "platform/FileWriter.h"

#include <QByteArray>
#include <QImage>

// An uncompressed Windows bitmap file: 14-byte file header, 40-byte
// information header (no colour table, no masks), then the rows bottom row
// first, each padded to a multiple of 4 bytes.
// bitsPerPixel is 32 (blue, green, red, 0), 24 (blue, green, red) or 16
// (5-5-5 RGB, the top bit 0); any other depth is written at 32.
// A null image gives a picture of 0 x 0 pixels.
class TBmpFile {
public:
    // Throws, before anything is written, Exception "Image trop grande pour
    // le format BMP (<width> × <height> pixels)." when the file would exceed
    // the format's 32-bit sizes (from 23,171 pixels a side at 32 bits per
    // pixel), EOSError when memory runs out.
    TBmpFile(const QImage &image, int bitsPerPixel);

    qint64 Size() const { return FSize; }
    // Hands the file's bytes to sink in order, a band of rows at a time.
    void Write(const TByteSink &sink) const;

private:
    QImage FImage; // RGB32
    int FBitsPerPixel;
    qint64 FStride;
    qint64 FSize;
};

// The whole file in memory.
QByteArray BmpFileBytes(const QImage &image, int bitsPerPixel);

// The depth a bitmap file takes for a screen of the given bits per pixel.
int BmpDepthForScreen(int screenBitsPerPixel);
