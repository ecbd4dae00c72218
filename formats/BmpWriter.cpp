#include "formats/BmpWriter.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>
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

TBmpFile::TBmpFile(const QImage &image, int bitsPerPixel)
    : FImage(image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32)),
      FBitsPerPixel(bitsPerPixel == 16 || bitsPerPixel == 24 ? bitsPerPixel : 32)
{
    if (FImage.isNull() && !image.isNull())
        throw EOSError();
    FStride = (qint64(FImage.width()) * FBitsPerPixel + 31) / 32 * 4;
    FSize = FileHeaderSize + InfoHeaderSize + FStride * FImage.height();
    if (FSize > qint64(INT32_MAX))
        throw Exception(
            QCoreApplication::translate("BmpWriter", "Image trop grande pour le format BMP (%1 × %2 pixels).")
                .arg(FImage.width())
                .arg(FImage.height()));
}

void TBmpFile::Write(const TByteSink &sink) const
{
    const int width = FImage.width();
    const int height = FImage.height();
    char header[FileHeaderSize + InfoHeaderSize];
    header[0] = 'B';
    header[1] = 'M';
    Put32(header + 2, uint32_t(FSize));
    Put32(header + 6, 0); // both reserved words
    Put32(header + 10, FileHeaderSize + InfoHeaderSize);
    Put32(header + 14, InfoHeaderSize);
    Put32(header + 18, uint32_t(width));
    Put32(header + 22, uint32_t(height)); // positive: bottom row first
    Put16(header + 26, 1);
    Put16(header + 28, uint16_t(FBitsPerPixel));
    std::memset(header + 30, 0, 24); // BI_RGB, then size, resolution and colour counts
    Put32(header + 34, uint32_t(FStride * height));
    sink(header, sizeof header);

    // Bands of about 256 KiB keep the converted rows in the cache until written.
    const int bandRows = int(std::clamp<qint64>((256 << 10) / std::max<qint64>(FStride, 1), 1, 4096));
    QByteArray band(int(std::min<qint64>(FStride * bandRows, FStride * height)), Qt::Uninitialized);
    const qint64 used = qint64(width) * FBitsPerPixel / 8;
    for (int y = height - 1; y >= 0;) {
        qint64 filled = 0;
        for (int n = 0; n < bandRows && y >= 0; ++n, --y) {
            char *row = band.data() + filled;
            WriteRow(reinterpret_cast<const QRgb *>(FImage.constScanLine(y)), width, FBitsPerPixel, row);
            std::memset(row + used, 0, size_t(FStride - used));
            filled += FStride;
        }
        sink(band.constData(), filled);
    }
}

QByteArray BmpFileBytes(const QImage &image, int bitsPerPixel)
{
    const TBmpFile file(image, bitsPerPixel);
    QByteArray bytes;
    bytes.reserve(file.Size());
    file.Write([&bytes](const char *data, qint64 size) { bytes.append(data, size); });
    return bytes;
}
