#ifndef SAFETYPROJECTREPORT05_VER2_3_H
#define SAFETYPROJECTREPORT05_VER2_3_H

#include "reportgenerations.h"
#include "safetyprojectreport05_ver2_1.h"

// The VN report from firmware 2.3: the time stamps of the error log from power on.
class SafetyProjectReport05_ver2_3 : public SafetyProjectReport05_ver2_1
{
    Q_OBJECT
public:
    explicit SafetyProjectReport05_ver2_3(QObject *parent = nullptr)
        : SafetyProjectReport05_ver2_1(parent, ReportGenerations::vn23())
    { }

protected:
    using SafetyProjectReport05_ver2_1::SafetyProjectReport05_ver2_1;
};

#endif // SAFETYPROJECTREPORT05_VER2_3_H
