#ifndef REPORTVARIABLETALBESTATICFSOEENCODER_H
#define REPORTVARIABLETALBESTATICFSOEENCODER_H

#include "reportvariabletalbebaseencoder.h"

// The FSoE monitoring tables of a static-input pattern: a label, the check's state and its
// limits ("--" while the check is off).
class ReportVariableTalbeStaticFSoEEncoder : public ReportVariableTalbeBaseEncoder
{
    Q_OBJECT
public:
    explicit ReportVariableTalbeStaticFSoEEncoder(QObject *parent = nullptr);

    static QString statusLabel();
    static QString enableText(bool enabled);

protected:
    static ReportVariableTableRow headerRow(const QString &unit);
    static ReportVariableTableRow monitoringRow(const QString &label, bool enabled, long from,
                                                long to);
    // Hands the rows over with the tables' minimum column width.
    void setFSoERows(const ReportVariableTableRows &rows);
};

#endif // REPORTVARIABLETALBESTATICFSOEENCODER_H
