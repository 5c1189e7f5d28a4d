#ifndef SENSORTEXT_H
#define SENSORTEXT_H

#include <QString>

// A text as a sensor keeps it: control characters dropped, then cut to the field width (none
// given: the whole text). The payloads send what it keeps in Latin-1.
QString sensorText(const QString &text, int width = -1);

#endif // SENSORTEXT_H
