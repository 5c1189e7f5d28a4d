/*
 * Writes the rows for areas, the reference monitor, the RAM error log and the detection logs. For
 * an area, the picture index is first mapped to a position in m_allAreas, and that area's zones
 * then become a table whose columns depend on m_forms.area. The reference monitor and RAM log
 * methods fall back to the base class when the forms ask for the simpler layout. A detection log
 * goes either by the sensor's outputs, with slave blocks where they apply, or by zones, and both
 * ways share the same head and output blocks. An index out of range or a disabled function gives
 * an empty result, not an error.
 */
#include "safetyprojectreport05.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "settings/masterslavesetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"

namespace {
// Gives null both for a zone that does not exist and for an object that is not a RegionObject, so
// callers test the result before use.
const RegionObject *zoneOf(const AreaObject *area, RegionType::RegionTypeEnum type, int id)
{
    return qobject_cast<const RegionObject *>(area->region(type, id));
}

// Zones are counted from 0 in the model and from 1 in the report: index 0 with the word "Warning"
// gives "Warning1".
QString zoneName(const QString &word, int index)
{
    return QStringLiteral("%1%2").arg(word).arg(index + 1);
}

QString responseTimeCaption(const QString &word)
{
    return QStringLiteral("%1 %2").arg(word, QObject::tr("Response time"));
}
} // namespace

// Pictures exist for enabled areas only, so their numbering closes the gaps. Entry 0 is left out
// because it holds the reference zone, see referenceMonitorRows(). With areas 1 and 3 enabled and
// 2 disabled, picture 0 gives 1, picture 1 gives 3 and picture 2 gives -1.
int SafetyProjectReport05::areaIndexOfPicture(int pictureIndex) const
{
    int enabled = 0;
    for (int index = 1; index < m_allAreas.size(); ++index) {
        const QSharedPointer<AreaObject> &area = m_allAreas.at(index);
        if (!area || !area->isEnabled())
            continue;
        // The comparison uses the count before it is raised, so the first enabled area matches
        // picture 0.
        if (enabled++ == pictureIndex)
            return index;
    }
    return -1;
}

QList<ReportTable> SafetyProjectReport05::areaTables(int pictureIndex) const
{
    const int index = areaIndexOfPicture(pictureIndex);
    if (index < 0)
        return {};
    const AreaObject *area = m_allAreas.at(index).data();
    ReportTable header;
    // The heading shows the area's own number, not the picture's, so it stays the same when an
    // earlier area is disabled.
    addRow(QObject::tr("Area%1").arg(index), header.rows, 1);
    addRow(QObject::tr("Area comment"), area->comment(), header.rows, 0);
    if (m_forms.area != ReportForms::ResponseTimes)
        addRow(QObject::tr("Scan skip count"), QString::number(area->scanSkipCount()), header.rows,
               0);
    // These are the same three forms for which zoneDelayRows() adds the width column; the two
    // tests must be changed together.
    const bool widths = m_forms.area == ReportForms::ZoneWidths
        || m_forms.area == ReportForms::ZoneAndWarningWidths
        || m_forms.area == ReportForms::ZoneWidthsAndDevices;
    return { header, ReportTable { zoneDelayRows(area), widths ? 4 : 3 } };
}

ReportRows SafetyProjectReport05::zoneDelayRows(const AreaObject *area) const
{
    const ReportForms::AreaForm form = m_forms.area;
    const bool widths = form == ReportForms::ZoneWidths || form == ReportForms::ZoneAndWarningWidths
        || form == ReportForms::ZoneWidthsAndDevices;
    // The form alone is not enough: without sendSlaveOssd() the table keeps the plain on and off
    // columns, followed by the width column.
    const bool devices = form == ReportForms::ZoneWidthsAndDevices
        && settings()->masterSlaveSetting()->sendSlaveOssd();
    // The short word is used where the table has further columns or the form asks for it;
    // otherwise the caption spells out that the value is a response time.
    const QString on = devices || widths || form == ReportForms::ScanSkipAndResponseTimes
        ? tr("On")
        : responseTimeCaption(tr("On"));
    const QString off = devices || widths || form == ReportForms::ScanSkipAndResponseTimes
        ? tr("Off")
        : responseTimeCaption(tr("Off"));
    QStringList caption { QObject::tr("Zone") };
    // The order of the captions must match the order in which the values are appended to each row
    // below: slave on, slave off, master on, master off, then the width.
    if (devices)
        caption << QStringLiteral("%1 %2").arg(tr("Slave"), on)
                << QStringLiteral("%1 %2").arg(tr("Slave"), off)
                << QStringLiteral("%1 %2").arg(tr("Master"), on)
                << QStringLiteral("%1 %2").arg(tr("Master"), off);
    else
        caption << on << off;
    if (widths)
        caption << SensingSetting::minDetectionWidthLabel();
    ReportRows rows;
    addRow(caption, rows, 1);

    const bool warnings = widths || form == ReportForms::WarningZones;
    const RegionType::RegionTypeEnum types[]
        = { RegionType::ProtectionRegionType, RegionType::WarningRegionType };
    for (const RegionType::RegionTypeEnum type : types) {
        const bool protection = type == RegionType::ProtectionRegionType;
        // Leaving the loop is enough because the warning type comes last in the array; a type
        // added after it would be skipped too.
        if (!protection && !warnings)
            break;
        for (int id = 0; id < area->regionCount(type); ++id) {
            const RegionObject *zone = zoneOf(area, type, id);
            if (!zone)
                continue; // the model numbers zones without gaps; a missing one has no row
            QStringList texts {
                zoneName(protection ? QObject::tr("Protection") : QObject::tr("Warning"), id),
                responseTimeText(zone->onDelay()), responseTimeText(zone->offDelay())
            };
            // The first pair of values stands under the slave captions, and the master's pair is
            // looked up 2 higher. A zone with an on delay of 10 shows the text for 10 under the
            // slave and the text for 12 under the master.
            if (devices)
                texts << responseTimeText(zone->onDelay() + 2)
                      << responseTimeText(zone->offDelay() + 2);
            if (widths) {
                const int width = zone->minDetectionWidth();
                // Each branch adds exactly one cell, which keeps the row as long as the caption.
                // Protection zones show the width with the greatest distance in brackets, warning
                // zones show the width only in the ZoneAndWarningWidths form and dashes otherwise.
                if (protection)
                    texts << QStringLiteral("%1 [%2]").arg(
                        SensingSetting::detectionWidthText(width),
                        SensingSetting::maxProtectionDistanceText(width));
                else if (form == ReportForms::ZoneAndWarningWidths)
                    texts << SensingSetting::detectionWidthText(width);
                else
                    texts << QStringLiteral("--");
            }
            addRow(texts, rows, 0);
        }
    }
    return rows;
}

ReportRows SafetyProjectReport05::referenceMonitorRows() const
{
    if (m_forms.reference == ReportForms::ToleranceOnly)
        return SafetyProjectReport::referenceMonitorRows();
    ReportRows rows;
    const ReferenceMonitorSetting *reference = settings()->referenceMonitorSetting();
    // No rows at all, not even the heading, when the monitor is off.
    if (!reference->enabled())
        return rows;
    addRow(ReferenceMonitorSetting::sectionLabel(), rows, 1);
    const QString responseTime
        = ReferenceMonitorSetting::responseTimeText(reference->responseTime(), sensorModel());
    if (m_forms.reference == ReportForms::ToleranceAndResponseTime) {
        addRow(ReferenceMonitorSetting::toleranceLabel(),
               QStringLiteral("%1 %2").arg(reference->tolerance()).arg(QObject::tr("[mm]")), rows,
               0);
    } else {
        // The tolerance the sensor uses is the reference zone's own.
        const AreaObject *area = m_allAreas.isEmpty() ? nullptr : m_allAreas.first().data();
        // Entry 0 of m_allAreas carries the reference zone, the entry areaIndexOfPicture() passes
        // over. An empty list, a null entry and an area without such a zone all end in a null
        // zone.
        const RegionObject *zone = area && area->regionCount(RegionType::ReferenceRegionType) > 0
            ? zoneOf(area, RegionType::ReferenceRegionType, 0)
            : nullptr;
        if (!zone)
            return rows;
        addRow(ReferenceMonitorSetting::toleranceLabel(),
               QStringLiteral("%1 [mm]").arg(zone->tolerance()), rows, 0);
    }
    addRow(ReferenceMonitorSetting::responseTimeLabel(), responseTime, rows, 0);
    return rows;
}

ReportRows SafetyProjectReport05::ramErrorLogRows() const
{
    if (!m_forms.timedErrorLog)
        return SafetyProjectReport::ramErrorLogRows();
    ReportRows rows;
    const QVector<SafetyErrorData::Entry> &entries = m_ramErrorData.entries;
    // Having no entries and having no errors are different: an empty list gives no table, while a
    // first entry with an empty second text gives a table that says there are no errors.
    if (entries.isEmpty())
        return rows;
    if (entries.first().second.isEmpty()) {
        addRow(SafetyProjectReport::tr("Details"), rows, 1);
        addRow(SafetyProjectReport::tr("No Errors"), rows, 0);
        return rows;
    }
    addRow(QStringList { QStringLiteral("No."), SafetyProjectReport::tr("Details"),
                         QObject::tr("Timestamp") },
           rows, 1);
    for (const SafetyErrorData::Entry &entry : entries)
        addRow(QStringList { entry.first, entry.second, entry.third }, rows, 0);
    return rows;
}

ReportRows SafetyProjectReport05::detectionLogRows(int index) const
{
    if (index < 0 || index >= m_detectionLogs.size())
        return {};
    const DetectionLogData &entry = m_detectionLogs.at(index);
    return m_forms.detection == ReportForms::ZoneOutputs ? zoneDetectionRows(entry, index)
                                                         : ownDetectionRows(entry, index);
}

namespace {
void addDetectionHead(const DetectionLogData &entry, int index, ReportRows &rows)
{
    // Logs are numbered from 1 in the report, so index 0 becomes "Log1".
    SafetyProjectReport::addRow(QObject::tr("Log%1").arg(index + 1), rows, 1);
    SafetyProjectReport::addRow(
        QObject::tr("Timestamp"),
        entry.detectionTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")), rows, 0);
}

// The sensor's own view of a detection: the area, then state, distance and step per output,
// the last row ending the framed group.
void addOutputBlocks(const DetectionLogDetail &detail, int outputs, ReportRows &rows)
{
    using Report = SafetyProjectReport;
    // Group mark 1 opens the frame here and mark 2 on the last step row closes it, so `outputs`
    // has to be at least 1. With two outputs, the step row of output 1 carries the closing mark.
    Report::addRow(QStringLiteral("IO"), rows, 1, 1);
    Report::addRow(QObject::tr("Area"), QString::number(detail.areaNumber), rows, 0);
    for (int output = 0; output < outputs; ++output)
        Report::addRow(Report::protectionLabel(output),
                       DetectionLogData::onOffText(detail.outputStates.value(output)), rows, 0);
    Report::addRow(QObject::tr("Min distance"), rows, 1);
    // The output's on state is passed as the flag for an undefined distance, so the logged number
    // counts only for an output that is off. The unit is appended outside the call and therefore
    // follows in both cases.
    for (int output = 0; output < outputs; ++output)
        Report::addRow(Report::protectionLabel(output),
                       Report::distanceText(detail.minimumDistances.value(output),
                                            detail.outputStates.value(output))
                           + QStringLiteral(" [mm]"),
                       rows, 0);
    Report::addRow(QObject::tr("Step"), rows, 1);
    for (int output = 0; output < outputs; ++output)
        Report::addRow(Report::protectionLabel(output),
                       Report::distanceText(detail.detectionSteps.value(output),
                                            detail.outputStates.value(output)),
                       rows, 0, output == outputs - 1 ? 2 : 0);
}
} // namespace

ReportRows SafetyProjectReport05::ownDetectionRows(const DetectionLogData &entry, int index) const
{
    const MasterSlaveSetting *masterSlave = settings()->masterSlaveSetting();
    // Slave blocks need the form, an enabled master/slave setting and device 0 as the current
    // device. In all other cases only the sensor's own outputs are listed, without a device
    // heading.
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
    // Device 0 was written above, so the slaves run from 1 up to and including slaveCount(). Their
    // blocks show output states only, and each opens and closes a frame of its own.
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
ReportRows SafetyProjectReport05::zoneDetectionRows(const DetectionLogData &entry, int index) const
{
    ReportRows rows;
    addDetectionHead(entry, index, rows);
    // The number of zones takes the place of the one or two outputs used in ownDetectionRows(),
    // and no slave blocks follow.
    addOutputBlocks(entry.detail, zoneCount(), rows);
    return rows;
}
