// Decoders of the encoder-input replies of the first message set: four patterns in the basic
// reply, eight and the input-E flag in the extended one.
#include "safetyprotocol_t05.h"

#include "replyfieldreader.h"

#include "settings/safetysensorsettings.h"

#include <algorithm>

namespace {
using G = SafetyCommandGenerator;
constexpr int SpeedAreas = 32;
constexpr int NoSpeed = EncoderInputSetting::DEFAULT_ENCODER_SPEED;

using SpeedBlock = QVector<int>; // one speed per area, NoSpeed where none is set

SpeedBlock readSpeeds(ReplyFieldReader &fields)
{
    SpeedBlock speeds;
    speeds.reserve(SpeedAreas);
    for (int area = 0; area < SpeedAreas; ++area)
        speeds.append(fields.speed());
    return speeds;
}

// A fixed area: the last set speed of each table names it and gives its band.
void applyStaticSpeeds(EncoderPatternSetting &pattern, const SpeedBlock &low,
                       const SpeedBlock &high)
{
    for (int area = 0; area < SpeedAreas; ++area) {
        if (low.at(area) == NoSpeed)
            continue;
        pattern.setStaticArea(area);
        pattern.setIndepend1_or_Static12_FromSpeed_2Input(low.at(area));
    }
    for (int area = 0; area < SpeedAreas; ++area) {
        if (high.at(area) != NoSpeed)
            pattern.setIndepend1_or_Static12_ToSpeed_2Input(high.at(area));
    }
}

// Areas by speed band. The sensor stores each band at its area, so the two speeds of a band
// are the two stored at the same area; bands are ordered by their low speed, equal ones in
// area order. A pattern without any band keeps its table.
void applyBandSpeeds(EncoderPatternSetting &pattern, const SpeedBlock &low, const SpeedBlock &high)
{
    QVector<int> areas;
    for (int area = 0; area < SpeedAreas; ++area) {
        if (low.at(area) != NoSpeed)
            areas.append(area);
    }
    if (areas.isEmpty())
        return;
    std::stable_sort(areas.begin(), areas.end(),
                     [&low](int a, int b) { return low.at(a) < low.at(b); });
    QVector<EncoderSpeedArgs> table = pattern.speeds();
    for (int row = 0; row < areas.size(); ++row) {
        const int area = areas.at(row);
        const int to = high.at(area);
        if (row < table.size()) {
            table[row].setFromSpeed(low.at(area));
            table[row].setArea(area);
            if (to != NoSpeed)
                table[row].setToSpeed(to);
        } else {
            table.append(EncoderSpeedArgs(low.at(area), to != NoSpeed ? to : 0, area));
        }
    }
    pattern.setSpeeds(table);
}
} // namespace

void SafetyProtocol_t05::onEncInputReadCommandReady(const QByteArray &data)
{
    decodeEncoderInput(data, 4, false);
}

void SafetyProtocol_t05::onExtendedEncoderReadCommandReady(const QByteArray &data)
{
    decodeEncoderInput(data, 8, true);
}

void SafetyProtocol_t05::decodeEncoderInput(const QByteArray &data, int patternCount,
                                            bool withInputE)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return;
    ReplyFieldReader fields(data);
    encoder->init();
    encoder->setEnabled(fields.flag(G::Enable_Size));
    if (encoder->enabled()) {
        QVector<EncoderPatternSetting> patterns(patternCount, EncoderPatternSetting());
        if (withInputE)
            encoder->setInputEEnabled(fields.flag(G::Enable_Size));
        encoder->setEncoderPulse(0, fields.value(G::EncoderPulseCount_Size));
        encoder->setEncoderPulse(1, fields.value(G::EncoderPulseCount_Size));
        encoder->setErrorTolerance(fields.value(G::EncoderErrorTolerance_Size));
        for (EncoderPatternSetting &pattern : patterns)
            pattern.setCheckSpeed(fields.flag(G::SpeedMonitor_Size));
        for (EncoderPatternSetting &pattern : patterns)
            pattern.setType(UseType(fields.value(G::UseType_Size)));
        for (EncoderPatternSetting &pattern : patterns)
            pattern.setStaticArea(fields.value(G::StaticAreaFor_Size));
        QVector<SpeedBlock> low;
        for (int p = 0; p < patternCount; ++p)
            low.append(readSpeeds(fields));
        QVector<SpeedBlock> high;
        for (int p = 0; p < patternCount; ++p)
            high.append(readSpeeds(fields));
        for (int p = 0; p < patternCount; ++p) {
            EncoderPatternSetting &pattern = patterns[p];
            if (pattern.type() == StaticInput)
                applyStaticSpeeds(pattern, low.at(p), high.at(p));
            else if (pattern.type() == EncoderInput)
                applyBandSpeeds(pattern, low.at(p), high.at(p));
        }
        encoder->setPatterns(patterns);
    }
    emit encoderInputReady(encoder);
}
