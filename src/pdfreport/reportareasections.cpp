/*
 * Turns the sensor's areas into rows of text for the report. areaTables() finds the area behind a
 * picture with areaIndexOfPicture(), then builds a header table and a zone table, the latter from
 * zoneDelayRows(). referenceMonitorRows() stands apart and needs no picture. The forms in m_forms
 * choose which rows and columns appear, so a caption and the cells under it must follow the same
 * conditions. Entry 0 of the area list is the reference area, and the numbered areas start at
 * entry 1.
 */
#include "reportareasections.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "settings/masterslavesetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"

#include <QCoreApplication>

namespace {
// Null when the region is missing or of another class, so callers test the result.
const RegionObject *zoneOf(const AreaObject *area, RegionType::RegionTypeEnum type, int id)
{
    return qobject_cast<const RegionObject *>(area->region(type, id));
}

// Indexes start at 0 and printed numbers at 1: "Protection" with index 0 gives "Protection1".
QString zoneName(const QString &word, int index)
{
    return QStringLiteral("%1%2").arg(word).arg(index + 1);
}

QString responseTimeCaption(const QString &word)
{
    return QStringLiteral("%1 %2").arg(word, QObject::tr("Response time"));
}
} // namespace

ReportAreaSections::ReportAreaSections(const SafetyData::SafetySensorSettings *settings,
                                       const ReportForms &forms, const Areas &areas,
                                       const QHash<int, QString> &responseTimeTexts)
    : ReportSectionWriter(settings, forms, 0),
      m_areas(areas),
      m_responseTimeTexts(responseTimeTexts)
{ }

int ReportAreaSections::areaIndexOfPicture(int pictureIndex) const
{
    // Counts the enabled areas passed so far, as null and disabled entries use up no picture
    // number. With entries 1 and 3 enabled and 2 disabled, picture 0 is entry 1; for picture 1 the
    // count is 1 on reaching entry 3, which is returned.
    int enabled = 0;
    for (int index = 1; index < m_areas.size(); ++index) {
        const QSharedPointer<AreaObject> &area = m_areas.at(index);
        if (!area || !area->isEnabled())
            continue;
        if (enabled++ == pictureIndex)
            return index;
    }
    return -1;
}

QList<ReportTable> ReportAreaSections::areaTables(int pictureIndex) const
{
    const int index = areaIndexOfPicture(pictureIndex);
    if (index < 0)
        return {};
    const AreaObject *area = m_areas.at(index).data();
    ReportTable header;
    // The title carries the list index, not the picture's number, so it still names the right area
    // when one before it is disabled: picture 1 may be headed "Area3".
    addRow(QObject::tr("Area%1").arg(index), header.rows, 1);
    addRow(QObject::tr("Area comment"), area->comment(), header.rows, 0);
    if (m_forms.area != ReportForms::ResponseTimes)
        addRow(QObject::tr("Scan skip count"), QString::number(area->scanSkipCount()), header.rows,
               0);
    const bool widths = m_forms.area == ReportForms::ZoneWidths
        || m_forms.area == ReportForms::ZoneAndWarningWidths
        || m_forms.area == ReportForms::ZoneWidthsAndDevices;
    return { header, ReportTable { zoneDelayRows(area), widths ? 4 : 3 } };
}

ReportRows ReportAreaSections::zoneDelayRows(const AreaObject *area) const
{
    const ReportForms::AreaForm form = m_forms.area;
    const bool widths = form == ReportForms::ZoneWidths || form == ReportForms::ZoneAndWarningWidths
        || form == ReportForms::ZoneWidthsAndDevices;
    // When the slave's outputs are not transmitted, this form falls back to a single pair of On
    // and Off columns and keeps its width column.
    const bool devices = form == ReportForms::ZoneWidthsAndDevices
        && m_settings->masterSlaveSetting()->slaveOssdTransmitted();
    // The caption's words are the report builders' own texts.
    const QString onWord = QCoreApplication::translate("SafetyProjectReport05", "On");
    const QString offWord = QCoreApplication::translate("SafetyProjectReport05", "Off");
    const QString slave = QCoreApplication::translate("SafetyProjectReport05", "Slave");
    const QString master = QCoreApplication::translate("SafetyProjectReport05", "Master");
    // The other forms write the column's meaning into the caption, as in "On Response time".
    const bool plainOnOff = devices || widths || form == ReportForms::ScanSkipAndResponseTimes;
    const QString on = plainOnOff ? onWord : responseTimeCaption(onWord);
    const QString off = plainOnOff ? offWord : responseTimeCaption(offWord);
    QStringList caption { QObject::tr("Zone") };
    if (devices)
        caption << QStringLiteral("%1 %2").arg(slave, on) << QStringLiteral("%1 %2").arg(slave, off)
                << QStringLiteral("%1 %2").arg(master, on)
                << QStringLiteral("%1 %2").arg(master, off);
    else
        caption << on << off;
    if (widths)
        caption << SensingSetting::minDetectionWidthLabel();
    ReportRows rows;
    addRow(caption, rows, 1);

    // Each form with a width column lists the warning zones too, even where their width is not
    // given.
    const bool warnings = widths || form == ReportForms::WarningZones;
    const RegionType::RegionTypeEnum types[]
        = { RegionType::ProtectionRegionType, RegionType::WarningRegionType };
    // Protection must stay first: the loop ends at the warning type when the form has no warning
    // zones, so a type placed after it would be dropped as well.
    for (const RegionType::RegionTypeEnum type : types) {
        const bool protection = type == RegionType::ProtectionRegionType;
        if (!protection && !warnings)
            break;
        for (int id = 0; id < area->regionCount(type); ++id) {
            const RegionObject *zone = zoneOf(area, type, id);
            if (!zone)
                continue; // the model numbers zones without gaps; a missing one has no row
            // The cells follow the caption's order. A delay code with no entry in the response
            // time texts gives an empty cell.
            QStringList texts {
                zoneName(protection ? QObject::tr("Protection") : QObject::tr("Warning"), id),
                responseTimeOf(zone->onDelay()), responseTimeOf(zone->offDelay())
            };
            // The pair above stands under the slave's captions, and the master's times are looked
            // up two codes higher: an on delay of 3 shows the text of code 3 for the slave and of
            // code 5 for the master.
            if (devices)
                texts << responseTimeOf(zone->onDelay() + 2)
                      << responseTimeOf(zone->offDelay() + 2);
            // Each zone gets a cell here, because the caption has the column for all of them.
            // Protection zones add their maximum distance in brackets, and warning zones show a
            // width in one form and "--" in the other two.
            if (widths) {
                const int width = zone->minDetectionWidth();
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

ReportRows ReportAreaSections::referenceMonitorRows() const
{
    ReportRows rows;
    const ReferenceMonitorSetting *reference = m_settings->referenceMonitorSetting();
    // No rows at all when the monitor is off, not even the heading.
    if (!reference->enabled())
        return rows;
    addRow(ReferenceMonitorSetting::sectionLabel(), rows, 1);
    if (m_forms.reference == ReportForms::ReferenceZoneTolerance) {
        // The tolerance the sensor uses is the reference zone's own.
        const AreaObject *area = m_areas.isEmpty() ? nullptr : m_areas.first().data();
        const RegionObject *zone = area && area->regionCount(RegionType::ReferenceRegionType) > 0
            ? zoneOf(area, RegionType::ReferenceRegionType, 0)
            : nullptr;
        // Without a reference zone the heading stands alone, and the response time is left out
        // too.
        if (!zone)
            return rows;
        addRow(ReferenceMonitorSetting::toleranceLabel(),
               QStringLiteral("%1 [mm]").arg(zone->tolerance()), rows, 0);
    } else {
        addRow(ReferenceMonitorSetting::toleranceLabel(),
               QStringLiteral("%1 %2").arg(reference->tolerance()).arg(QObject::tr("[mm]")), rows,
               0);
        // ToleranceOnly ends here, while the form that reads the zone's own tolerance goes on to
        // the response time.
        if (m_forms.reference == ReportForms::ToleranceOnly)
            return rows;
    }
    const QString responseTime
        = ReferenceMonitorSetting::responseTimeText(reference->responseTime(), m_forms.sensorModel);
    addRow(ReferenceMonitorSetting::responseTimeLabel(), responseTime, rows, 0);
    return rows;
}
