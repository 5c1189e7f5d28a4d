/*
 * Turns numbers into display texts and width codes into ranges; numberText and hexText build on
 * shownNumber and withHexPrefix.
 */
#include "settingtexts.h"

#include <QLocale>
#include <QStringList>
#include <QtMath>

QString shownNumber(double value, char format, int precision)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, format, precision);
}

QString withHexPrefix(const QString &text)
{
    if (text.contains(QLatin1String("0x")))
        return text;
    return QStringLiteral("0x") + text;
}

QString hexText(int value, int width)
{
    // The cast shows a negative value in two's complement: -1 gives "0xFFFFFFFF". The prefix is
    // added after toUpper, so its x stays lower case.
    return withHexPrefix(
        QString::number(uint(value), 16).toUpper().rightJustified(width, QLatin1Char('0')));
}

QString numberText(double value, int width, int decimals)
{
    QString text;
    if (decimals < 1)
        text = QString::number(qint64(qFloor(value + 0.5)));
    else
        text = shownNumber(value, 'f', decimals);
    return text.rightJustified(width, QLatin1Char(' '));
}

QString numberRangeText(const QVector<int> &values, int offset)
{
    QStringList pieces;
    int first = 0;
    while (first < values.size()) {
        int last = first;
        // Compared in 64 bits, so that adding 1 cannot overflow at the largest int. A duplicate
        // ends the run: 3,3,4 with offset 0 gives "3, 3-4".
        while (last + 1 < values.size()
               && qint64(values.at(last + 1)) == qint64(values.at(last)) + 1)
            ++last;
        if (last > first)
            pieces << QStringLiteral("%1-%2")
                          .arg(values.at(first) + offset)
                          .arg(values.at(last) + offset);
        else
            pieces << QString::number(values.at(first) + offset);
        first = last + 1;
    }
    return pieces.join(QStringLiteral(", "));
}

int protectionRangeMm(int widthCode)
{
    if (widthCode <= 0)
        return 2100;
    if (widthCode == 1)
        return 3300;
    if (widthCode == 4)
        return 2800;
    return 5300;
}
