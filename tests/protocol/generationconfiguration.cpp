/*
 * Fills one sensor configuration with chosen values and checks what comes back against it. prime()
 * sets the settings and the project-side area rows, with the pair's model and version deciding
 * which optional values are set. differences() has the protocol's command generator write two
 * configurations group by group and compares the bytes, so it sees only what a record carries.
 * replayImage() cuts an image into frames and has the judge take each one as a reply.
 */
#include "generationconfiguration.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "link/abstractprotocolformat.h"
#include "protocol/commands/safetyprotocolcommand.h"
#include "protocol/safetyprotocol_t05.h"
#include "protocol/settingsimagekey.h"
#include "settings/safetysensorsettings.h"

namespace GenerationConfiguration {
namespace {
bool isVnq(const SensorPair &pair)
{
    return pair.model == SensorTypeInformation::VNQ;
}

// A VNQ passes at any version, since its versions are counted apart from the VN's; for every other
// model the version must be 7 or more.
bool isVn24(const SensorPair &pair)
{
    return isVnq(pair) || pair.version >= 7;
}

EncoderPatternSetting pattern(UseType type, const QString &comment)
{
    EncoderPatternSetting result;
    result.setType(type);
    result.setPatternComment(comment);
    return result;
}

void primeEncoder(const SensorPair &pair, EncoderInputSetting &encoder)
{
    encoder.setEnabled(true);
    encoder.setEncoderPulse(0, 100);
    encoder.setEncoderPulse(1, 200);
    encoder.setErrorTolerance(5);
    // Pattern 0 switches between areas 1 and 2 by speed; pattern 1 holds area 3 between two
    // speeds.
    EncoderPatternSetting bySpeed = pattern(EncoderInput, "Forward");
    bySpeed.setSpeeds({ EncoderSpeedArgs(-500, 0, 1), EncoderSpeedArgs(0, 800, 2) });
    EncoderPatternSetting fixed = pattern(StaticInput, "Dock");
    fixed.setStaticArea(3);
    fixed.setCheckSpeed(true);
    fixed.setIndepend1_or_Static12_FromSpeed_2Input(-100);
    fixed.setIndepend1_or_Static12_ToSpeed_2Input(100);
    // Eight patterns for a VNQ, for version 5 and from version 7 on, otherwise four: version 6
    // gets 4 although 5 and 7 get 8. Slots without a pattern stay in the list as NotUsed, so it
    // keeps its full length.
    const int count = isVnq(pair) || (pair.version == 5 || isVn24(pair)) ? 8 : 4;
    QVector<EncoderPatternSetting> patterns(count, pattern(NotUsed, QString()));
    patterns[0] = bySpeed;
    patterns[1] = fixed;
    encoder.setPatterns(patterns);
    encoder.setInputPattern(isVnq(pair) ? 2 : 4);
    if (isVnq(pair)) {
        encoder.setErrorTolerance34(6);
        encoder.setBaseLine(0);
    }
}
} // namespace

void prime(const SensorPair &pair, SafetyData::SafetySensorSettings &settings,
           AreaTableModel &table)
{
    SensingSetting *sensing = settings.sensingSetting();
    sensing->setMinimumDetectionWidth(isVnq(pair) ? 2 : 1);
    sensing->setActiveAreas(ActiveAreas);
    sensing->setAreaInputDelay(2);
    if (isVnq(pair)) {
        sensing->setContamiWarningValue(2);
        if (pair.version >= 2)
            sensing->setInputModeType(SensingSetting::FixedInputMode);
    }
    if (isVn24(pair)) {
        sensing->setAuxOutput1(3);
        sensing->setAuxOutput2(4);
    }
    settings.auxiliarySetting()->setWarning1Enabled(true);
    settings.auxiliarySetting()->setWarning2Enabled(true);

    GeneralSetting *general = settings.generalSetting();
    general->setProductID("Dock 7");
    general->setDate("2024/05/06");
    // The byte 0xF6 is one letter in Latin-1 but no valid UTF-8, which the plain conversion from a
    // char literal expects; without fromLatin1 the letter would be lost.
    general->setUserName(QString::fromLatin1("J\xF6rg"));
    general->setConfigurationID("0x1234ABCD");
    general->setConfigurationIDNotFull("0x00ABCD12");

    EDMSetting *edm = settings.edmSetting(0);
    edm->setEnabled(true);
    edm->setOnDelay(1);
    edm->setOffDelay(2);

    InterlockSetting *first = settings.interlockSetting(0);
    first->setEnabled(true);
    first->setStartRestartMode(InterlockSetting::StartManualRestartManual);
    first->setDelay(3);
    InterlockSetting *second = settings.interlockSetting(1);
    second->setEnabled(true);
    second->setDelay(1);
    if (isVn24(pair)) {
        second->setStartRestartMode(InterlockSetting::StartAutoRestartAuto);
        second->setCommunicationError(true);
        second->setCommErrRestartMode(1);
    }

    ReferenceMonitorSetting *reference = settings.referenceMonitorSetting();
    reference->setEnabled(true);
    reference->setTolerance(150);
    if (isVnq(pair) || pair.version >= 3)
        reference->setResponseTime(ReferenceMonitorSetting::ActiveResponseTime);

    MutingSetting *muting = settings.mutingSetting(0);
    muting->setEnabled(true);
    muting->setInputSequence(1);
    muting->setInputTimeDifference(2);
    muting->setMaximumMutingPeriod(1);
    muting->setMaximumOverridePeriod(2);
    settings.auxiliarySetting()->setMutingEnabled(true);

    MasterSlaveSetting *masterSlave = settings.masterSlaveSetting();
    masterSlave->setEnabled(true);
    masterSlave->setCurrentDevice(1);
    masterSlave->setSlaveCount(2);
    masterSlave->setSlaveOutputsUsed(false);
    // The two conditions build on each other: a VNQ of version 1 gets neither value, version 2 the
    // compatible mode alone, and version 3 or later both.
    if (isVnq(pair) && pair.version >= 2)
        masterSlave->setVNCompatibleModeEnabled(true);
    if (isVnq(pair) && pair.version >= 3)
        masterSlave->setSendSlaveOssd(true);

    IPAddressSetting *address = settings.ipAddressSetting();
    address->setIpAddress("192.168.1.20");
    address->setSubnetMask("255.255.0.0");
    address->setDefaultGateway("192.168.1.1");
    if (isVnq(pair) && pair.version >= 2)
        address->setTCPReTransmissonTime(30);

    AreaSequenceSetting *sequence = settings.areaSequenceSetting();
    sequence->setEnabled(true);
    AreaSequenceDestination fromFirst;
    fromFirst.setAreaId(0);
    fromFirst.setDestination({ 1, 2 });
    AreaSequenceDestination fromSecond;
    fromSecond.setAreaId(1);
    fromSecond.setDestination({ 0 });
    QVector<AreaSequenceDestination> rows = { fromFirst, fromSecond };
    // The VNQ sends its rows in four blocks of 32 areas: each block holds a row of its own.
    if (isVnq(pair)) {
        // 40, 70 and 100 fall into blocks 1, 2 and 3 (40 / 32 = 1, 70 / 32 = 2, 100 / 32 = 3),
        // while the rows for 0 and 1 above fill block 0. The destinations differ too, such as 0
        // and 41 for area 40, so the rows can be told apart.
        for (const int area : { 40, 70, 100 })
            rows.append(AreaSequenceDestination(nullptr, area, { 0, area + 1 }));
    }
    sequence->setDestination(rows);

    settings.nanoSegDisplaySetting()->setEnabled(true);
    settings.laserOffModeSetting()->setEnabled(true);
    settings.laserOffModeSetting()->setAreaNumber(2);
    primeEncoder(pair, *settings.encoderInputSetting());

    // Row 0 is the reference row, so three active areas need four rows and the loop starts at 1.
    // Comment and skip count follow the row number, which gives each row values of its own.
    table.setItemCount(ActiveAreas + 1);
    for (int row = 1; row <= ActiveAreas; ++row) {
        const QSharedPointer<AreaObject> area = table.localArea(row);
        area->setComment(QStringLiteral("Bay %1").arg(row));
        area->setScanSkipCount(row);
    }
}

// An empty list means that every group matched. createCommandGenerator() must have run on the
// protocol before, because its generator writes both records.
QStringList differences(SafetyProtocol_t05 &protocol, const QList<int> &groups,
                        SafetyData::SafetySensorSettings &expected,
                        const QVector<QSharedPointer<AreaObject>> &expectedAreas,
                        SafetyData::SafetySensorSettings &actual,
                        const QVector<QSharedPointer<AreaObject>> &actualAreas)
{
    QStringList result;
    SafetyCommandGenerator *builder = protocol.commandGenerator();
    for (const int group : groups) {
        const auto type = SafetyCommandGenerator::SensorParamType(group);
        const QByteArray want = builder->writeCommand(type, &expected, expectedAreas, true);
        const QByteArray got = builder->writeCommand(type, &actual, actualAreas, true);
        if (want == got)
            continue;
        // With "1204" and "1214" this stops at 2 and the entry ends in "04 / 14". If one record is
        // the beginning of the other, it stops at the shorter length and that side prints empty.
        int at = 0;
        while (at < want.size() && at < got.size() && want.at(at) == got.at(at))
            ++at;
        result.append(
            QStringLiteral("%1 at %2: %3 / %4")
                .arg(group)
                .arg(at)
                .arg(QString::fromLatin1(want.mid(at, 24)), QString::fromLatin1(got.mid(at, 24))));
    }
    return result;
}

int replayImage(const QByteArray &image, SafetyProtocol_t05 &protocol, SafetyProtocolCommand &judge)
{
    // The image must hold at least four bytes; the last four take no part in the replay. The
    // decoding below works on this copy, so the caller's image stays unchanged.
    QByteArray body = image.chopped(4);
    for (char &byte : body)
        byte = char(quint8(byte) ^ settingsImageKey());
    int replayed = 0;
    int at = body.indexOf('\x02');
    while (at >= 0) {
        const int end = body.indexOf('\x03', at);
        // A start byte without an end byte stops the replay, and the frames counted so far still
        // stand.
        if (end < 0)
            break;
        // The payload excludes both frame bytes: with at = 0 and end = 9, mid(1, 8) takes bytes 1
        // to 8.
        const ReceivedEventArgs request
            = protocol.format()->parseFrame(body.mid(at + 1, end - at - 1));
        judge.judgeReply(judge.readBackRequest(request));
        ++replayed;
        at = body.indexOf('\x02', end);
    }
    return replayed;
}

} // namespace GenerationConfiguration
