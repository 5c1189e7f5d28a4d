/*
 * Converts a device list between clipboard text and rows: parsing splits lines into fields and
 * cleans each with the character filter and width lookup, while copying joins the fields again
 * unchecked.
 */
#include "devicelisttext.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
bool isDeviceListChar(QChar c, DeviceListText::Field field)
{
    // Explicit ASCII bounds, since QChar::isDigit would also accept digits of other scripts.
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return true;
    return field == DeviceListText::PlusSerial
        && ((c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('z')));
}
} // namespace

QString DeviceListText::filtered(const QString &text, Field field)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (isDeviceListChar(c, field))
            result += c;
    }
    return result;
}

int DeviceListText::fieldWidth(Field field)
{
    switch (field) {
    case Serial:
        return SerialLength;
    case PlusSerial:
        return PlusSerialLength;
    case Password:
        break;
    }
    return PasswordLength;
}

DeviceListText::Paste DeviceListText::parse(const QString &text, bool plusType)
{
    Paste paste;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    paste.lineCount = lines.size();
    // The line count stays set, so the caller can tell a list that is too long from an empty one;
    // 100 lines pass, 101 stop here.
    if (paste.exceedsList())
        return paste;
    static const QRegularExpression separators(QStringLiteral(",|;|\t"));
    const Field serialField = plusType ? PlusSerial : Serial;
    for (const QString &line : lines) {
        const QStringList parts = line.split(separators, Qt::SkipEmptyParts);
        // A skipped line still counts in lineCount, so devices may be fewer.
        if (parts.size() != 2)
            continue;
        // Filtering precedes cutting: "12-34567" gives 1234567, whereas cutting to 7 first would
        // lose the last digit.
        paste.devices.append(
            { filtered(parts.at(0).trimmed(), serialField).left(fieldWidth(serialField)),
              filtered(parts.at(1).trimmed(), Password).left(PasswordLength) });
    }
    return paste;
}

QString DeviceListText::copyText(const QVector<Device> &devices)
{
    QString text;
    for (const Device &device : devices)
        text += device.serial + QLatin1Char('\t') + device.password + QLatin1Char('\n');
    return text;
}
