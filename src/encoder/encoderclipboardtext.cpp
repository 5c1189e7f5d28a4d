/*
 * Splits pasted text into lines and fields and tests fields for numbers.
 */
#include "encoderclipboardtext.h"

#include <QRegularExpression>

QStringList EncoderClipboardText::lines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList EncoderClipboardText::fields(const QString &line)
{
    static const QRegularExpression separator(QStringLiteral(",|;|\t"));
    // Empty fields stay, so positions still match columns: "1,,3" gives three.
    return line.split(separator);
}

bool EncoderClipboardText::toDecimal(const QString &field, long *value)
{
    bool ok = false;
    // trimmed() also drops a carriage return left by lines(). A failed conversion writes 0 to
    // value.
    const long number = field.trimmed().toLong(&ok, 10);
    if (value)
        *value = number;
    return ok;
}

bool EncoderClipboardText::startsWithBand(const QString &line)
{
    const QStringList parts = fields(line);
    return parts.size() >= 2 && toDecimal(parts.at(0)) && toDecimal(parts.at(1));
}
