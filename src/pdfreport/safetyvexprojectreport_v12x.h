#ifndef SAFETYVEXPROJECTREPORT_V12X_H
#define SAFETYVEXPROJECTREPORT_V12X_H

#include "reportgenerations.h"
#include "safetyvexprojectreport_v11x.h"

// The VNQ report from the third firmware: slave and master delays, slave output transmission.
class SafetyVexProjectReport_V12X : public SafetyVexProjectReport_V11X
{
    Q_OBJECT
public:
    explicit SafetyVexProjectReport_V12X(QObject *parent = nullptr)
        : SafetyVexProjectReport_V11X(parent, ReportGenerations::vnq12x())
    { }

protected:
    using SafetyVexProjectReport_V11X::SafetyVexProjectReport_V11X;
};

#endif // SAFETYVEXPROJECTREPORT_V12X_H
