#ifndef ENCODERCLIPBOARDTEXT_H
#define ENCODERCLIPBOARDTEXT_H

#include <QStringList>

// Reading the text the encoder tables paste: lines without the empty ones, fields separated by
// comma, semicolon or tab, numbers in decimal.
class EncoderClipboardText
{
public:
    static QStringList lines(const QString &text);
    static QStringList fields(const QString &line);
    // The trimmed field as a decimal number; false when it is none.
    static bool toDecimal(const QString &field, long *value = nullptr);
    // Whether the line's first two fields are numbers (a band's from and to).
    static bool startsWithBand(const QString &line);
};

#endif // ENCODERCLIPBOARDTEXT_H
