#ifndef IOTABLESIGNALNAMES_H
#define IOTABLESIGNALNAMES_H

#include <QHash>
#include <QString>

namespace SafetyData {
class SafetySensorSettings;
}

// The function each terminal of the input/output table has under these settings, by terminal
// key; "NC" marks a terminal without function. Only the inverted area inputs are translated.
QHash<QString, QString> ioTableSignalNames(const SafetyData::SafetySensorSettings &settings);

#endif // IOTABLESIGNALNAMES_H
