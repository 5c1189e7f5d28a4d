#ifndef REPORTVARIABLETALBESTATICFSOEENCODER_ANGULAR_H
#define REPORTVARIABLETALBESTATICFSOEENCODER_ANGULAR_H

#include "reportvariabletalbestaticfsoeencoder.h"

// The vehicle angular velocity limits, laid out like the velocity table.
class ReportVariableTalbeStaticFSoEEncoder_Angular : public ReportVariableTalbeStaticFSoEEncoder
{
    Q_OBJECT
public:
    explicit ReportVariableTalbeStaticFSoEEncoder_Angular(QObject *parent = nullptr);

protected:
    void update() override;
};

#endif // REPORTVARIABLETALBESTATICFSOEENCODER_ANGULAR_H
