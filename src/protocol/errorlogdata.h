#ifndef ERRORLOGDATA_H
#define ERRORLOGDATA_H

#include <QDateTime>
#include <QHash>
#include <QMetaType>
#include <QVector>

// One read of the sensor's two error logs: key 0 the errors since power-up (RAM), key 1 the
// errors kept in flash. Both keys are present after decoding, possibly empty.
class ErrorLogData
{
public:
    enum LogKey { RamLog = 0, FlashLog = 1 };

    struct ErrorLog
    {
        int errorCode = 0; // the sensor's number + 64, as shown
        qint64 time = -1; // seconds before the update time; -1 when the sensor gives none

        bool operator==(const ErrorLog &other) const
        {
            return errorCode == other.errorCode && time == other.time;
        }
    };

    QHash<int, QVector<ErrorLog>> logs;
    QDateTime updateTime;

    QVector<ErrorLog> log(int key) const { return logs.value(key); }
};

Q_DECLARE_METATYPE(ErrorLogData)

#endif // ERRORLOGDATA_H
