#ifndef SAFETYPROJECTREPORT05_H
#define SAFETYPROJECTREPORT05_H

#include "reportgenerations.h"
#include "safetyprojectreport.h"

// The report builder of the VN model's first firmware, and the parent of every other builder:
// the builders of later generations and models only hand in other forms.
class SafetyProjectReport05 : public SafetyProjectReport
{
    Q_OBJECT
public:
    explicit SafetyProjectReport05(QObject *parent = nullptr)
        : SafetyProjectReport(parent, ReportGenerations::vn05())
    { }

protected:
    SafetyProjectReport05(QObject *parent, const ReportForms &forms)
        : SafetyProjectReport(parent, forms)
    { }
};

#endif // SAFETYPROJECTREPORT05_H
