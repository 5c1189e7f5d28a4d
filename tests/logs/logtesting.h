/*
 * Builds scan data and plain log text whose every value follows from a few arguments, so a test
 * can work out what a log should hold. fullScan() fills a scan from its number n and a Variant,
 * using alternating() for the lists of flags. standardHeader() supplies header lines that
 * plainLog() can join with record lines, and readAll() and writeAll() move whole files.
 */
#ifndef LOGTESTING_H
#define LOGTESTING_H

#include "logs/measurementmanager.h"
#include "protocol/safetylogdata.h"

#include <QFile>
#include <QString>

// Scans and logs of the scan-log tests.
namespace LogTesting {

using Status = SafetyData::SafetyOperatingStatus;

// The protection and warning counts set the lengths of the flag and step lists in fullScan();
// model and version are not read there.
struct Variant
{
    int model;
    int version;
    int protection;
    int warning;
    bool detectionSteps;
};

// True where index plus seed is even: count 3 with seed 1 gives false, true, false. A count of 0
// gives an empty list.
inline QList<bool> alternating(int count, int seed)
{
    QList<bool> items;
    for (int i = 0; i < count; ++i)
        items.append((i + seed) % 2 == 0);
    return items;
}

// A scan of 1081 steps whose values and status all depend on n, with every key the variant
// records.
inline SafetyLogData fullScan(const Variant &variant, int n)
{
    SafetyLogData log;
    QVector<int> distances;
    QVector<int> seconds;
    for (int step = 0; step <= 1080; ++step) {
        // Stays within 1000 to 3999 for n from 0 up: step 1080 of scan 0 gives 1000 + 7560 % 3000
        // = 2560.
        distances.append(1000 + (step * 7 + n) % 3000);
        seconds.append((step + n) % 900);
    }
    log.response.setDistances(distances);
    log.response.setIntensities(seconds);
    // Seconds and milliseconds wrap separately, so scan 61 is stamped 10:00:01.061.
    log.response.setLogTime(QStringLiteral("2026-12-13 10:00:%1.%2")
                                .arg(n % 60, 2, 10, QLatin1Char('0'))
                                .arg(n % 1000, 3, 10, QLatin1Char('0')));
    Status &s = log.status;
    // Starts above the largest signed 32-bit number, 2147483647, so a time stamp narrowed to int
    // would not come back equal.
    s.setTimestamp(4000000000LL + n * 30);
    s.setOperationMode(n % 3);
    s.setAreaNumber(n % 4);
    s.setErrorStatus(n % 2);
    s.setLastErrorNumber(n % 17);
    s.setLockoutStatus(n % 3 == 0);
    s.setEncoderSpeed(n * 5);
    s.setEncoderAngularSpeed(-n);
    s.setPatternNumber(n % 5);
    s.setLaserOffStatus(n % 4 == 1);
    s.setContaminationWarningStatus(n % 5 == 2);
    s.setOssdStatus(alternating(variant.protection, n));
    s.setWarningStatus(alternating(variant.warning, n + 1));
    // Integer division makes these flags change more slowly than the output flags: muting flips
    // every second scan, the reset request every third.
    s.setMutingStatus(alternating(variant.protection, n / 2));
    s.setResetRequest(alternating(variant.protection, n / 3));
    if (variant.detectionSteps) {
        QList<Status::StepPair> protection;
        QList<Status::StepPair> warning;
        for (int k = 0; k < variant.protection; ++k)
            protection.append({ n + k, n + k + 10 });
        for (int k = 0; k < variant.warning; ++k)
            warning.append({ 2 * n + k, 2 * n + k + 20 });
        s.setProtectionDetectionStepDetail(protection);
        s.setWarningDetectionStepDetail(warning);
    }
    return log;
}

// A file that cannot be opened and an empty file both give an empty array.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// A plain log of the header lines and then the record lines, as a writer lays it out.
inline QByteArray plainLog(const QStringList &headerLines, const QStringList &recordLines)
{
    QByteArray text;
    for (const QString &line : headerLines + recordLines)
        text += line.toLatin1() + "\r\n";
    return text;
}

// Each key line is followed by its value line, so the order of the list matters. Steps 0 to 1080
// are the 1081 steps of fullScan().
inline QStringList standardHeader(int model = 0,
                                  const QString &appVersion = QStringLiteral("Ver_4.2.0:Rev_3787"))
{
    return { "[appVersion]",  appVersion, "[model]",        QString::number(model),
             "[modelName]",   "M",        "[serialNumber]", "S1",
             "[startStep]",   "0",        "[endStep]",      "1080",
             "[frontStep]",   "540",      "[minDistance]",  "20",
             "[maxDistance]", "6000",     "[totalSteps]",   "1440",
             "[scanMsec]",    "30",       "[captureMode]",  "GD_Capture_mode",
             "[motorSpeed]",  "0" };
}

} // namespace LogTesting

#endif // LOGTESTING_H
