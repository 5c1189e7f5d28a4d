#ifndef LOGWIDGETTESTING_H
#define LOGWIDGETTESTING_H

#include "link/kconnection.h"
#include "logs/elapsedclock.h"
#include "logs/measurementmanager.h"
#include "logtesting.h"
#include "protocol/safetylogdata.h"

#include <atomic>
#include <QDir>
#include <QList>
#include <QString>

// Scans, logs and a driven clock for the tests of the log pages.
namespace LogWidgetTesting {

// A clock the test moves by hand.
class DrivenClock : public ElapsedClock
{
public:
    void restart() override { m_base = m_now.load(); }
    int elapsed() const override { return int((m_now - m_base) % Day); }
    void advance(qint64 ms) { m_now += ms; }

private:
    std::atomic<qint64> m_now { 0 };
    std::atomic<qint64> m_base { 0 };
};

// A short scan that names itself: its first distance and its time stamp are n. With
// protectionOff the first protection lamp of the monitored area is on.
inline SafetyLogData numberedScan(int n, bool protectionOff = false)
{
    SafetyLogData log;
    log.response.setDistances({ n, 1000 + n, 2000 });
    log.response.setLogTime(
        QStringLiteral("2026-12-13 10:00:00.%1").arg(n % 1000, 3, 10, QLatin1Char('0')));
    log.status.setTimestamp(n);
    log.status.setAreaNumber(n % 3);
    log.status.setLogLastAreaUseProtectionCount(1);
    log.status.setMonitorProtectionLamp({ protectionOff ? 1 : 0 });
    return log;
}

// The first distance of every record of a log, in order; empty when it cannot be opened.
inline QList<int> recordedNumbers(const QString &path)
{
    MeasurementManager reader(nullptr, FirmwareProfile());
    QList<int> numbers;
    if (!reader.open(path, true))
        return numbers;
    MeasurementResponse response;
    SafetyData::SafetyOperatingStatus status;
    while (reader.readNext(&response, &status) >= 0)
        numbers.append(response.distances().value(0, -1));
    return numbers;
}

// A log of the given scans, written as the recorders write them.
inline bool writeLog(const QString &path, const QList<SafetyLogData> &scans)
{
    MeasurementManager writer(nullptr, FirmwareProfile());
    if (!writer.save(path, true))
        return false;
    for (const SafetyLogData &scan : scans)
        writer.writeScan(scan);
    writer.close(MeasurementManager::WriteFile);
    return true;
}

inline QStringList logsIn(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral("*.dsx") }, QDir::Files, QDir::Name);
}

} // namespace LogWidgetTesting

#endif // LOGWIDGETTESTING_H
