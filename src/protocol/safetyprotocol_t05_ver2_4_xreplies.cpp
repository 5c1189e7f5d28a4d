// The group decoders of the 2.4.x message set, which the VNQ protocols inherit.
#include "safetyprotocol_t05_ver2_4_x.h"

#include "readflagfields.h"
#include "replyfieldreader.h"
#include "replyrecordsizes.h"

#include "protocol/commands/safetycommandgenerator_t05_v02.h"

#include <QScopeGuard>

#include "areas/areaobject.h"
#include "link/hexfields.h"
#include "settings/safetysensorsettings.h"
#include "settings/settingtexts.h"

#include <algorithm>

namespace {
constexpr int SequenceAreas = 128;
constexpr int EncoderPatterns = 8;

struct AreaSpeed
{
    int area;
    int speed;
};

// One pattern's block: a speed per area, 7FFF where the sensor holds none.
QVector<int> takeCellSpeeds(ReplyFieldReader &rest, int areas)
{
    QVector<int> speeds;
    speeds.reserve(areas);
    for (int area = 0; area < areas; ++area)
        speeds.append(rest.speed());
    return speeds;
}

// The speeds of one pattern's block that carry a value, in area order.
QVector<AreaSpeed> presentAreaSpeeds(const QVector<int> &cells)
{
    QVector<AreaSpeed> speeds;
    for (int area = 0; area < cells.size(); ++area) {
        if (cells.at(area) != ReplyFieldReader::SpeedGap)
            speeds.append({ area, cells.at(area) });
    }
    return speeds;
}
} // namespace

void SafetyProtocol_t05_Ver2_4_X::onAreaSeq2ReadCommandReady(const QByteArray &data,
                                                             FromAreaType type)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    AreaSequenceSetting *sequence = settings ? settings->areaSequenceSetting() : nullptr;
    if (!sequence)
        return;
    ReplyFieldReader rest(data);
    QVector<AreaSequenceDestination> destinations;
    // The blocks of one read name what they could not hold together.
    ReadFlagFields::Corrections corrections;
    if (type == 0) {
        sequence->init();
        sequence->setAreaCount(SequenceAreas);
        sequence->setEnabled(ReadFlagFields::areaSequenceChecked(corrections, rest.value(2)));
    } else {
        rest.skip(2); // only the first block says whether the sequence is checked
        destinations = sequence->destination();
        corrections = settings->readCorrections(SafetyCommandGenerator::AreaSequence);
    }
    for (int area = type; area < type + WiredRecords::BlockAreas; ++area) {
        const QByteArray row = rest.take(SequenceAreas);
        QVector<int> targets;
        for (int target = 0; target < row.size(); ++target) {
            bool digit = false;
            const int value = QByteArray(1, row.at(target)).toInt(&digit, 16);
            const int found = digit ? value : -1;
            if (ReadFlagFields::mayFollow(corrections, area, target, found) && target != area)
                targets.append(target);
        }
        if (targets.isEmpty())
            continue;
        AreaSequenceDestination destination;
        destination.setAreaId(area);
        destination.setDestination(targets);
        if (targets.size() == SequenceAreas - 1)
            destination.setAllAssigned(true);
        destinations.append(destination);
    }
    sequence->setDestination(destinations);
    settings->setReadCorrections(SafetyCommandGenerator::AreaSequence, corrections);
    emit areaSequenceReady(sequence, type);
}

void SafetyProtocol_t05_Ver2_4_X::onInterlockReadCommandReady(const QByteArray &data)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    if (!settings)
        return;
    ReplyFieldReader rest(data);
    ReadFlagFields::Corrections corrections;
    for (int protection = 0; protection < 2; ++protection) {
        const int a = rest.value(2);
        const int b = rest.value(2);
        const int delayCode = rest.value(2);
        // A start field of 00 is an interlock that is off; its restart field alone keeps the
        // mode, so that a write gives the record back.
        InterlockSetting::SRMode mode = InterlockSetting::StartManualRestartAuto;
        const bool enabled
            = ReadFlagFields::wiredStartRestart(corrections, protection + 1, a, b, &mode);
        InterlockSetting *interlock = settings->interlockSetting(protection);
        if (!interlock)
            continue;
        interlock->init();
        interlock->setEnabled(enabled);
        interlock->setStartRestartMode(mode);
        interlock->setDelay(settingIndex(&SafetyCommandGenerator::restartDelayCode, delayCode));
        settings->setInterlockSetting(protection, interlock);
    }
    for (int protection = 0; protection < 2; ++protection) {
        const int c = rest.value(2);
        const int d = rest.value(2);
        bool manualRestart = false;
        const bool watched
            = ReadFlagFields::communicationError(corrections, protection + 1, c, d, &manualRestart);
        InterlockSetting *interlock = settings->interlockSetting(protection);
        if (!interlock)
            continue;
        interlock->setCommunicationError(watched);
        interlock->setCommErrRestartMode(manualRestart ? 1 : 0);
        settings->setInterlockSetting(protection, interlock);
    }
    settings->setReadCorrections(SafetyCommandGenerator::Interlock, corrections);
    emit interlockReady(settings->interlockSettings());
}

void SafetyProtocol_t05_Ver2_4_X::onConfigurationIdReadCommandReady(const QByteArray &data)
{
    decodeConfigurationId(data);
}

void SafetyProtocol_t05_Ver2_4_X::onAuxiliaryOutputReadCommandReady(const QByteArray &data)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!sensing)
        return;
    ReplyFieldReader rest(data);
    sensing->setAuxOutput1(rest.value(2));
    sensing->setAuxOutput2(rest.value(2));
    emit auxiliaryOutputReady(sensing);
}

void SafetyProtocol_t05_Ver2_4_X::onRespTimeReadCommandDone(const QByteArray &data)
{
    decodeResponseTimes(data, WiredRecords::Areas);
}

void SafetyProtocol_t05_Ver2_4_X::onExtendedEncoder1ReadCommandReady(const QByteArray &data,
                                                                     EncoderParameterType type)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return;
    if (type == 0)
        decodeEncoderHeader(data);
    else if (type == 32 || type == 33)
        decodeEncoderSpeeds(data, type == 32, 0, EncoderPatterns, WiredRecords::Areas);
    // After the header's fresh start, which clears the records held.
    encoder->setHeldRecord(SafetyCommandGenerator_t05_v02::encoderPartGroup(type), data);
    emit extendedEncoderInputReady(encoder, type);
}

void SafetyProtocol_t05_Ver2_4_X::decodeEncoderHeader(const QByteArray &data)
{
    EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    encoder->init();
    ReplyFieldReader rest(data);
    // A switch of another value than 0 or 1 is off, and the read's warning says so.
    ReadFlagFields::Corrections corrections;
    encoder->setEnabled(ReadFlagFields::encoderInputEnabled(corrections, rest.value(2)));
    const auto named = qScopeGuard([&] {
        sensorSettings()->setReadCorrections(
            SafetyCommandGenerator_t05_v02::encoderPartGroup(0), corrections);
    });
    // Kept whether the input is on or off; without fields the model's defaults stand.
    if (rest.atEnd())
        return;
    QVector<EncoderPatternSetting> patterns(EncoderPatterns);
    for (EncoderPatternSetting &pattern : patterns) {
        pattern.setSpeeds({ EncoderSpeedArgs() });
        pattern.setIndepend1_or_Static12_FromSpeed_2Input(-2000);
        pattern.setIndepend1_or_Static12_ToSpeed_2Input(2000);
    }
    const bool inputE = ReadFlagFields::encoderInputEEnabled(corrections, rest.value(2));
    encoder->setInputEEnabled(inputE);
    encoder->setInputPattern(inputE ? EncoderPatterns : EncoderPatterns / 2);
    encoder->setEncoderPulse(0, rest.value(4));
    encoder->setEncoderPulse(1, rest.value(4));
    encoder->setErrorTolerance(rest.value(2));
    // Where the checks start: after the switches, the pulses and the tolerance.
    const int checksAt = data.size() - rest.remaining();
    takePatternBlocks(rest, patterns);
    // A write takes the speed and independent checks of a static pattern in use from the
    // pattern: one that is neither 0 nor 1 is off, and named as the pattern's (the others go
    // back as held, and the kept record names them).
    constexpr int CheckWidth = 2;
    const int independentAt = checksAt + 3 * EncoderPatterns * CheckWidth;
    const auto checkAt = [&data](int at) { return hexFieldToInt(data.mid(at, CheckWidth)); };
    for (int p = 0; p < encoder->patternCount(); ++p) {
        if (patterns.at(p).type() != StaticInput)
            continue;
        ReadFlagFields::encoderSpeedCheck(corrections, p + 1, checkAt(checksAt + CheckWidth * p));
        ReadFlagFields::encoderIndependentCheck(corrections, p + 1,
                                                checkAt(independentAt + CheckWidth * p));
    }
    encoder->setPatterns(patterns);
}

void SafetyProtocol_t05_Ver2_4_X::takePatternBlocks(ReplyFieldReader &rest,
                                                    QVector<EncoderPatternSetting> &patterns)
{
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setCheckSpeed(rest.flag(2));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setType(UseType(rest.value(2)));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setStaticArea(rest.value(2));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setCheckIndepend(rest.flag(2));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setIndepend2_FromSpeed_2Input(rest.speed());
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setIndepend2_ToSpeed_2Input(rest.speed());
}

void SafetyProtocol_t05_Ver2_4_X::decodeEncoderSpeeds(const QByteArray &data, bool fromSpeeds,
                                                      int firstPattern, int patternCount, int areas)
{
    EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    ReplyFieldReader rest(data);
    for (int index = firstPattern; index < firstPattern + patternCount; ++index) {
        const QVector<int> cells = takeCellSpeeds(rest, areas);
        if (index >= patterns.size())
            continue; // a pattern the setting lacks
        EncoderPatternSetting &pattern = patterns[index];
        if (pattern.type() == UseType::StaticInput) {
            // The header's static area names the pattern's area, and that area's cells give
            // its band (7FFF where the sensor holds none, which the pattern keeps). Cells of
            // other areas are not the pattern's: the write gives them back as held.
            const int area = pattern.staticArea();
            if (area < 0 || area >= cells.size())
                continue; // the range rule brings the area into range and names it
            if (fromSpeeds)
                pattern.setIndepend1_or_Static12_FromSpeed_2Input(cells.at(area));
            else
                pattern.setIndepend1_or_Static12_ToSpeed_2Input(cells.at(area));
        } else if (pattern.type() != UseType::NotUsed) {
            // A use no pattern has is brought to "by speed" by the load, which names it: its
            // table is the sensor's, as for a pattern by speed. The sensor keeps a band's two
            // speeds in the cells of its area: the lower speeds come first and hold the whole
            // table (a pattern they give no band holds none, as the sensor holds none), rows by
            // speed, equal speeds in area order; the upper speeds go to the rows of their own
            // areas, 7FFF where the sensor holds none, so the write gives each cell back.
            QVector<EncoderSpeedArgs> table
                = fromSpeeds ? QVector<EncoderSpeedArgs>() : pattern.speeds();
            if (fromSpeeds) {
                QVector<AreaSpeed> sorted = presentAreaSpeeds(cells);
                std::stable_sort(
                    sorted.begin(), sorted.end(),
                    [](const AreaSpeed &a, const AreaSpeed &b) { return a.speed < b.speed; });
                for (const AreaSpeed &band : qAsConst(sorted))
                    table.append(EncoderSpeedArgs(band.speed,
                                                  EncoderPatternSetting::DefaultHighSpeed,
                                                  band.area));
            } else {
                QVector<bool> taken(cells.size(), false);
                for (EncoderSpeedArgs &row : table) {
                    if (row.area() < 0 || row.area() >= cells.size())
                        continue;
                    row.setToSpeed(cells.at(row.area()));
                    taken[row.area()] = true;
                }
                // An upper speed whose area holds no lower one is a row of its own.
                for (const AreaSpeed &band : presentAreaSpeeds(cells)) {
                    if (!taken.at(band.area))
                        table.append(EncoderSpeedArgs(ReplyFieldReader::SpeedGap, band.speed,
                                                      band.area));
                }
            }
            pattern.setSpeeds(table);
        }
    }
    encoder->setPatterns(patterns);
}
