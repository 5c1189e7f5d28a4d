#ifndef SAFETYPROJECTREPORT05_VER2_0_H
#define SAFETYPROJECTREPORT05_VER2_0_H

#include "reportgenerations.h"
#include "safetyprojectreport05.h"

// The VN report from firmware 2.0: laser-off and display rows, scan skip counts, slave blocks in
// the detection logs.
class SafetyProjectReport05_ver2_0 : public SafetyProjectReport05
{
    Q_OBJECT
public:
    explicit SafetyProjectReport05_ver2_0(QObject *parent = nullptr)
        : SafetyProjectReport05(parent, ReportGenerations::vn20())
    { }

protected:
    using SafetyProjectReport05::SafetyProjectReport05;
};

#endif // SAFETYPROJECTREPORT05_VER2_0_H
