#ifndef REPORTVARIABLETALBESTATICENCODER_H
#define REPORTVARIABLETALBESTATICENCODER_H

#include "reportvariabletalbebaseencoder.h"

// The monitored velocities of a static-input pattern: one row per check that is on.
class ReportVariableTalbeStaticEncoder : public ReportVariableTalbeBaseEncoder
{
    Q_OBJECT
public:
    explicit ReportVariableTalbeStaticEncoder(QObject *parent = nullptr);

protected:
    void update() override;

private:
    static ReportVariableTableRow headerRow();
    static ReportVariableTableRow velocityRow(const QString &label, const QString &from,
                                              const QString &to);
};

#endif // REPORTVARIABLETALBESTATICENCODER_H
