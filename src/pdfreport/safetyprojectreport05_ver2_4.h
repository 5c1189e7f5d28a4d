#ifndef SAFETYPROJECTREPORT05_VER2_4_H
#define SAFETYPROJECTREPORT05_VER2_4_H

#include "reportgenerations.h"
#include "safetyprojectreport05_ver2_3.h"

// The VN report from firmware 2.4: communication-error interlock rows, auxiliary outputs, the
// independent check of static patterns.
class SafetyProjectReport05_ver2_4 : public SafetyProjectReport05_ver2_3
{
    Q_OBJECT
public:
    explicit SafetyProjectReport05_ver2_4(QObject *parent = nullptr)
        : SafetyProjectReport05_ver2_3(parent, ReportGenerations::vn24())
    { }

protected:
    using SafetyProjectReport05_ver2_3::SafetyProjectReport05_ver2_3;
};

#endif // SAFETYPROJECTREPORT05_VER2_4_H
