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
// The most bytes a file of the suffix is read with: several times what this program writes
// for the largest sensor, every zone full, and far less than a file that could only be
// meant to exhaust memory.
qint64 largestFileOfSuffix(const QString &suffix);

#endif // PROJECTFILESUFFIXES_H
