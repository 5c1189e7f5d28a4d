#ifndef SAFETYCATPROJECTREPORT_H
#define SAFETYCATPROJECTREPORT_H

#include "reportgenerations.h"
#include "safetyprojectreport05_ver2_4.h"

// The RTV report: the VN 2.4 report with functions per protection zone, FSoE, UDP and LCD rows.
class SafetyCatProjectReport : public SafetyProjectReport05_ver2_4
{
    Q_OBJECT
public:
    explicit SafetyCatProjectReport(QObject *parent = nullptr)
        : SafetyProjectReport05_ver2_4(parent, ReportGenerations::rtv())
    { }

protected:
    using SafetyProjectReport05_ver2_4::SafetyProjectReport05_ver2_4;
};

#endif // SAFETYCATPROJECTREPORT_H
