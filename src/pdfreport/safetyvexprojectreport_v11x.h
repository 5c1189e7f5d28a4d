#ifndef SAFETYVEXPROJECTREPORT_V11X_H
#define SAFETYVEXPROJECTREPORT_V11X_H

#include "reportgenerations.h"
#include "safetyvexprojectreport_v10x.h"

// The VNQ report from the second firmware: area input mode, TCP retransmission time, compatibility
// mode.
class SafetyVexProjectReport_V11X : public SafetyVexProjectReport_V10X
{
    Q_OBJECT
public:
    explicit SafetyVexProjectReport_V11X(QObject *parent = nullptr)
        : SafetyVexProjectReport_V10X(parent, ReportGenerations::vnq11x())
    { }

protected:
    using SafetyVexProjectReport_V10X::SafetyVexProjectReport_V10X;
};

#endif // SAFETYVEXPROJECTREPORT_V11X_H
