/*
 * Decodes the sensor's status, sensing and project replies and builds the settings image sent back
 * to it. The sensing and project slots first keep the raw bytes through setReadData, then take
 * fields off the front of the reply in wire order, so an added, dropped or reordered read shifts
 * what follows it. Sensing values that cannot be taken as read are gathered as corrections and
 * stored under the sensing group. The remaining slots hand the reply to a shared decoder with this
 * generation's parameters.
 */
#include "safetyvexprotocol_t05_ver1_0_x.h"

#include "detectionsteps.h"
#include "generationrequests.h"
#include "readflagfields.h"
#include "replyfieldreader.h"
#include "replyrecordsizes.h"

#include "areas/areaobject.h"
#include "link/hexfields.h"
#include "settings/encoderinputsetting.h"
#include "settings/safetysensorsettings.h"

namespace {
QString takeVnqText(ReplyFieldReader &rest)
{
    return rest.text(WiredRecords::TextWidth, WiredRecords::TextFill);
}
} // namespace

SafetyVexProtocol_t05_Ver1_0_X::SafetyVexProtocol_t05_Ver1_0_X(QObject *parent)
    : SafetyVexProtocol_t05_Ver1_0_X(1, SensorTypeInformation::VNQ, parent)
{ }

// Lets a derived generation pass its own version type and model; the public constructor delegates
// here with 1 and VNQ.
SafetyVexProtocol_t05_Ver1_0_X::SafetyVexProtocol_t05_Ver1_0_X(int versionType, SensorModel model,
                                                               QObject *parent)
    : SafetyProtocol_t05_Ver2_4_X(versionType, model, parent)
{ }

bool SafetyVexProtocol_t05_Ver1_0_X::sendRebootCommand()
{
    return queueRebootRequest();
}

QByteArray SafetyVexProtocol_t05_Ver1_0_X::buildSettingsImage(const RecordJoin &infoJoin,
                                                              const RecordJoin &requestJoin,
                                                              bool excludeIpAddress)
{
    // The image holds the encoder tables of the layout in use only, whether or not the input
    // is on: a sensor taking it keeps what it holds in the other layout's.
    using G = SafetyCommandGenerator;
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    const EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    // Without settings or an encoder setting this is false, so the four-input tables are the ones
    // left out.
    const bool fourInputs = encoder && encoder->encoder34Use();
    const G::SensorParamType unusedFirst
        = fourInputs ? G::Vex2EncoderInputSetting1 : G::Vex4EncoderInputSetting1;
    const G::SensorParamType unusedLast
        = fourInputs ? G::Vex2EncoderInputSetting4 : G::Vex4EncoderInputSetting4;
    ProtocolGeneration::Groups groups;
    for (const G::SensorParamType group :
         GenerationRequests::imageGroups(*this, excludeIpAddress)) {
        // The test compares enum values: whatever is numbered from unusedFirst to unusedLast is
        // dropped, and the other groups keep their order.
        if (group < unusedFirst || group > unusedLast)
            groups.append(group);
    }
    return GenerationRequests::settingsImage(*this, infoJoin, requestJoin, versionCodeForFiles(),
                                             groups);
}

SafetyData::SafetyOperatingStatus
SafetyVexProtocol_t05_Ver1_0_X::parseSensorData(const QByteArray &data)
{
    QByteArray rest = data;
    // The reader works on rest itself, so parseStatusVer24, the speed read and parseDetectionSteps
    // each continue where the one before stopped. Changing their order would misread the reply.
    ReplyFieldReader fields(&rest);
    SafetyData::SafetyOperatingStatus status = parseStatusVer24(rest);
    status.setEncoderAngularSpeed(fields.speed());
    fields.skip(1); // reserved
    parseDetectionSteps(rest, status, 2, 2);
    return status;
}

void SafetyVexProtocol_t05_Ver1_0_X::parseNanoSegLaserOff(const QByteArray &data)
{
    decodeExtendedFunctions(data, 128, false);
}

void SafetyVexProtocol_t05_Ver1_0_X::onSensingReadCommandReady(const QByteArray &data)
{
    decodeSensing(data, false);
}

void SafetyVexProtocol_t05_Ver1_0_X::decodeSensing(const QByteArray &data, bool withInputMode)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    AuxiliarySetting *auxiliary = settings ? settings->auxiliarySetting() : nullptr;
    if (!sensing || !auxiliary)
        return;
    ReplyFieldReader rest(data);
    sensing->init();
    // Set after init(), which would otherwise be free to reset it; the reply itself brings no
    // width.
    sensing->setMinimumDetectionWidth(WiredRecords::ZoneDetectionWidth);
    // A firmware without the fixed input mode writes 0 in its place.
    ReadFlagFields::Corrections corrections;
    // The character is taken whatever withInputMode says, which keeps the contamination value and
    // the fields after it aligned.
    sensing->setInputModeType(ReadFlagFields::inputMode(corrections, rest.value(1), withInputMode));
    sensing->setContamiWarningValue(rest.value(1));
    sensing->setActiveAreas(ReadFlagFields::activeAreas(corrections, rest.value(2), modelAreas()));
    sensing->setAreaInputDelay(
        settingIndex(&SafetyCommandGenerator::areaInputDelayCode, rest.value(2)));
    const bool dual = ReadFlagFields::dualProtectionEnabled(corrections, rest.value(2));
    settings->setReadCorrections(SafetyCommandGenerator::Sensing, corrections);
    applySensing(sensing, auxiliary, dual);
}

void SafetyVexProtocol_t05_Ver1_0_X::onProjInfoReadCommandReady(const QByteArray &data,
                                                                FromAreaType type)
{
    setReadData(data);
    ReplyFieldReader rest(data);
    // Block 0 starts with three general texts. They are taken into locals before the setting is
    // asked for, so the comments behind them stay aligned even when there is no setting to fill.
    if (type == 0) {
        const QString productId = takeVnqText(rest);
        const QString date = takeVnqText(rest);
        const QString userName = takeVnqText(rest);
        if (GeneralSetting *general = resetGeneralSetting()) {
            general->setProductID(productId);
            general->setDate(date);
            general->setUserName(userName);
            emit generalSettingReady(general);
        }
    }
    QStringList comments;
    for (int i = 0; i < WiredRecords::BlockAreas; ++i)
        comments.append(takeVnqText(rest));
    takeAreaComments(int(type), comments);
}

void SafetyVexProtocol_t05_Ver1_0_X::onRefMoniReadCommandReady(const QByteArray &data)
{
    decodeReferenceMonitor(data, true);
}
