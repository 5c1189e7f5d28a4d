#ifndef PROJECTFILESUFFIXES_H
#define PROJECTFILESUFFIXES_H

#include <QString>

// The file kinds of the project file format, by suffix (compared in lower case).
QString kzxSuffix();
QString tplSuffix();
QString ksxSuffix();
QString kzcsxSuffix();
QString kzcxSuffix();
QString dsxSuffix();
QString dslxSuffix();
// Settings files written for a list of devices: SD card and EtherCAT (FoE).
QString sdCardFileSuffix();
QString foeFileSuffix();

// Whether a file of the suffix is closed with a "[CRC]" trailer when written.
bool suffixHasCrcTrailer(const QString &suffix);
// Whether a file of the suffix is a scan log, streamed as it is recorded.
bool suffixIsScanLog(const QString &suffix);
// A scan log holds at most this many records: an hour of scans 30 ms apart (the recorders
// stop a log at 100000).
constexpr int largestScanLogRecords = 120000;
// No record is longer: a full scan of 1081 steps with second values, every status line of the
// largest model, each value at its longest, scrambled (some 30 kB).
constexpr qint64 largestScanLogRecordBytes = 32 * 1024;
// The most bytes a file of the suffix is read with: several times what this program writes
// for the largest sensor, every zone full, and far less than a file that could only be
// meant to exhaust memory. A scan log: its project, its header and its largest records.
qint64 largestFileOfSuffix(const QString &suffix);
// The files of the suffix in the plural, as messages name them ("project files"); a scan log's
// names its bound of records.
QString fileKindsOfSuffix(const QString &suffix);

#endif // PROJECTFILESUFFIXES_H
