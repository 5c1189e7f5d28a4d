// Decoders of the encoder-input replies of the first message set: four patterns in the basic
// reply, eight and the input-E flag in the extended one.
#include "protocol/commands/generatorshortname.h"
#include "safetyprotocol_t05.h"

#include "readflagfields.h"
#include "replyfieldreader.h"

#include "settings/safetysensorsettings.h"

#include <algorithm>

namespace {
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

// A fixed area: the pattern's static area field names it, and the cells of that area give its
// band (7FFF where the sensor holds none, which the pattern keeps). Cells of other areas are
// not the pattern's; the write gives them back as the sensor held them.
void applyStaticSpeeds(EncoderPatternSetting &pattern, const SpeedBlock &low,
                       const SpeedBlock &high)
{
    const int area = pattern.staticArea();
    if (area < 0 || area >= SpeedAreas)
        return; // the range rule brings the area into range and names it
    pattern.setIndepend1_or_Static12_FromSpeed_2Input(low.at(area));
    pattern.setIndepend1_or_Static12_ToSpeed_2Input(high.at(area));
}

// Areas by speed band: the sensor keeps a band's lower and upper speed in the cells of its
// area, so each area that holds a speed in either table is one row, its two speeds from its own
// cells (7FFF where a table holds none, which the row keeps, so the write gives the cell back as
// held). Rows run by lower speed, equal ones in area order. The reply holds the whole table: a
// pattern it gives no band holds none, as the sensor holds none.
void applyBandSpeeds(EncoderPatternSetting &pattern, const SpeedBlock &low, const SpeedBlock &high)
{
    QVector<EncoderSpeedArgs> table;
    for (int area = 0; area < SpeedAreas; ++area) {
        if (low.at(area) != NoSpeed || high.at(area) != NoSpeed)
            table.append(EncoderSpeedArgs(low.at(area), high.at(area), area));
    }
    std::stable_sort(table.begin(), table.end(),
                     [](const EncoderSpeedArgs &a, const EncoderSpeedArgs &b) {
                         return a.fromSpeed() < b.fromSpeed();
                     });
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
    encoder->setHeldRecord(G::EncoderInput, data);
    // A switch of another value than 0 or 1 is off, and the read's warning says so.
    ReadFlagFields::Corrections corrections;
    encoder->setEnabled(
        ReadFlagFields::encoderInputEnabled(corrections, fields.value(G::Enable_Size)));
    // Kept whether the input is on or off; without fields the model's defaults stand.
    if (!fields.atEnd()) {
        QVector<EncoderPatternSetting> patterns(patternCount, EncoderPatternSetting());
        if (withInputE) {
            // Input E puts the second four patterns in use: the count says so, as the later
            // generations' replies give it, so that nothing takes four patterns beside it (a
            // project file carries the count, and its open fits input E to it).
            const bool inputE
                = ReadFlagFields::encoderInputEEnabled(corrections, fields.value(G::Enable_Size));
            encoder->setInputEEnabled(inputE);
            encoder->setInputPattern(inputE ? patternCount : patternCount / 2);
        }
        encoder->setEncoderPulse(0, fields.value(G::EncoderPulseCount_Size));
        encoder->setEncoderPulse(1, fields.value(G::EncoderPulseCount_Size));
        encoder->setErrorTolerance(fields.value(G::EncoderErrorTolerance_Size));
        QVector<int> speedChecks;
        for (EncoderPatternSetting &pattern : patterns) {
            speedChecks.append(fields.value(G::SpeedMonitor_Size));
            pattern.setCheckSpeed(speedChecks.last() == 1);
        }
        for (EncoderPatternSetting &pattern : patterns)
            pattern.setType(UseType(fields.value(G::UseType_Size)));
        // A write takes the speed check of a static pattern in use from the pattern: one that
        // is neither 0 nor 1 is off, and named as the pattern's (the others go back as held,
        // and the kept record names them).
        const int inUse = withInputE && !encoder->inputEEnabled() ? patternCount / 2 : patternCount;
        for (int p = 0; p < inUse; ++p) {
            if (patterns.at(p).type() == StaticInput)
                ReadFlagFields::encoderSpeedCheck(corrections, p + 1, speedChecks.at(p));
        }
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
            else if (pattern.type() != NotUsed) // by speed, or a use the load brings to it
                applyBandSpeeds(pattern, low.at(p), high.at(p));
        }
        encoder->setPatterns(patterns);
    }
    settings->setReadCorrections(G::EncoderInput, corrections);
    emit encoderInputReady(encoder);
}
