/*
 * Turns twelve address digits into dotted text, appending one correction when the text taken
 * differs from the text found.
 */
#include "readaddressfields.h"

#include <QStringList>

QString ReadAddressFields::address(ReadFlagFields::Corrections &corrections, Address which,
                                   const QByteArray &digits)
{
    QStringList found;
    QStringList taken;
    for (int part = 0; part < 4; ++part) {
        // A record cut short gives a short or empty group here, which is taken as 0.
        const QByteArray group = digits.mid(3 * part, 3);
        bool number = group.size() == 3;
        for (const char c : group)
            number = number && c >= '0' && c <= '9';
        const int value = number ? group.toInt() : 0;
        found.append(number ? QString::number(value) : QString::fromLatin1(group));
        taken.append(QString::number(qMin(value, 255)));
    }
    const QString foundText = found.join(QLatin1Char('.'));
    const QString takenText = taken.join(QLatin1Char('.'));
    if (foundText != takenText) {
        const QString field = which == UdpIpAddress ? tr("UDP IP address")
            : which == UdpSubnetMask                ? tr("UDP subnet mask")
                                                    : tr("UDP gateway");
        corrections.append({ field, foundText, takenText });
    }
    return takenText;
}
