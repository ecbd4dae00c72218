#include "platform/BmpWriter.h"

#include "platform/Exceptions.h"

#include <QtEndian>
#include <cstring>

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;

void Put16(char *at, uint16_t value)
{
    qToLittleEndian(value, at);
}
void Put32(char *at, uint32_t value)
{
    qToLittleEndian(value, at);
}

void WriteRow(const QRgb *pixels, int width, int bitsPerPixel, char *out)
{
    switch (bitsPerPixel) {
    case 16:
        for (int x = 0; x < width; ++x, out += 2) {
            const QRgb p = pixels[x];
            Put16(out, uint16_t((qRed(p) >> 3) << 10 | (qGreen(p) >> 3) << 5 | qBlue(p) >> 3));
        }
        break;
    case 24:
        for (int x = 0; x < width; ++x) {
            const QRgb p = pixels[x];
            *out++ = char(qBlue(p));
            *out++ = char(qGreen(p));
            *out++ = char(qRed(p));
        }
        break;
    default: // blue, green, red, 0: the pixel with its top byte cleared
        for (int x = 0; x < width; ++x, out += 4)
            Put32(out, pixels[x] & 0x00FFFFFFu);
        break;
    }
}

} // namespace

int BmpDepthForScreen(int screenBitsPerPixel)
{
    if (screenBitsPerPixel == 15 || screenBitsPerPixel == 16)
        return 16;
    return screenBitsPerPixel == 24 ? 24 : 32;
}

QByteArray BmpFileBytes(const QImage &image, int bitsPerPixel)
{
    if (bitsPerPixel != 16 && bitsPerPixel != 24)
        bitsPerPixel = 32;
    const QImage rgb =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull() && !image.isNull())
        throw EOSError();

    const int64_t width = rgb.width();
    const int64_t height = rgb.height();
    const int64_t stride = (width * bitsPerPixel + 31) / 32 * 4;
    const int64_t imageSize = stride * height;
    const int64_t fileSize = FileHeaderSize + InfoHeaderSize + imageSize;
    if (fileSize > int64_t(INT32_MAX))
        throw EOSError();

    QByteArray bytes(int(fileSize), Qt::Uninitialized);
    char *d = bytes.data();
    d[0] = 'B';
    d[1] = 'M';
    Put32(d + 2, uint32_t(fileSize));
    Put32(d + 6, 0); // both reserved words
    Put32(d + 10, FileHeaderSize + InfoHeaderSize);
    Put32(d + 14, InfoHeaderSize);
    Put32(d + 18, uint32_t(width));
    Put32(d + 22, uint32_t(height)); // positive: bottom row first
    Put16(d + 26, 1);
    Put16(d + 28, uint16_t(bitsPerPixel));
    std::memset(d + 30, 0, 24); // BI_RGB, then size, resolution and colour counts
    Put32(d + 34, uint32_t(imageSize));

    char *rows = d + FileHeaderSize + InfoHeaderSize;
    for (int64_t y = 0; y < height; ++y) {
        char *row = rows + (height - 1 - y) * stride;
        WriteRow(reinterpret_cast<const QRgb *>(rgb.constScanLine(int(y))), int(width), bitsPerPixel, row);
        const int64_t used = width * bitsPerPixel / 8;
        std::memset(row + used, 0, size_t(stride - used));
    }
    return bytes;
}
