#ifndef IPV4TEXT_H
#define IPV4TEXT_H

#include <QString>
#include <QVector>

// Reads a dotted IPv4 text: exactly four parts after empty parts between dots are dropped,
// each an unsigned decimal number from 0 to 255, blanks around a part allowed. Signs, letters,
// larger numbers and a fifth part make the text invalid. On success the four numbers are
// stored in parts (when given).
bool parseIpv4Text(const QString &text, QVector<int> *parts = nullptr);

// The address check of the settings: a valid IPv4 text other than "0.0.0.0". A valid text is
// rewritten in place in its normal form (leading zeros and blanks dropped); an invalid one
// stays as it is.
bool checkIpv4Text(QString &text);

#endif // IPV4TEXT_H
