#ifndef MEASUREMENTFILEHEADER_H
#define MEASUREMENTFILEHEADER_H

#include <QString>

// The header of a scan log: who wrote it, which sensor it comes from and the scan geometry
// the replayed scans take.
struct MeasurementFileHeader
{
    QString appVersion;
    int model = -1;
    QString modelName = QStringLiteral("Model_Unknown");
    QString serialNumber;
    int startStep = 0;
    int endStep = 1080;
    int frontStep = 540;
    int minDistance = 20;
    int maxDistance = 6000;
    int totalSteps = 1440;
    int scanMsec = 30;
    int grouping = 1;
    QString captureMode;
    int motorSpeed = 0;
    int version = -1;
    QString versionName = QStringLiteral("Version_Unknown");
    bool detectArea = false;
};

#endif // MEASUREMENTFILEHEADER_H
