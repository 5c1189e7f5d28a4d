/*
 * Turns dotted IPv4 text into four numbers and, for checkIpv4Text, back into normal text.
 * parsePart judges one part; parseIpv4Text splits the text and stores the numbers once all four
 * have passed, so a failure leaves the caller's vector untouched.
 */
#include "ipv4text.h"

#include <QStringList>

namespace {
bool parsePart(const QString &part, int *value)
{
    const QString digits = part.trimmed();
    if (digits.isEmpty())
        return false;
    // toUInt would accept a leading plus sign, so just the digits 0 to 9 get through to it.
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const uint number = digits.toUInt(&ok, 10);
    if (!ok || number > 255)
        return false;
    *value = int(number);
    return true;
}
} // namespace

bool parseIpv4Text(const QString &text, QVector<int> *parts)
{
    const QStringList pieces = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (pieces.size() != 4)
        return false;
    QVector<int> numbers(4);
    for (int i = 0; i < 4; ++i) {
        if (!parsePart(pieces.at(i), &numbers[i]))
            return false;
    }
    if (parts)
        *parts = numbers;
    return true;
}

bool checkIpv4Text(QString &text)
{
    QVector<int> numbers;
    if (!parseIpv4Text(text, &numbers))
        return false;
    text = QStringLiteral("%1.%2.%3.%4")
               .arg(numbers[0])
               .arg(numbers[1])
               .arg(numbers[2])
               .arg(numbers[3]);
    return text != QLatin1String("0.0.0.0");
}
