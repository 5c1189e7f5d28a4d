#ifndef SAFETYPROJECTREPORT05_VER2_1_H
#define SAFETYPROJECTREPORT05_VER2_1_H

#include "reportgenerations.h"
#include "safetyprojectreport05_ver2_0.h"

// The VN report from firmware 2.1 (and 2.2): the reference monitor's response time.
class SafetyProjectReport05_ver2_1 : public SafetyProjectReport05_ver2_0
{
    Q_OBJECT
public:
    explicit SafetyProjectReport05_ver2_1(QObject *parent = nullptr)
        : SafetyProjectReport05_ver2_0(parent, ReportGenerations::vn21())
    { }

protected:
    using SafetyProjectReport05_ver2_0::SafetyProjectReport05_ver2_0;
};

#endif // SAFETYPROJECTREPORT05_VER2_1_H
