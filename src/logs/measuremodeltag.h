#ifndef MEASUREMODELTAG_H
#define MEASUREMODELTAG_H

#include "settings/safetyoperatingstatus.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// One model tag of a scan log variant: its value lines are written from and read into the
// status. A list is written with exactly as many lines as the reader takes, so that a list of
// another length cannot shift the values after it.
struct MeasureModelTag
{
    using Status = SafetyData::SafetyOperatingStatus;
    enum Kind { BoolList, IntList, IntValues, BoolValue };

    static MeasureModelTag boolList(const QString &key, int count,
                                    QList<bool> (Status::*get)() const,
                                    void (Status::*set)(const QList<bool> &));
    static MeasureModelTag intList(const QString &key, int count, QList<int> (Status::*get)() const,
                                   void (Status::*set)(const QList<int> &));
    static MeasureModelTag intValues(const QString &key, QVector<int (Status::*)() const> get,
                                     QVector<void (Status::*)(int)> set);
    static MeasureModelTag boolValue(const QString &key, bool (Status::*get)() const,
                                     void (Status::*set)(bool));
    // The rows both safety-bus variants share.
    static MeasureModelTag encoderDirection();
    static MeasureModelTag encoderPulseCount();

    // The value lines of the status (the tag's own line not included).
    void appendValueLines(const Status &status, QStringList &lines) const;
    // Sets the status from the `count` values read after the tag's line.
    void applyValues(const QList<int> &values, Status *status) const;

    QString key;
    Kind kind = IntValues;
    int count = 1;
    QList<bool> (Status::*getBoolList)() const = nullptr;
    void (Status::*setBoolList)(const QList<bool> &) = nullptr;
    QList<int> (Status::*getIntList)() const = nullptr;
    void (Status::*setIntList)(const QList<int> &) = nullptr;
    QVector<int (Status::*)() const> ints;
    QVector<void (Status::*)(int)> setInts;
    bool (Status::*getBoolValue)() const = nullptr;
    void (Status::*setBoolValue)(bool) = nullptr;
};

#endif // MEASUREMODELTAG_H
