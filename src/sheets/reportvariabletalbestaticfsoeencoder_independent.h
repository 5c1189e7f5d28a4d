#ifndef REPORTVARIABLETALBESTATICFSOEENCODER_INDEPENDENT_H
#define REPORTVARIABLETALBESTATICFSOEENCODER_INDEPENDENT_H

#include "reportvariabletalbestaticfsoeencoder.h"

// The per-encoder velocity limits of the sensor's own and the FSoE independent checks; a check
// that is off is one row for all encoders.
class ReportVariableTalbeStaticFSoEEncoder_Independent : public ReportVariableTalbeStaticFSoEEncoder
{
    Q_OBJECT
public:
    explicit ReportVariableTalbeStaticFSoEEncoder_Independent(QObject *parent = nullptr);

protected:
    void update() override;

private:
    ReportVariableTableRows zebRows(int encoders) const;
    ReportVariableTableRows fsoeRows(int encoders) const;
};

#endif // REPORTVARIABLETALBESTATICFSOEENCODER_INDEPENDENT_H
