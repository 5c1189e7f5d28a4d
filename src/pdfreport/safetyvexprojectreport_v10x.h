#ifndef SAFETYVEXPROJECTREPORT_V10X_H
#define SAFETYVEXPROJECTREPORT_V10X_H

#include "reportgenerations.h"
#include "safetyprojectreport05_ver2_4.h"

// The VNQ report of the first firmware: zone widths per area, pattern comments, contamination
// warning.
class SafetyVexProjectReport_V10X : public SafetyProjectReport05_ver2_4
{
    Q_OBJECT
public:
    explicit SafetyVexProjectReport_V10X(QObject *parent = nullptr)
        : SafetyProjectReport05_ver2_4(parent, ReportGenerations::vnq10x())
    { }

protected:
    using SafetyProjectReport05_ver2_4::SafetyProjectReport05_ver2_4;
};

#endif // SAFETYVEXPROJECTREPORT_V10X_H
