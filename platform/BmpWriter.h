#pragma once

#include <QByteArray>
#include <QImage>

// The bytes of an uncompressed Windows bitmap file: 14-byte file header,
// 40-byte information header (no colour table, no masks), then the rows bottom
// row first, each padded to a multiple of 4 bytes.
// bitsPerPixel is 32 (blue, green, red, 0), 24 (blue, green, red) or 16
// (5-5-5 RGB, the top bit 0); any other depth is written at 32.
// A null image gives a picture of 0 x 0 pixels. Throws EOSError when the file
// would exceed the format's 32-bit sizes or memory runs out.
QByteArray BmpFileBytes(const QImage &image, int bitsPerPixel);

// The depth a bitmap file takes for a screen of the given bits per pixel.
int BmpDepthForScreen(int screenBitsPerPixel);
