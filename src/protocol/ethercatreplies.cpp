#include "ethercatreplies.h"

#include "safetyprotocol_t05.h"

#include "areas/areaobject.h"
#include "link/hexfields.h"
#include "settings/safetysensorsettings.h"

namespace {
using G = SafetyCommandGenerator;
constexpr int Areas = 176;
constexpr int Destinations = 10;
constexpr int AnyDestination = 0xFE;
constexpr int CommentsPerReply = 32;
constexpr int TextWidth = 128;
constexpr char TextFill = 0x08;
constexpr int DetectionEntries = 30;

bool takeOne(QByteArray &rest, int width)
{
    return hexFieldToInt(takeLeft(width, rest)) == 1;
}

int takeHex(QByteArray &rest, int width)
{
    return hexFieldToInt(takeLeft(width, rest));
}

// The setting index of a code; 0 without a builder or for a code the table lacks.
int indexOf(const SafetyProtocol_t05 &protocol, int (G::*lookup)(int, int) const, int code)
{
    const G *generator = protocol.commandGenerator();
    return generator ? (generator->*lookup)(code, G::Sensor_To_Application) : 0;
}

InterlockSetting::SRMode startRestartMode(int a, int b)
{
    if (a == 1)
        return b == 1 ? InterlockSetting::StartManualRestartManual
                      : InterlockSetting::StartManualRestartAuto;
    return b == 0 ? InterlockSetting::StartAutoRestartAuto
                  : InterlockSetting::StartManualRestartAuto;
}

// Four groups of three decimal digits, each without its leading zeros.
QString takeAddress(QByteArray &rest)
{
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        parts.append(QString::number(takeLeft(3, rest).toInt()));
    return parts.join(QLatin1Char('.'));
}

SafetyData::SafetySensorSettings *settingsOf(SafetyProtocol_t05 &protocol, const QByteArray &data)
{
    protocol.setReadData(data);
    return protocol.sensorSettings();
}
} // namespace

namespace EtherCatReplies {

const DetectionLayout RtvDetections = { 76, 1, 7, 8 };
const DetectionLayout RtvqDetections = { 52, 0, 4, 5 };

QString takeText(QByteArray &rest, TextLayout layout)
{
    const QByteArray field = takeLeft(TextWidth, rest);
    if (layout == FillPadded)
        return QString::fromLatin1(SafetyProtocol_t05::cutAtChar(field, TextFill));
    return QString::fromLatin1(field).trimmed();
}

void decodeAreaCounts(SafetyProtocol_t05 &protocol, const QByteArray &data)
{
    protocol.setReadData(data);
    QByteArray rest = data;
    using Setter = void (AreaObject::*)(int);
    for (const Setter setter : { &AreaObject::setProtectionCount, &AreaObject::setWarningCount,
                                 &AreaObject::setScanSkipCount }) {
        for (int area = 1; area <= Areas; ++area) {
            const int count = takeHex(rest, 2);
            if (area < protocol.areaCount()) {
                if (const QSharedPointer<AreaObject> object = protocol.areaAt(area))
                    (object.data()->*setter)(count);
            }
        }
    }
}

void decodeAreaSequence(SafetyProtocol_t05 &protocol, const QByteArray &data)
{
    SafetyData::SafetySensorSettings *settings = settingsOf(protocol, data);
    AreaSequenceSetting *sequence = settings ? settings->areaSequenceSetting() : nullptr;
    if (!sequence)
        return;
    QByteArray rest = data;
    sequence->init();
    sequence->setEnabled(takeOne(rest, 2));
    struct Row
    {
        int area;
        bool all;
        QVector<int> targets;
    };
    QVector<Row> rows;
    QVector<int> recorded;
    for (int area = 0; area < Areas; ++area) {
        Row row { area, false, {} };
        for (int i = 0; i < Destinations; ++i) {
            const int code = takeHex(rest, 2);
            if (i == 0 && code == AnyDestination)
                row.all = true;
            else if (code < Areas)
                row.targets.append(code);
        }
        if (row.all || !row.targets.isEmpty()) {
            rows.append(row);
            recorded.append(area);
        }
    }
    QVector<AreaSequenceDestination> destinations;
    for (const Row &row : qAsConst(rows)) {
        QVector<int> targets = row.targets;
        if (row.all && targets.isEmpty()) {
            targets = recorded;
            targets.removeOne(row.area);
        }
        destinations.append(AreaSequenceDestination(nullptr, row.area, targets, row.all));
    }
    sequence->setDestination(destinations);
    emit protocol.areaSequenceReady(sequence, 0);
}

void decodeSlaveAddress(SafetyProtocol_t05 &protocol, const QByteArray &data)
{
    protocol.setReadData(data);
    if (GeneralSetting *general = protocol.resetGeneralSetting())
        general->setSlaveAddress(hexFieldToInt(data.left(4)));
}

void decodeInterlocks(SafetyProtocol_t05 &protocol, const QByteArray &data, int channels)
{
    SafetyData::SafetySensorSettings *settings = settingsOf(protocol, data);
    if (!settings)
        return;
    QByteArray rest = data;
    for (int i = 0; i < channels; ++i) {
        const bool enabled = takeOne(rest, 2);
        const int a = takeHex(rest, 2);
        const int b = takeHex(rest, 2);
        const int delay = takeHex(rest, 2);
        InterlockSetting *interlock = settings->interlockSetting(i);
        if (!interlock)
            continue;
        interlock->init();
        interlock->setEnabled(enabled);
        interlock->setStartRestartMode(startRestartMode(a, b));
        interlock->setDelay(indexOf(protocol, &G::restartDelayCode, delay));
        settings->setInterlockSetting(i, interlock);
    }
    emit protocol.interlockReady(settings->interlockSettings());
}

void decodeMutings(SafetyProtocol_t05 &protocol, const QByteArray &data, int channels)
{
    SafetyData::SafetySensorSettings *settings = settingsOf(protocol, data);
    if (!settings)
        return;
    QByteArray rest = data;
    for (int i = 0; i < channels; ++i) {
        const bool enabled = takeOne(rest, 2);
        const int sequence = takeHex(rest, 2);
        const int difference = takeHex(rest, 4);
        const int mutingPeriod = takeHex(rest, 4);
        const int overridePeriod = takeHex(rest, 4);
        MutingSetting *muting = settings->mutingSetting(i);
        if (!muting)
            continue;
        muting->init();
        muting->setEnabled(enabled);
        muting->setInputSequence(sequence);
        muting->setInputTimeDifference(indexOf(protocol, &G::inputTimeDifferenceCode, difference));
        muting->setMaximumMutingPeriod(
            indexOf(protocol, &G::maximumMutingPeriodCode, mutingPeriod));
        muting->setMaximumOverridePeriod(
            indexOf(protocol, &G::maximumOverridePeriodCode, overridePeriod));
        settings->setMutingSetting(i, muting);
    }
    const QList<MutingSetting *> mutings = settings->mutingSettings();
    protocol.setMutingSettings(mutings);
    emit protocol.mutingReady(mutings);
}

void decodeUdp(SafetyProtocol_t05 &protocol, const QByteArray &data, bool rtvLayout)
{
    SafetyData::SafetySensorSettings *settings = settingsOf(protocol, data);
    UdpCommunicationSetting *output = settings ? settings->udpCommunicationSetting() : nullptr;
    if (!output)
        return;
    QByteArray rest = data;
    if (!rtvLayout)
        output->init();
    output->setEnabled(takeOne(rest, 1));
    output->setCommunicationMode(UdpCommunicationSetting::CommunicationModeType(takeHex(rest, 1)));
    output->setCommunicationData(UdpCommunicationSetting::CommunicationDataType(takeHex(rest, 1)));
    output->setInterval(takeHex(rest, 2));
    output->setPortNumber(takeHex(rest, 4));
    output->setIpAddress(takeAddress(rest));
    output->setSubnetMask(takeAddress(rest));
    if (rtvLayout)
        output->setGateway(takeAddress(rest));
    emit protocol.UdpCommunicationReady(output);
}

void decodeProjectInfo(SafetyProtocol_t05 &protocol, const QByteArray &data, TextLayout layout)
{
    SafetyData::SafetySensorSettings *settings = settingsOf(protocol, data);
    GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    if (!general)
        return;
    QByteArray rest = data;
    general->setProductID(takeText(rest, layout));
    general->setDate(takeText(rest, layout));
    general->setUserName(takeText(rest, layout));
    emit protocol.generalSettingReady(general);
}

void decodeComments(SafetyProtocol_t05 &protocol, const QByteArray &data, int start,
                    TextLayout layout)
{
    protocol.setReadData(data);
    QByteArray rest = data;
    for (int area = start + 1; area <= start + CommentsPerReply && area < protocol.areaCount();
         ++area) {
        const QString comment = takeText(rest, layout);
        if (const QSharedPointer<AreaObject> object = protocol.areaAt(area))
            object->setComment(comment);
    }
}

bool acknowledgeGroupWrite(SafetyProtocol_t05 &protocol, const QByteArray &subHeader,
                           const QByteArray &data)
{
    SafetyCommandGenerator *generator = protocol.commandGenerator();
    if (!generator)
        return false;
    for (const SafetyCommandGenerator::SensorParamType group : protocol.parameterGroups()) {
        if (generator->readCommand(group).mid(2) == subHeader) {
            protocol.setWrittenData(data);
            return true;
        }
    }
    return false;
}

QByteArray stripInformationRecords(const QByteArray &dump)
{
    QByteArray stripped = dump;
    const auto frameLength
        = [&stripped](int at) { return at >= 4 ? hexFieldToInt(stripped.mid(at - 4, 4)) : 0; };
    // A frame whose length does not fit its position is left whole.
    const int udp = stripped.indexOf("SR02");
    const int udpAt = udp >= 0 ? udp + frameLength(udp) - 50 : -1;
    if (udpAt >= 0)
        stripped.remove(udpAt, 44);
    const int project = stripped.indexOf("SR07");
    const int crcAt = project >= 0 ? project + frameLength(project) - 10 : -1;
    if (crcAt > project) {
        stripped.remove(crcAt, 4);
        stripped.remove(project + 134, 128);
    }
    return stripped;
}

QList<bool> parseFlagList(QByteArray &data, int n)
{
    QList<bool> flags;
    for (const char c : takeLeft(n, data))
        flags.append(c == '1');
    return flags;
}

QVector<DetectionLogData> decodeDetectionLog(const QByteArray &data, const DetectionLayout &layout,
                                             int multiple, const QDateTime &now)
{
    QVector<DetectionLogData> before;
    QVector<DetectionLogData> after;
    bool gap = false;
    QByteArray rest = data;
    for (int slot = 0; slot < DetectionEntries; ++slot) {
        QByteArray entry = takeLeft(layout.entryWidth, rest);
        const QByteArray header = takeLeft(4, entry);
        if (header == "FFFF") {
            gap = true;
            continue;
        }
        DetectionLogData log;
        log.detail.areaNumber = hexFieldToInt(header.left(2)) + layout.areaOffset;
        const int outputs = hexFieldToInt(header.mid(2, 2));
        for (int key = 0; key < 5; ++key)
            log.detail.outputStates.insert(key, (outputs >> (layout.firstOutputBit - key)) & 1);
        for (int pair = 0; pair < layout.pairs; ++pair) {
            const qint32 distance = hexToLong(takeLeft(4, entry));
            const int step = hexFieldToInt(takeLeft(4, entry)) >> 1;
            if (pair < 5) {
                log.detail.minimumDistances.insert(pair, distance);
                log.detail.detectionSteps.insert(pair, step);
            }
        }
        log.age = hexToLongLong(takeLeft(8, entry)) * qint64(multiple);
        log.readTime = now;
        (gap ? after : before).append(log);
    }
    return after + before;
}

} // namespace EtherCatReplies
