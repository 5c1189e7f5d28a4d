#include "safetycatprotocol.h"

#include "ethercatimage.h"
#include "ethercatreplies.h"
#include "generationrequests.h"
#include "safetylogdecoder.h"

#include "areas/areatablemodel.h"
#include "link/hexfields.h"
#include "settings/encoderpatternsetting.h"
#include "settings/safetysensorsettings.h"

namespace {
constexpr int Channels = 8; // interlock and muting channels
constexpr int ZoneNumberAt = 1; // "0", the zone number, "0"
constexpr int Patterns = 32;
constexpr int PatternsPerReply = 4;
constexpr int Areas = 176;
constexpr int LastSpeedReply = 16;
constexpr int ErrorFields = 64; // per block of the error log
} // namespace

SafetyCatProtocol::SafetyCatProtocol(QObject *parent)
    : EtherCatProtocol(1, SensorTypeInformation::RTV,
                       { Channels, EtherCatReplies::BlankPadded, true,
                         EtherCatReplies::RtvDetections, EtherCatZones::OffOnDelays, ZoneNumberAt },
                       parent)
{ }

QByteArray SafetyCatProtocol::buildSettingsImage(const RecordJoin &infoJoin,
                                                 const RecordJoin &requestJoin, bool)
{
    // The UDP group carries the addresses: nothing is left out when they are excluded.
    return EtherCatImage::build(*this, zones(), infoJoin, requestJoin,
                                GenerationRequests::generationOf(*this).imageList);
}

void SafetyCatProtocol::parseStatusFields(QByteArray &data,
                                          SafetyData::SafetyOperatingStatus &status)
{
    status.setAreaNumber(hexFieldToInt(takeLeft(2, data)));
}

SafetyData::SafetyOperatingStatus SafetyCatProtocol::parseSensorData(const QByteArray &data)
{
    SafetyData::SafetyOperatingStatus status;
    QByteArray rest = data;
    status.setOperationMode(takeLeft(1, rest) == "1" ? 1 : 0);
    parseStatusFields(rest, status);
    status.setErrorStatus(takeLeft(1, rest) == "1");
    const int lastError = hexFieldToInt(takeLeft(2, rest));
    if (lastError <= 191)
        status.setLastErrorNumber(lastError);
    status.setLockoutStatus(takeLeft(1, rest) == "1");
    status.setOssdStatus(parseFlagList(rest, 8));
    status.setWarningStatus(parseFlagList(rest, 7));
    status.setMutingStatus(parseFlagList(rest, 8));
    status.setResetRequest(parseFlagList(rest, 8));
    status.setEncoderSpeed(hexToInt16(takeLeft(4, rest)));
    status.setTimestamp(hexToLongLong(takeLeft(8, rest)));
    status.setLaserOffStatus(takeLeft(1, rest) == "1");
    status.setContaminationWarningStatus(takeLeft(1, rest) == "1");
    parsePatternNumber(rest, status);
    return status;
}

void SafetyCatProtocol::onError02ReadCommandDone(const QByteArray &data)
{
    // No ages: every row of the RTV's log is of unknown time.
    ErrorLogData log;
    log.updateTime = QDateTime::currentDateTime();
    QByteArray rest = data;
    QList<QByteArray> ramCodes;
    for (int i = 0; i < ErrorFields; ++i)
        ramCodes.append(takeLeft(4, rest).right(2));
    QVector<ErrorLogData::ErrorLog> flash;
    for (int i = 0; i < ErrorFields; ++i) {
        const QByteArray field = takeLeft(4, rest);
        if (field != "0000")
            flash.append({ hexFieldToInt(field.right(2)) + SafetyLogDecoder::ErrorCodeOffset, -1 });
    }
    QVector<ErrorLogData::ErrorLog> ram;
    for (const QByteArray &code : qAsConst(ramCodes)) {
        if (code != "00")
            ram.append({ hexFieldToInt(code) + SafetyLogDecoder::ErrorCodeOffset, -1 });
    }
    log.logs.insert(ErrorLogData::RamLog, ram);
    log.logs.insert(ErrorLogData::FlashLog, flash);
    emit errorLogReady(log);
}

void SafetyCatProtocol::onSensingReadCommandReady(const QByteArray &data)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!sensing)
        return;
    QByteArray rest = data;
    sensing->init();
    sensing->setMinimumDetectionWidth(hexFieldToInt(takeLeft(2, rest)));
    sensing->setAreaInputDelay(settingIndex(&SafetyCommandGenerator::areaInputDelayCode,
                                            hexFieldToInt(takeLeft(2, rest))));
    LaserOffModeSetting *laserOff = settings->laserOffModeSetting();
    NanoSegDisplaySetting *display = settings->nanoSegDisplaySetting();
    const bool laserOffEnabled = takeLeft(1, rest) == "1";
    const bool displayEnabled = takeLeft(1, rest) == "1";
    if (laserOff) {
        laserOff->init();
        laserOff->setEnabled(laserOffEnabled);
    }
    if (display) {
        display->init();
        display->setEnabled(displayEnabled);
    }
    const int activeAreas = hexFieldToInt(takeLeft(2, rest));
    sensing->setActiveAreas(activeAreas);
    setActiveAreaCount(activeAreas);
    if (AreaTableModel *model = areaModel()) {
        model->updateRegionFactory();
        model->setItemCount(activeAreas + 1);
        // RTV zones carry no detection width: the areas take the sensing one, or the
        // firmware rule would later settle the sensing width to the areas' default.
        model->setMinDetectionWidth(sensing->minimumDetectionWidth());
        model->setMutingEnabled(false);
    }
    ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    const bool referenceEnabled = hexFieldToInt(takeLeft(2, rest)) == 1;
    if (reference) {
        reference->init();
        reference->setEnabled(referenceEnabled);
    }
    setReferenceMonitorEnabled(referenceEnabled);
    sensing->setAuxOutput1(hexFieldToInt(takeLeft(2, rest)));
    sensing->setAuxOutput2(hexFieldToInt(takeLeft(2, rest)));
    takeLeft(4, rest);
    const auto takeFlags = [&rest] {
        const bool first = hexFieldToInt(takeLeft(1, rest)) == 1;
        return QList<bool> { first, hexFieldToInt(takeLeft(1, rest)) == 1 };
    };
    sensing->setMutingHardwareInputUsed(takeFlags());
    sensing->setInterlockHardwareInputUsed(takeFlags());
    if (reference)
        emit referenceMonitorReady(reference);
    emit sensingSettingReady(sensing);
    if (laserOff)
        emit laserOffModeReady(laserOff);
    if (display)
        emit nanoSegDisplayReady(display);
}

void SafetyCatProtocol::onEncoderReadCommandReady(const QByteArray &data, EncoderParameterType type)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder || type > LastSpeedReply)
        return;
    if (type == 0) {
        decodeEncoderBasics(data);
        return;
    }
    // Lower speeds in replies 1 to 8, upper ones in 9 to 16, four patterns each.
    const int first = PatternsPerReply * ((int(type) - 1) % 8);
    decodeEncoderSpeeds(data, type <= 8, first, PatternsPerReply, Areas);
    if (type == LastSpeedReply)
        emit encoderInputReady(encoder);
}

void SafetyCatProtocol::decodeEncoderBasics(const QByteArray &data)
{
    EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    QByteArray rest = data;
    encoder->init();
    encoder->setEnabled(hexFieldToInt(takeLeft(2, rest)) == 1);
    encoder->setHardwareInputUsed(hexFieldToInt(takeLeft(2, rest)) == 0);
    encoder->setEncoderPulse(0, hexFieldToInt(takeLeft(4, rest)));
    encoder->setEncoderPulse(1, hexFieldToInt(takeLeft(4, rest)));
    encoder->setErrorTolerance(hexFieldToInt(takeLeft(2, rest)));
    // The builder writes the pattern count here: kept, so that a write-back does not change it.
    encoder->setInputPattern(hexFieldToInt(takeLeft(2, rest)));
    QVector<EncoderPatternSetting> patterns(Patterns);
    takePatternBlocks(rest, patterns);
    encoder->setPatterns(patterns);
}
