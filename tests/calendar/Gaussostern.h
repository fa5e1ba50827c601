#pragma once
// Easter Sunday by Gauss's rule with its two exceptions: a second, independent computus that the
// calendar's own is checked against.

#include <QDate>

inline QDate GaussOstersonntag(int jahr) {
    int a = jahr % 19, b = jahr % 4, c = jahr % 7, k = jahr / 100;
    int p = (13 + 8 * k) / 25, q = k / 4;
    int M = (15 - p + k - q) % 30, N = (4 + k - q) % 7;
    int d = (19 * a + M) % 30, e = (2 * b + 4 * c + 6 * d + N) % 7;
    if (22 + d + e <= 31) return QDate(jahr, 3, 22 + d + e);
    int tag = d + e - 9;
    if (tag == 26) tag = 19;
    if (tag == 25 && d == 28 && e == 6 && (11 * M + 11) % 30 < 19) tag = 18;
    return QDate(jahr, 4, tag);
}
