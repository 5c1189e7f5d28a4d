#ifndef SAFETYPROJECTREPORT05_VER2_4_LOWCOST_H
#define SAFETYPROJECTREPORT05_VER2_4_LOWCOST_H

#include "reportgenerations.h"
#include "safetyprojectreport05_ver2_4.h"

// The VN 2.4 report of the low-cost line: no Ethernet block and no encoder section.
class SafetyProjectReport05_ver2_4_Lowcost : public SafetyProjectReport05_ver2_4
{
    Q_OBJECT
public:
    explicit SafetyProjectReport05_ver2_4_Lowcost(QObject *parent = nullptr)
        : SafetyProjectReport05_ver2_4(parent, ReportGenerations::vn24LowCost())
    { }

protected:
    using SafetyProjectReport05_ver2_4::SafetyProjectReport05_ver2_4;
};

#endif // SAFETYPROJECTREPORT05_VER2_4_LOWCOST_H
