/*
 * Decodes the RTV's replies on status, error log, sensing and encoder, and builds its settings
 * image. The reply decoders mostly walk a record of fixed order with a ReplyFieldReader, so each
 * read sets the position of the next and none can be dropped or moved. The sensing and encoder
 * decoders fill the objects held by the sensor settings and announce them by signals once they are
 * filled. The encoder data is spread over several replies: type 0 starts the object afresh, so it
 * has to come before the speed replies.
 */
#include "safetycatprotocol.h"

#include "ethercatimage.h"
#include "ethercatreplies.h"
#include "generationrequests.h"
#include "protocol/commands/generatorshortname.h"
#include "readflagfields.h"
#include "replyfieldreader.h"
#include "replyrecordsizes.h"
#include "safetylogdecoder.h"

#include "areas/areatablemodel.h"
#include "link/hexfields.h"
#include "settings/encoderpatternsetting.h"
#include "settings/safetysensorsettings.h"

namespace {
constexpr int RtvChannels = 8; // interlock and muting channels
constexpr int RtvZoneNumberAt = 1; // "0", the zone number, "0"
constexpr int PatternsPerReply = 4;
// 32 patterns at four a reply take 8 replies for the lower speeds and 8 more for the upper ones.
constexpr int LastSpeedReply = 16;
constexpr int ErrorFields = 64; // per block of the error log
} // namespace

SafetyCatProtocol::SafetyCatProtocol(QObject *parent)
    : EtherCatProtocol(1, SensorTypeInformation::RTV,
                       { RtvChannels, EtherCatReplies::BlankPadded, true,
                         EtherCatReplies::RtvDetections, EtherCatZones::OffOnDelays,
                         RtvZoneNumberAt },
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
    // The reader works on the caller's array, so the two characters taken here are gone from it
    // when parseSensorData reads on.
    ReplyFieldReader fields(&data);
    status.setAreaNumber(fields.value(2));
}

SafetyData::SafetyOperatingStatus SafetyCatProtocol::parseSensorData(const QByteArray &data)
{
    SafetyData::SafetyOperatingStatus status;
    QByteArray rest = data;
    // The reader and parseStatusFields both take from the front of rest, so the steps below follow
    // the field order of the reply; a moved line would shift the fields read after it.
    ReplyFieldReader fields(&rest);
    status.setOperationMode(fields.flag(1) ? 1 : 0);
    parseStatusFields(rest, status);
    status.setErrorStatus(fields.flag(1));
    const int lastError = fields.value(2);
    // A number above 191 is not stored: the status keeps the value it was built with.
    if (lastError <= 191)
        status.setLastErrorNumber(lastError);
    status.setLockoutStatus(fields.flag(1));
    status.setOssdStatus(parseFlagList(rest, 8));
    status.setWarningStatus(parseFlagList(rest, 7));
    status.setMutingStatus(parseFlagList(rest, 8));
    status.setResetRequest(parseFlagList(rest, 8));
    status.setEncoderSpeed(fields.speed());
    // Eight hex digits can exceed a signed 32-bit int (FFFFFFFF is 4294967295), hence the long
    // long conversion.
    status.setTimestamp(hexToLongLong(fields.take(8)));
    status.setLaserOffStatus(fields.flag(1));
    status.setContaminationWarningStatus(fields.flag(1));
    parsePatternNumber(rest, status);
    return status;
}

void SafetyCatProtocol::onError02ReadCommandDone(const QByteArray &data)
{
    // No ages: every row of the RTV's log is of unknown time.
    ErrorLogData log;
    log.updateTime = QDateTime::currentDateTime();
    ReplyFieldReader rest(data);
    QList<QByteArray> ramCodes;
    // All 64 RAM fields are taken, the empty ones too, so that the reader then stands at the first
    // flash field. Of each field only the last two digits are kept: "0012" gives "12".
    for (int i = 0; i < ErrorFields; ++i)
        ramCodes.append(rest.take(4).right(2));
    QVector<ErrorLogData::ErrorLog> flash;
    for (int i = 0; i < ErrorFields; ++i) {
        const QByteArray field = rest.take(4);
        // A flash row is empty only when all four digits are zero, while the RAM rows below are
        // judged by their last two. The field "0012" is logged as 18 + 64 = 82, with -1 in place
        // of an age.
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
    // The raw reply is handed on before the settings are checked, so this happens even when there
    // is no sensing setting to fill.
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!sensing)
        return;
    ReplyFieldReader rest(data);
    sensing->init();
    sensing->setMinimumDetectionWidth(rest.value(2));
    sensing->setAreaInputDelay(
        settingIndex(&SafetyCommandGenerator::areaInputDelayCode, rest.value(2)));
    LaserOffModeSetting *laserOff = settings->laserOffModeSetting();
    NanoSegDisplaySetting *display = settings->nanoSegDisplaySetting();
    ReadFlagFields::Corrections corrections;
    // Both flags are read ahead of the null checks below: the reader has to move past them even
    // when the matching setting does not exist.
    const bool laserOffEnabled = ReadFlagFields::laserOffEnabled(corrections, rest.value(1));
    const bool displayEnabled = ReadFlagFields::upsideDownEnabled(corrections, rest.value(1));
    if (laserOff) {
        laserOff->init();
        laserOff->setEnabled(laserOffEnabled);
    }
    if (display) {
        display->init();
        display->setEnabled(displayEnabled);
    }
    const int activeAreas = ReadFlagFields::activeAreas(corrections, rest.value(2), modelAreas());
    sensing->setActiveAreas(activeAreas);
    // Set before the table is resized, because the item count below is taken from
    // activeAreaCount().
    setActiveAreaCount(activeAreas);
    if (AreaTableModel *model = areaModel()) {
        model->updateRegionFactory();
        model->setItemCount(activeAreaCount() + 1);
        // RTV zones carry no detection width: the areas take the sensing one, or the
        // firmware rule would later settle the sensing width to the areas' default.
        model->loadMinDetectionWidth(sensing->minimumDetectionWidth());
        model->setMutingEnabled(false);
    }
    ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    const bool referenceEnabled
        = ReadFlagFields::referenceMonitoringEnabled(corrections, rest.value(2));
    if (reference) {
        reference->init();
        reference->setEnabled(referenceEnabled);
    }
    setReferenceMonitorEnabled(referenceEnabled);
    sensing->setAuxOutput1(rest.value(2));
    sensing->setAuxOutput2(rest.value(2));
    // Four characters are passed over unread; without the skip the wired flags would be taken from
    // them.
    rest.skip(4);
    // Takes two one-digit flags, so index 0 of the list is input 1. The muting pair comes first in
    // the reply, so the two calls below cannot change places.
    const auto takeFlags = [&rest, &corrections](bool interlock) {
        QList<bool> wired;
        for (int input = 1; input <= 2; ++input)
            wired << ReadFlagFields::wiredInput(corrections, interlock, input, rest.value(1));
        return wired;
    };
    sensing->setMutingHardwareInputUsed(takeFlags(false));
    sensing->setInterlockHardwareInputUsed(takeFlags(true));
    // The signals follow only after the whole record is decoded and the corrections are stored, so
    // a listener that looks at another of these settings finds it filled too.
    settings->setReadCorrections(G::Sensing, corrections);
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
    // Types above 16 are turned away here, before a pattern block is worked out from them.
    if (!encoder || type > LastSpeedReply)
        return;
    if (type == 0) {
        decodeEncoderBasics(data);
        // After the fresh start of the basics, which clears the records held.
        encoder->setHeldRecord(G::EncoderBasic, data);
        settings->setReadCorrections(G::EncoderBasic, basicFlagCorrections(data));
        return;
    }
    encoder->setHeldRecord(G::EncoderBasic + type, data);
    // Lower speeds in replies 1 to 8, upper ones in 9 to 16, four patterns each.
    const int first = PatternsPerReply * ((int(type) - 1) % 8);
    // The first pattern runs from 0 to 28 in steps of four, once for each half of the types: type
    // 6 gives 4 * 5 = 20 and type 14 gives 4 * (13 % 8) = 20, so both fill patterns 20 to 23, one
    // with lower and one with upper speeds.
    decodeEncoderSpeeds(data, type <= 8, first, PatternsPerReply, EtherCatRecords::Areas);
    if (type == LastSpeedReply)
        emit encoderInputReady(encoder);
}

// Goes through the basics' reply by position instead of with a reader, since it needs the flags
// alone. The values returned by the ReadFlagFields calls are dropped; what counts is what they add
// to the corrections.
SafetyData::SafetySensorSettings::ReadCorrections
SafetyCatProtocol::basicFlagCorrections(const QByteArray &data)
{
    constexpr int FlagWidth = 2;
    // The width of the fields that decodeEncoderBasics takes ahead of the pattern blocks: 2 + 2 +
    // 4 + 4 + 2 + 2 = 16.
    constexpr int SpeedChecksAt = 16;
    // Three blocks of 32 two-digit fields lie between the two starts, which gives 16 + 3 * 2 * 32
    // = 208. For p = 5 the speed check is at 26 and the independent check at 218.
    constexpr int IndependentChecksAt = SpeedChecksAt + 3 * FlagWidth * EtherCatRecords::Patterns;
    const auto flagAt = [&data](int at) { return hexFieldToInt(data.mid(at, FlagWidth)); };
    ReadFlagFields::Corrections corrections;
    ReadFlagFields::encoderInputEnabled(corrections, flagAt(0));
    ReadFlagFields::encoderSignalsOverFieldbus(corrections, flagAt(FlagWidth));
    for (int p = 0; p < EtherCatRecords::Patterns; ++p) {
        // Positions count patterns from 0, while the corrections are given pattern numbers from 1.
        ReadFlagFields::encoderSpeedCheck(corrections, p + 1,
                                          flagAt(SpeedChecksAt + FlagWidth * p));
        ReadFlagFields::encoderIndependentCheck(corrections, p + 1,
                                                flagAt(IndependentChecksAt + FlagWidth * p));
    }
    return corrections;
}

// Neither the settings nor the encoder input is tested for null here: the caller has to have done
// so.
void SafetyCatProtocol::decodeEncoderBasics(const QByteArray &data)
{
    EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    ReplyFieldReader rest(data);
    encoder->init();
    encoder->setEnabled(rest.flag(2));
    // The sense is inverted: 0 means that the hardware input is used. It is the same field that
    // basicFlagCorrections reads as encoder signals over the fieldbus.
    encoder->setHardwareInputUsed(rest.value(2) == 0);
    encoder->setEncoderPulse(0, rest.value(4));
    encoder->setEncoderPulse(1, rest.value(4));
    encoder->setErrorTolerance(rest.value(2));
    // The builder writes the pattern count here: kept, so that a write-back does not change it.
    encoder->setInputPattern(rest.value(2));
    QVector<EncoderPatternSetting> patterns(EtherCatRecords::Patterns);
    takePatternBlocks(rest, patterns);
    encoder->setPatterns(patterns);
}
