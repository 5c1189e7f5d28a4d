/*
 * Turns the sensor's error and detection logs into report rows. The error logs share errorLogRows,
 * which the two public methods call with or without a time stamp column. A detection log goes
 * through detectionLogRows, which picks the zone or the own-output layout from m_forms; both start
 * with addDetectionHead and continue with addOutputBlocks, and the own-output layout can add a
 * block per slave.
 */
#include "reportlogsections.h"

#include "settings/masterslavesetting.h"
#include "settings/safetysensorsettings.h"

#include <QCoreApplication>

ReportRows ReportLogSections::ramErrorLogRows(const SafetyErrorData &data) const
{
    return errorLogRows(data, m_forms.timedErrorLog);
}

// Passes false whatever the generation, so this log has two columns even where the log from power
// on has three. That is why it can be static.
ReportRows ReportLogSections::flashErrorLogRows(const SafetyErrorData &data)
{
    return errorLogRows(data, false);
}

// The error log texts are the report's own (context of the report base).
ReportRows ReportLogSections::errorLogRows(const SafetyErrorData &data, bool timed)
{
    ReportRows rows;
    // No entries at all gives no table, which differs from a log that was read and holds no
    // errors.
    if (data.entries.isEmpty())
        return rows;
    const QString details = QCoreApplication::translate("SafetyProjectReport", "Details");
    // A first entry with empty details stands for an empty log. ReportPdfOutput::errorData adds
    // such a blank entry when its table has no rows.
    if (data.entries.first().second.isEmpty()) {
        addRow(details, rows, 1);
        addRow(QCoreApplication::translate("SafetyProjectReport", "No Errors"), rows, 0);
        return rows;
    }
    // Header and entries must test the same flag, or the columns would not match: three cells when
    // timed, two otherwise.
    if (timed)
        addRow(QStringList { QStringLiteral("No."), details, QObject::tr("Timestamp") }, rows, 1);
    else
        addRow(QStringLiteral("No."), details, rows, 1);
    for (const SafetyErrorData::Entry &entry : data.entries) {
        if (timed)
            addRow(QStringList { entry.first, entry.second, entry.third }, rows, 0);
        else
            addRow(entry.first, entry.second, rows, 0);
    }
    return rows;
}

ReportRows ReportLogSections::noDetectionLogRows()
{
    ReportRows rows;
    addRow(QCoreApplication::translate("SafetyProjectReport", "Details"), rows, 1);
    addRow(QCoreApplication::translate("SafetyProjectReport", "No detection logs"), rows, 0, 2);
    return rows;
}

// An invalid time formats to an empty string, leaving just the label and colon.
QString ReportLogSections::updateTimeText(const QDateTime &time)
{
    return QStringLiteral("%1: %2").arg(QObject::tr("Update time"),
                                        time.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
}

// index counts from 0; the heading adds one, so index 0 prints as "Log1".
ReportRows ReportLogSections::detectionLogRows(const DetectionLogData &entry, int index) const
{
    return m_forms.detection == ReportForms::ZoneOutputs ? zoneDetectionRows(entry, index)
                                                         : ownDetectionRows(entry, index);
}

namespace {
void addDetectionHead(const DetectionLogData &entry, int index, ReportRows &rows)
{
    ReportSectionWriter::addRow(QObject::tr("Log%1").arg(index + 1), rows, 1);
    ReportSectionWriter::addRow(
        QObject::tr("Timestamp"),
        entry.detectionTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")), rows, 0);
}

// The sensor's own view of a detection: the area, then state, distance and step per output,
// the last row ending the framed group.
void addOutputBlocks(const DetectionLogDetail &detail, int outputs, ReportRows &rows)
{
    using Report = ReportSectionWriter;
    // The last argument marks the frame: 1 opens it here and 2 on the final step row closes it.
    // Rows added between them fall inside the group.
    Report::addRow(QStringLiteral("IO"), rows, 1, 1);
    Report::addRow(QObject::tr("Area"), QString::number(detail.areaNumber), rows, 0);
    for (int output = 0; output < outputs; ++output)
        Report::addRow(Report::protectionLabel(output),
                       DetectionLogData::onOffText(detail.outputStates.value(output)), rows, 0);
    Report::addRow(QObject::tr("Min distance"), rows, 1);
    // The output's state goes along with its number, so distanceText can take both into account;
    // the unit is appended to whatever it returns.
    for (int output = 0; output < outputs; ++output)
        Report::addRow(Report::protectionLabel(output),
                       Report::distanceText(detail.minimumDistances.value(output),
                                            detail.outputStates.value(output))
                           + QStringLiteral(" [mm]"),
                       rows, 0);
    Report::addRow(QObject::tr("Step"), rows, 1);
    // With two outputs, output 0 passes 0 and output 1 passes 2. The caller must give at least one
    // output, otherwise no row closes the frame.
    for (int output = 0; output < outputs; ++output)
        Report::addRow(Report::protectionLabel(output),
                       Report::distanceText(detail.detectionSteps.value(output),
                                            detail.outputStates.value(output)),
                       rows, 0, output == outputs - 1 ? 2 : 0);
}
} // namespace

ReportRows ReportLogSections::ownDetectionRows(const DetectionLogData &entry, int index) const
{
    const MasterSlaveSetting *masterSlave = m_settings->masterSlaveSetting();
    // All three must hold: the forms know slaves, master/slave is enabled, and this device is
    // number 0. Otherwise the log shows this device alone, without a device heading.
    const bool withSlaves = m_forms.detection == ReportForms::OwnOutputsAndSlaves
        && masterSlave->enabled() && masterSlave->currentDevice() == 0;
    const int outputs = dualProtection() ? 2 : 1;
    ReportRows rows;
    addDetectionHead(entry, index, rows);
    if (withSlaves)
        addRow(MasterSlaveSetting::deviceName(0), rows, 1);
    addOutputBlocks(entry.detail, outputs, rows);
    if (!withSlaves)
        return rows;
    // Device 0 was written above, so slaves run from 1 up to and including slaveCount. A slave's
    // block has output states but no distances or steps, so its frame closes on the last state
    // row, and it uses the same output count as this device.
    for (int slave = 1; slave <= masterSlave->slaveCount(); ++slave) {
        const DetectionLogDeviceDetail device = entry.deviceDetail(slave);
        addRow(MasterSlaveSetting::deviceName(slave), rows, 1);
        addRow(QStringLiteral("IO"), rows, 1, 1);
        for (int output = 0; output < outputs; ++output)
            addRow(protectionLabel(output),
                   DetectionLogData::onOffText(device.outputStates.value(output)), rows, 0,
                   output == outputs - 1 ? 2 : 0);
    }
    return rows;
}

// Every zone is named by its number, the sixth to eighth as well.
ReportRows ReportLogSections::zoneDetectionRows(const DetectionLogData &entry, int index) const
{
    ReportRows rows;
    addDetectionHead(entry, index, rows);
    // Takes one output per zone from zoneCount and does not look at the master/slave setting.
    addOutputBlocks(entry.detail, zoneCount(), rows);
    return rows;
}
