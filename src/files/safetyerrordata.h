#ifndef SAFETYERRORDATA_H
#define SAFETYERRORDATA_H

#include "safetyerrorentry.h"

#include <QMetaType>
#include <QString>
#include <QVector>

// An error log as the report shows it: its rows in table order, and one text for the whole log
// (the update-time line of a log without time stamps).
// The file managers only keep it and hand it to the report.
class SafetyErrorData
{
public:
    using Entry = SafetyErrorEntry;

    QVector<Entry> entries;
    QString text;

    bool isEmpty() const { return entries.isEmpty() && text.isEmpty(); }
    bool operator==(const SafetyErrorData &other) const
    {
        return entries == other.entries && text == other.text;
    }
};

Q_DECLARE_METATYPE(SafetyErrorData)

#endif // SAFETYERRORDATA_H
