#ifndef SAFETYERRORENTRY_H
#define SAFETYERRORENTRY_H

#include <QString>

// One row of an error log as the report prints it: the error code text, the details text and
// the time stamp text (empty for a log without time stamps).
struct SafetyErrorEntry
{
    QString first;
    QString second;
    QString third;

    bool operator==(const SafetyErrorEntry &other) const
    {
        return first == other.first && second == other.second && third == other.third;
    }
};

#endif // SAFETYERRORENTRY_H
