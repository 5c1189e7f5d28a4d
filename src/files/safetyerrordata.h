#ifndef SAFETYERRORDATA_H
#define SAFETYERRORDATA_H

#include <QMetaType>
#include <QString>
#include <QVector>

// An error log as the report shows it: rows of three texts, and one text for the whole log.
// The file managers only keep it and hand it to the report.
class SafetyErrorData
{
public:
    struct Entry
    {
        QString first;
        QString second;
        QString third;

        bool operator==(const Entry &other) const
        {
            return first == other.first && second == other.second && third == other.third;
        }
    };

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
