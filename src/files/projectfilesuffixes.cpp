#include "projectfilesuffixes.h"

#include <QCoreApplication>
#include <QLocale>

QString kzxSuffix()
{
    return QStringLiteral("kzx");
}

QString tplSuffix()
{
    return QStringLiteral("tpl");
}

QString ksxSuffix()
{
    return QStringLiteral("ksx");
}

QString kzcsxSuffix()
{
    return QStringLiteral("kzcsx");
}

QString kzcxSuffix()
{
    return QStringLiteral("kzcx");
}

QString dsxSuffix()
{
    return QStringLiteral("dsx");
}

QString dslxSuffix()
{
    return QStringLiteral("dslx");
}

QString sdCardFileSuffix()
{
    return QStringLiteral("zeb");
}

QString foeFileSuffix()
{
    return QStringLiteral("foe");
}

bool suffixHasCrcTrailer(const QString &suffix)
{
    const QString s = suffix.toLower();
    return s == kzxSuffix() || s == ksxSuffix() || s == kzcsxSuffix() || s == tplSuffix();
}

bool suffixIsScanLog(const QString &suffix)
{
    const QString s = suffix.toLower();
    return s == dsxSuffix() || s == dslxSuffix();
}

qint64 largestFileOfSuffix(const QString &suffix)
{
    const QString s = suffix.toLower();
    constexpr qint64 MiB = 1024 * 1024;
    constexpr qint64 largestProject = 32 * MiB;
    // A scan log is read line by line, and one recorded for an hour takes gigabytes.
    if (suffixIsScanLog(s))
        return largestProject + MiB + largestScanLogRecords * largestScanLogRecordBytes;
    // Settings dumps and XML area files of every zone of the largest sensor take 2 to 3 MB;
    // both are read whole, and decoding a dump takes several times its size.
    if (s == sdCardFileSuffix() || s == foeFileSuffix() || s == QLatin1String("xml"))
        return 16 * MiB;
    // A project of the largest sensor, every zone full, takes about 6 MB.
    return largestProject;
}

QString fileKindsOfSuffix(const QString &suffix)
{
    const QString s = suffix.toLower();
    if (suffixIsScanLog(s))
        return QCoreApplication::translate("ProjectFileSuffixes", "scan logs of at most %1 scans")
            .arg(QLocale().toString(largestScanLogRecords));
    if (s == sdCardFileSuffix() || s == foeFileSuffix())
        return QCoreApplication::translate("ProjectFileSuffixes",
                                           "settings files for SD cards and EtherCAT");
    if (s == QLatin1String("xml"))
        return QCoreApplication::translate("ProjectFileSuffixes", "XML area files");
    if (s == kzxSuffix() || s == tplSuffix() || s == ksxSuffix() || s == kzcsxSuffix()
        || s == kzcxSuffix())
        return QCoreApplication::translate("ProjectFileSuffixes", "project files");
    return QString();
}
