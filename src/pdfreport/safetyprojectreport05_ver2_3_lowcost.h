#ifndef SAFETYPROJECTREPORT05_VER2_3_LOWCOST_H
#define SAFETYPROJECTREPORT05_VER2_3_LOWCOST_H

#include "reportgenerations.h"
#include "safetyprojectreport05_ver2_3.h"

// The VN 2.3 report of the low-cost line: no Ethernet block and no encoder section.
class SafetyProjectReport05_ver2_3_Lowcost : public SafetyProjectReport05_ver2_3
{
    Q_OBJECT
public:
    explicit SafetyProjectReport05_ver2_3_Lowcost(QObject *parent = nullptr)
        : SafetyProjectReport05_ver2_3(parent, ReportGenerations::vn23LowCost())
    { }

protected:
    using SafetyProjectReport05_ver2_3::SafetyProjectReport05_ver2_3;
};

#endif // SAFETYPROJECTREPORT05_VER2_3_LOWCOST_H
