#ifndef JSONDESCRIPTIONVALUES_H
#define JSONDESCRIPTIONVALUES_H

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariant>

// Readers of the JSON setting descriptions of the catalogue.

// The object's "default_value": a string holding a whole integer (C prefixes: "0x" hexadecimal,
// leading 0 octal) as that int, another string as itself, other JSON values converted as they
// are. Without the member the int 0.
QVariant jsonDefaultValue(const QJsonObject &object);

// The "model" array of the first entry {"id": number, "model": array} whose id equals id; empty
// when none matches. Malformed entries are skipped.
QJsonArray jsonModelArrayById(const QJsonArray &entries, int id);

// The first element of the object's "items" array whose "name" equals name exactly; empty when
// none.
QJsonObject jsonItemByName(const QJsonObject &object, const QString &name);

#endif // JSONDESCRIPTIONVALUES_H
