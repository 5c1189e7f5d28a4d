/*
 * Adapts the common VN protocol to firmware v02 and gives later generations decoders to build on.
 * Requests, write records and images are delegated to GenerationRequests. A scan status is decoded
 * front to back, with two fields added behind those of the first generation. The extended-function
 * reply goes through one parameterised decoder, which fills the settings and the area model before
 * it emits its signals.
 */
#include "safetyprotocol_t05_v02.h"

#include "generationrequests.h"
#include "readflagfields.h"
#include "replyfieldreader.h"
#include "vnstatusfields.h"

#include "areas/areaobject.h"
#include "link/hexfields.h"
#include "settings/safetysensorsettings.h"

SafetyProtocol_t05_v02::SafetyProtocol_t05_v02(QObject *parent)
    : SafetyProtocol_t05_v02(2, SensorTypeInformation::VN, parent)
{ }

SafetyProtocol_t05_v02::SafetyProtocol_t05_v02(int versionType, SensorModel model, QObject *parent)
    : SafetyProtocol_t05(versionType, model, parent)
{ }

bool SafetyProtocol_t05_v02::buildReadCommands()
{
    return sendReadBatch(GenerationRequests::readRequests(*this), QStringLiteral("setting"));
}

QList<SafetyProtocol::ParamType> SafetyProtocol_t05_v02::parameterGroups() const
{
    return GenerationRequests::generationOf(*this).parameterGroups;
}

QByteArray SafetyProtocol_t05_v02::buildWriteCommands(const RecordJoin &join,
                                                      SafetyData::SafetySensorSettings *settings,
                                                      const AreaList &areas)
{
    return GenerationRequests::writeRecords(*this, join, settings, areas);
}

QByteArray SafetyProtocol_t05_v02::buildSettingsImage(const RecordJoin &infoJoin,
                                                      const RecordJoin &requestJoin,
                                                      bool excludeIpAddress)
{
    // Going through the virtual versionCodeForFiles() lets a derived generation change the image's
    // version record without overriding the whole image build.
    return GenerationRequests::settingsImage(
        *this, infoJoin, requestJoin, versionCodeForFiles(),
        GenerationRequests::imageGroups(*this, excludeIpAddress));
}

QByteArray SafetyProtocol_t05_v02::versionCodeForFiles() const
{
    return GenerationRequests::generationOf(*this).versionCodeForFiles;
}

void SafetyProtocol_t05_v02::parseLaserOffStatus(QByteArray &rest,
                                                 SafetyData::SafetyOperatingStatus &status)
{
    status.setLaserOffStatus(VnStatusFields::takeFlag(rest));
}

// Consumes rest in wire order: the first-generation fields, the time stamp, then the laser-off
// flag. Each step starts where the previous one stopped, so swapping two would misread both.
// Whatever follows stays in rest for the caller.
SafetyData::SafetyOperatingStatus SafetyProtocol_t05_v02::parseStatusVer02(QByteArray &rest)
{
    SafetyData::SafetyOperatingStatus status = VnStatusFields::parseFirst(*this, rest);
    status.setTimestamp(VnStatusFields::takeTimestamp(rest));
    parseLaserOffStatus(rest, status);
    return status;
}

SafetyData::SafetyOperatingStatus SafetyProtocol_t05_v02::parseSensorData(const QByteArray &data)
{
    QByteArray rest = data;
    return parseStatusVer02(rest);
}

void SafetyProtocol_t05_v02::parseNanoSegLaserOff(const QByteArray &data)
{
    // In this generation the reply ends with the skip counts of 32 areas; no response time field
    // is read.
    decodeExtendedFunctions(data, 32, false);
}

void SafetyProtocol_t05_v02::decodeExtendedFunctions(const QByteArray &data, int areaCount,
                                                     bool responseTime)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    // Without settings, or without either of the two parts below, nothing is decoded and no ready
    // signal is emitted.
    if (!settings)
        return;
    NanoSegDisplaySetting *display = settings->nanoSegDisplaySetting();
    LaserOffModeSetting *laserOff = settings->laserOffModeSetting();
    if (!display || !laserOff)
        return;
    // Defaults go in before any field is read, so nothing from an earlier reply survives; the
    // visible flag is not set again in this method.
    display->setEnabled(false);
    display->setVisible(false);
    laserOff->init();
    // The scan skip counts of areas beyond the active count are the sensor's own: a write
    // gives them back from the record as read.
    if (GeneralSetting *general = settings->generalSetting())
        general->setHeldAreaRecord(SafetyCommandGenerator::ExtendedFunctions, data);
    // The reader advances with every field, so the reads below must keep the reply's order: two
    // flags of width 1, the laser-off area of width 2, then one count of width 2 per area. With 32
    // areas that is 1 + 1 + 2 + 64 = 68.
    ReplyFieldReader fields(data);
    // A flag the configuration cannot hold is named as the write gives it back.
    ReadFlagFields::Corrections corrections;
    display->setEnabled(ReadFlagFields::upsideDownEnabled(corrections, fields.value(1)));
    laserOff->setEnabled(ReadFlagFields::laserOffEnabled(corrections, fields.value(1)));
    laserOff->setAreaNumber(fields.value(2));
    const int rows = this->areaCount();
    for (int area = 1; area <= areaCount; ++area) {
        // Read before the row check, because skipping the read would shift every later field,
        // including the response time. With 17 rows, areas 1 to 16 are stored while the counts of
        // 17 to 32 are read and dropped.
        const int skipCount = fields.value(2);
        if (area >= rows)
            continue; // an area the model does not have
        if (const QSharedPointer<AreaObject> object = areaAt(area))
            object->setScanSkipCount(skipCount);
    }
    // The field is taken only when the generation has it; otherwise the one-second value is a mere
    // placeholder, as the method returns before using it.
    const auto type = responseTime
        ? ReadFlagFields::referenceResponseTime(corrections, fields.take(2))
        : ReferenceMonitorSetting::OneSecond;
    // Handed over only after the last flag decoder has run, so that a correction to the response
    // time is included.
    settings->setReadCorrections(SafetyCommandGenerator::ExtendedFunctions2, corrections);
    emit nanoSegDisplayReady(display);
    emit laserOffModeReady(laserOff);
    if (!responseTime)
        return;
    // Kept with the reference monitoring, which this reply is the only source of.
    if (ReferenceMonitorSetting *reference = settings->referenceMonitorSetting())
        reference->setResponseTime(type);
    // Emitted even when the settings hold no reference monitoring part to store the value in.
    emit referenceResponseTimeReady(type);
}
