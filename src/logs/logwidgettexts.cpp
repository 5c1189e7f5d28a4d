/*
 * Gives the log pages their shared texts: a translated warning for a file error code, an elapsed
 * time, and the local clock in one format for file names and another for scans. It also registers
 * the picture resource.
 */
#include "logwidgettexts.h"

#include <QCoreApplication>
#include <QDateTime>

// Outside any namespace: the resource's initialiser is a global function.
static void initLogWidgetResources()
{
    Q_INIT_RESOURCE(logs);
}

namespace LogWidgetTexts {

void initResources()
{
    // The comma expression gives the void call a value to initialise the static with, so
    // registration runs on the first call and later calls do nothing.
    static const bool ready = (initLogWidgetResources(), true);
    Q_UNUSED(ready)
}

QString fileErrorText(int code)
{
    switch (code) {
    case 1:
        return QCoreApplication::translate("LogWidgetTexts",
                                           "An error occurred when writing to the file.");
    case 2:
        return QCoreApplication::translate("LogWidgetTexts",
                                           "An error occurred when reading from the file.");
    case 4:
        return QCoreApplication::translate("LogWidgetTexts", "The file could not be found.");
    case 5:
        return QCoreApplication::translate("LogWidgetTexts", "The file could not be accessed.");
    case 6:
        return QCoreApplication::translate("LogWidgetTexts", "The file could not be opened.");
    default:
        return QString();
    }
}

QString elapsedText(qint64 ms)
{
    // 3725000 ms gives 1 hour, 62 - 60 = 2 minutes and 3725 - 62 * 60 = 5 seconds, so "01:02:05".
    // Two digits are a minimum: 100 hours print as "100".
    const qint64 hours = ms / 3600000;
    const qint64 minutes = ms / 60000 - hours * 60;
    const qint64 seconds = ms / 1000 - (ms / 60000) * 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

QString fileStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss_zzz"));
}

QString logTimeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

} // namespace LogWidgetTexts
