#pragma once

#include <cstdint>

// a * b / c through a 64-bit intermediate, rounded to the nearest integer with
// halves away from zero. Returns -1 when c is 0 or the result leaves 32 bits,
// as the platform routine does.
inline int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const int64_t num = int64_t(a) * int64_t(b);
    const bool negative = (num < 0) != (c < 0);
    const uint64_t n = num < 0 ? uint64_t(-num) : uint64_t(num);
    const uint64_t d = c < 0 ? uint64_t(-int64_t(c)) : uint64_t(c);
    const uint64_t q = (n + d / 2) / d;
    if (q > (negative ? 2147483648ULL : 2147483647ULL))
        return -1;
    return negative ? int(-int64_t(q)) : int(q);
}
