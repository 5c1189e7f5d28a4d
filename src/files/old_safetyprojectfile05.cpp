// old_SafetyProjectFile05: the legacy areas section.
#include "old_safetyprojectfile05.h"

#include "projectareassection.h"
#include "projectfileparsing.h"

#include "areas/areatablemodel.h"
#include "areas/regionfactory.h"
#include "areas/regionobject.h"
#include "areas/regionsteplayout.h"
#include "settings/safetysensorsettings.h"

#include <cmath>
#include <QMap>

using SafetyData::SafetySensorSettings;
namespace Parsing = ProjectFileParsing;

namespace {

// Area numbers beyond the largest table are not read: a damaged number must not make the
// table grow to it.
constexpr int LargestOldFileAreaNumber = 176;

// What the file's settings say about every area it holds.
struct AreaFrame
{
    bool dualProtection = false;
    bool muting = false;
    int minDetectionWidth = 0;
    bool laserOff = false;
    int laserOffArea = -1;
    int versionType = -1;
    SensorTypeInformation::SensorModel model = SensorTypeInformation::UnknownModel;
};

RegionType::RegionTypeEnum zoneType(int code)
{
    switch (code) {
    case 1:
        return RegionType::WarningRegionType;
    case 2:
        return RegionType::MutingRegionType;
    case 3:
        return RegionType::ReferenceRegionType;
    default:
        return RegionType::ProtectionRegionType;
    }
}

// The step list "|v,r|v,r...": item j sets step j; a negative range keeps the step's range.
// Items are taken one at a time up to the step count: a longer list costs nothing more.
void applyPoints(RegionObject *region, const QString &value)
{
    RegionSteps steps = region->steps();
    int j = 0;
    for (int start = 0; start < value.size() && j < steps.size();) {
        int end = value.indexOf(QLatin1Char('|'), start);
        if (end < 0)
            end = value.size();
        if (end > start) {
            const QVector<QStringRef> parts
                = value.midRef(start, end - start).split(QLatin1Char(','), Qt::SkipEmptyParts);
            if (parts.size() >= 2) {
                const double range = parts.at(1).toDouble();
                RegionPoint &step = steps[j];
                step.setRange(RegionStepLayout::heldRange(std::floor(range)));
                step.setVertex(range > 0 && parts.at(0) == QLatin1String("1"));
            }
            ++j;
        }
        start = end + 1;
    }
    region->setPoints(steps);
}

void applyRegionField(RegionObject *region, RegionType::RegionTypeEnum type, const QString &key,
                      const QString &value)
{
    const int number = Parsing::toInt(value);
    if (key == QLatin1String("Enabled"))
        region->setEnabled(number == 1);
    else if (key == QLatin1String("OnDelay"))
        region->setOnDelay(number);
    else if (key == QLatin1String("OffDelay"))
        region->setOffDelay(number);
    else if (key == QLatin1String("TotalSteps"))
        region->setTotalSteps(number);
    else if (key == QLatin1String("StepCount"))
        region->setStepCount(number);
    else if (key == QLatin1String("StepsFactor"))
        region->setStepsFactor(number);
    else if (key == QLatin1String("Points"))
        applyPoints(region, value);
    else if (type == RegionType::ProtectionRegionType || type == RegionType::MutingRegionType) {
        if (key == QLatin1String("MinRange"))
            region->setMinRange(qMax(0, RegionStepLayout::heldRange(number)));
        else if (key == QLatin1String("MaxRange"))
            region->setMaxRange(qMax(0, RegionStepLayout::heldRange(number)));
    }
}

// One zone part "ZType=..:Id=..:Key=Value..."; fields before the zone is known are ignored.
void applyRegionPart(AreaObject &area, const QString &part, int minDetectionWidth)
{
    int code = -1;
    int number = -1;
    RegionObject *region = nullptr;
    for (const QString &field : part.split(QLatin1Char(':'))) {
        QString key, value;
        if (!Parsing::splitKeyValue(field, &key, &value))
            continue;
        if (key == QLatin1String("ZType") || key == QLatin1String("Id")) {
            if (key == QLatin1String("ZType"))
                code = Parsing::toInt(value);
            else
                number = qMax(0, Parsing::toInt(value) - 1);
            region = nullptr;
            if (code < 0 || number < 0)
                continue;
            region = qobject_cast<RegionObject *>(area.region(zoneType(code), number));
            if (region) {
                region->installRegionType(zoneType(code));
                region->setId(number);
                region->setMinDetectionWidth(minDetectionWidth);
            }
            continue;
        }
        if (region)
            applyRegionField(region, zoneType(code), key, value);
    }
}

// An area type of the file, where it is one: the reference area or any other.
void takeAreaType(AreaObject &area, int type)
{
    if (type == AreaObject::ReferenceArea || type == AreaObject::SafetyArea)
        area.setAreaType(AreaObject::AreaType(type));
}

// The area of one line as the current area text, or empty when the line's area is dropped.
QString areaText(const QString &line, const AreaFrame &frame, AbstractRegionFactory *factory,
                 int *number)
{
    const QStringList parts = line.split(QLatin1Char('\n'));
    AreaObject area(nullptr, factory);
    area.setId(-1);
    area.setDualProtectionEnabled(frame.dualProtection);
    area.setVersionType(frame.versionType, frame.model);
    area.updateRegionParamsModel();
    area.setMutingEnabled(frame.muting);
    area.setMinDetectionWidth(frame.minDetectionWidth);

    bool enabled = false;
    for (const QString &field : parts.first().split(QLatin1Char('|'))) {
        QString key, value;
        if (!Parsing::splitKeyValue(field, &key, &value))
            continue;
        if (key == QLatin1String("Area"))
            area.setId(Parsing::toInt(value));
        else if (key == QLatin1String("Type"))
            takeAreaType(area, Parsing::toInt(value));
        else if (key == QLatin1String("Comment"))
            area.setComment(value);
        else if (key == QLatin1String("ScanSkipCount"))
            area.setScanSkipCount(Parsing::toInt(value));
        else if (key == QLatin1String("Enabled"))
            enabled = Parsing::toInt(value) == 1;
        else if (key == QLatin1String("TotalSteps"))
            area.setTotalSteps(Parsing::toInt(value));
        else if (key == QLatin1String("StepsCount"))
            area.setStepsCount(Parsing::toInt(value));
        else if (key == QLatin1String("StepsFactor"))
            area.setStepsFactor(Parsing::toInt(value));
    }
    // The laser-off area never measures, whatever its line says.
    if (frame.laserOff && area.id() == frame.laserOffArea)
        enabled = false;
    area.setEnabled(enabled);
    *number = area.id();

    // The zone layout follows the file's settings, not the line.
    if (area.id() == 0) {
        area.addRegion(RegionType::ReferenceRegionType);
    } else if (enabled) {
        area.setProtectionCount(frame.dualProtection ? 2 : 1);
        area.setWarningCount(frame.dualProtection ? 0 : 2);
    } else {
        return QString();
    }
    for (int i = 1; i < parts.size(); ++i)
        applyRegionPart(area, parts.at(i), frame.minDetectionWidth);
    return area.content();
}

} // namespace

ISafetyProjectFile::Areas old_SafetyProjectFile05::parseAreas()
{
    AreaTableModel *table = areaTableModel();
    const SafetySensorSettings *source = settings();
    if (!table
        || !projectLines().seekSection(ProjectFileKeys::sectionHeader(QStringLiteral("areas"))))
        return Areas();

    AreaFrame frame;
    if (const AuxiliarySetting *auxiliary = source->auxiliarySetting()) {
        frame.dualProtection = auxiliary->dualProtectionEnabled();
        frame.muting = auxiliary->mutingEnabled();
    }
    if (const SensingSetting *sensing = source->sensingSetting())
        frame.minDetectionWidth = sensing->minimumDetectionWidth();
    if (const LaserOffModeSetting *laserOff = source->laserOffModeSetting()) {
        frame.laserOff = laserOff->enabled();
        frame.laserOffArea = laserOff->areaNumber();
    }
    frame.versionType = table->versionType();
    frame.model = table->model();
    ProjectAreasSection::passMasterSlave(table, source);
    // The working areas' own factory: they never share the table's.
    RegionFactory factory(nullptr, table->profile());

    QMap<int, QString> texts;
    const QString areaKey = QStringLiteral("Area=");
    while (!projectLines().atEnd()) {
        const QString line = projectLines().nextLine();
        if (Parsing::endsSectionBody(line))
            break;
        if (!line.startsWith(areaKey))
            continue;
        int number = -1;
        const QString text = areaText(line, frame, &factory, &number);
        if (!text.isEmpty() && number >= 0 && number <= LargestOldFileAreaNumber)
            texts.insert(number, text);
    }

    // No area kept leaves an empty table: a legacy file never leaves another file's areas.
    table->setItemCount(texts.isEmpty() ? 0 : texts.lastKey() + 1);
    Areas areas;
    areas.reserve(table->rowCount());
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto text = texts.constFind(row);
        if (text != texts.constEnd()) {
            table->setRemoteContent(row, *text);
        } else {
            // The file dropped this area as disabled; a reset alone keeps the old flag.
            table->deleteRemoteArea(row);
            if (const QSharedPointer<AreaObject> area = table->remoteArea(row))
                area->setEnabled(false);
        }
        areas.append(table->remoteArea(row));
    }
    return areas;
}
