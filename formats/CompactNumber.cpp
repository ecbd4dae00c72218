#include "formats/CompactNumber.h"

QByteArray CompactNumber(double value, int decimals)
{
    QByteArray s = QByteArray::number(value, 'f', decimals);
    if (s.contains('.')) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.'))
            s.chop(1);
    }
    if (s == "-0")
        s = "0";
    return s;
}
