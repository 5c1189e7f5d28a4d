#ifndef SAFETYPROJECTREPORT_RTVQ10X_H
#define SAFETYPROJECTREPORT_RTVQ10X_H

#include "reportgenerations.h"
#include "safetyprojectreport05.h"

// The RTVQ report: per-zone functions, ZEB and FSoE encoder limits, zone widths, on the first VN
// report.
class SafetyProjectReport_RTVQ10X : public SafetyProjectReport05
{
    Q_OBJECT
public:
    explicit SafetyProjectReport_RTVQ10X(QObject *parent = nullptr)
        : SafetyProjectReport05(parent, ReportGenerations::rtvq())
    { }

protected:
    using SafetyProjectReport05::SafetyProjectReport05;
};

#endif // SAFETYPROJECTREPORT_RTVQ10X_H
