#ifndef JSONVARIANT_H
#define JSONVARIANT_H

#include <QJsonValue>
#include <QVariant>

// A catalogue value as a QVariant: a text starting with "0x" that reads as a number with its
// base prefix becomes an int; a number becomes a double; everything else takes
// QJsonValue::toVariant.
QVariant jsonValueToVariant(const QJsonValue &value);

#endif // JSONVARIANT_H
