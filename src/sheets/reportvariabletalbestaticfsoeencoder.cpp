/*
 * Supplies the five-cell title and check rows from which the FSoE tables are put together. A
 * derived update() starts with headerRow(), adds one monitoringRow() per line and ends with
 * setFSoERows(), which passes the rows to the model.
 */
#include "reportvariabletalbestaticfsoeencoder.h"

#include "settings/encoderinputsetting.h"

ReportVariableTalbeStaticFSoEEncoder::ReportVariableTalbeStaticFSoEEncoder(QObject *parent)
    : ReportVariableTalbeBaseEncoder(parent)
{ }

QString ReportVariableTalbeStaticFSoEEncoder::statusLabel()
{
    return tr("Status");
}

QString ReportVariableTalbeStaticFSoEEncoder::enableText(bool enabled)
{
    return enabled ? tr("Enable") : tr("Disable");
}

ReportVariableTableRow ReportVariableTalbeStaticFSoEEncoder::headerRow(const QString &unit)
{
    return { titleCell(EncoderInputSetting::velocityMonitoringLabel()), titleCell(statusLabel()),
             titleCell(EncoderInputSetting::fromVelocityLabel() + unit),
             titleCell(EncoderInputSetting::toVelocityLabel() + unit), titleCell(QString()) };
}

ReportVariableTableRow ReportVariableTalbeStaticFSoEEncoder::monitoringRow(const QString &label,
                                                                           bool enabled, long from,
                                                                           long to)
{
    // A check that is on with limits -50 and 120 shows "-50" and "120"; one that is off shows "--"
    // twice whatever the numbers are, so callers without limits can pass 0.
    const QString none = QStringLiteral("--");
    return { ReportVariableTableArgs(label), ReportVariableTableArgs(enableText(enabled)),
             ReportVariableTableArgs(enabled ? QString::number(from) : none),
             ReportVariableTableArgs(enabled ? QString::number(to) : none),
             ReportVariableTableArgs() };
}

void ReportVariableTalbeStaticFSoEEncoder::setFSoERows(const ReportVariableTableRows &rows)
{
    setReportVariableTableArgs(rows);
    setMinimumColumnWidth(200);
}
