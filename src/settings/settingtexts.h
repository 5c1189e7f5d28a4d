#ifndef SETTINGTEXTS_H
#define SETTINGTEXTS_H

#include <QString>
#include <QVector>

// Number texts shared by the pages, sheets and reports.

// A number as the interface shows it: the decimal separator of the interface language (the
// default locale), no group separators. format and precision as for QString::number. Texts
// written to files or sent to the sensor keep the C locale's point.
QString shownNumber(double value, char format = 'g', int precision = 6);

// The text with "0x" in front, unless it already holds "0x" anywhere.
QString withHexPrefix(const QString &text);
// Upper-case hexadecimal padded with "0" to width (never cut), with the "0x" prefix.
QString hexText(int value, int width);
// Right-aligned to width with blanks (never cut). Without decimals the value is rounded to the
// nearest integer, halves upward (2.5 -> 3, -2.5 -> -2); with decimals as shownNumber.
QString numberText(double value, int width, int decimals);
// Ascending values plus offset, runs of consecutive values written first-last: 0,1,2,4,6,7 with
// offset 1 gives "1-3, 5, 7-8".
QString numberRangeText(const QVector<int> &values, int offset);
// Maximum protection range in mm of a minimum detection width code.
int protectionRangeMm(int widthCode);

#endif // SETTINGTEXTS_H
