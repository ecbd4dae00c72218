#pragma once

// Little-endian fields appended to a byte array, as the picture and record
// formats the program writes store them.

#include <QByteArray>
#include <QtEndian>
#include <cstdint>

inline void AppendLE16(QByteArray &out, uint16_t value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

inline void AppendLE32(QByteArray &out, uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}
