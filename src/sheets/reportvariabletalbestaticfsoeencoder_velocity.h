#ifndef REPORTVARIABLETALBESTATICFSOEENCODER_VELOCITY_H
#define REPORTVARIABLETALBESTATICFSOEENCODER_VELOCITY_H

#include "reportvariabletalbestaticfsoeencoder.h"

// The vehicle velocity limits: the sensor's own check (hardware encoder inputs only), then
// the FSoE encoder and vehicle checks.
class ReportVariableTalbeStaticFSoEEncoder_Velocity : public ReportVariableTalbeStaticFSoEEncoder
{
    Q_OBJECT
public:
    explicit ReportVariableTalbeStaticFSoEEncoder_Velocity(QObject *parent = nullptr);

protected:
    void update() override;
};

#endif // REPORTVARIABLETALBESTATICFSOEENCODER_VELOCITY_H
