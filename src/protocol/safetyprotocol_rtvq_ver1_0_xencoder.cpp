// The RTVQ's encoder decoders: pattern comments, the general fields with one record per
// pattern, velocity bands, angular bands and the area tables of the two layouts.
#include "safetyprotocol_rtvq_ver1_0_x.h"

#include "ethercatreplies.h"
#include "readflagfields.h"
#include "replyfieldreader.h"
#include "replyrecordsizes.h"

#include "protocol/commands/generatorshortname.h"

#include "link/hexfields.h"
#include "settings/encoderpatternsetting.h"
#include "settings/safetysensorsettings.h"

#include <iterator>

namespace {
constexpr int BandRows = 8;
constexpr int AngularEntries = 15;
constexpr int GridColumns = 15;
constexpr int PatternsPerAreaReply = 16;

using Patterns_t = QVector<EncoderPatternSetting>;
using RtvqSpeedTable = QVector<EncoderSpeedArgs>;
using SpeedSetter = void (EncoderPatternSetting::*)(long);

// A from/to pair of a pattern record; 7FFF leaves its field as it was, but for a static
// pattern, whose limits a write sends once a check uses them: there it is a limit not set, kept
// so (32767) rather than the editors' default band.
void takeBand(ReplyFieldReader &rest, EncoderPatternSetting &pattern, SpeedSetter from,
              SpeedSetter to)
{
    for (const SpeedSetter setter : { from, to }) {
        const int speed = rest.speed();
        if (speed != ReplyFieldReader::SpeedGap || pattern.type() == StaticInput)
            (pattern.*setter)(speed);
    }
}

// The check at that place of a pattern record (the sensor's speed check first), named as the
// pattern's; the flag the pattern takes.
bool namedRtvqCheck(ReadFlagFields::Corrections &corrections, int check, int pattern, int found)
{
    using F = ReadFlagFields;
    static const F::PatternCheck others[] = {
        F::FsoeSpeedCheckOfEncoders,
        F::FsoeSpeedCheckOfMainDevice,
        F::AngularSpeedCheck,
        F::FsoeAngularSpeedCheckOfEncoders,
        F::FsoeAngularSpeedCheckOfMainDevice,
        F::FsoeIndependentCheck,
    };
    switch (check) {
    case 0:
        return F::encoderSpeedCheck(corrections, pattern, found);
    case 6:
        return F::encoderIndependentCheck(corrections, pattern, found);
    case 7:
        return F::encoderPatternCheck(corrections, others[5], pattern, found);
    default:
        return F::encoderPatternCheck(corrections, others[check - 1], pattern, found);
    }
}

// One pattern record (`number` from 1). A write takes the checks of a static pattern from it
// (the sensor's own checks only with its hardware inputs): one that is neither 0 nor 1 is off,
// and named as the pattern's; the others go back as held, and the kept record names them.
void takePatternRecord(ReplyFieldReader &rest, EncoderPatternSetting &p, int number, bool hardware,
                       ReadFlagFields::Corrections &corrections)
{
    using E = EncoderPatternSetting;
    p.setType(UseType(rest.value(1)));
    p.setStaticArea(rest.value(2));
    using CheckSetter = void (E::*)(bool);
    static const CheckSetter checks[] = {
        &E::setCheckSpeed,
        &E::setFSoEVelocityMonitoringEncoderCheck,
        &E::setFSoEVelocityMonitoringMainDeviceCheck,
        &E::setCheckAngularSpeed,
        &E::setFSoEAngularVelocityMonitoringEncoderCheck,
        &E::setFSoEAngularVelocityMonitoringMainDeviceCheck,
        &E::setCheckIndepend,
        &E::setFSoEIndependMonitoringCheck,
    };
    const bool fixed = p.type() == StaticInput;
    for (int check = 0; check < int(std::size(checks)); ++check) {
        const int found = rest.value(1);
        const bool own = check == 0 || check == 3 || check == 6;
        const bool written = fixed && (hardware || !own);
        // The setter is taken from the table before the call: GCC 12's undefined-behaviour
        // checks misread an array element called as a member in place.
        const CheckSetter setter = checks[check];
        (p.*setter)(written ? namedRtvqCheck(corrections, check, number, found) : found == 1);
    }
    using Bands = QVector<QPair<SpeedSetter, SpeedSetter>>;
    static const Bands velocity = {
        { &E::setStatic1234_FromSpeed_4Input, &E::setStatic1234_ToSpeed_4Input },
        { &E::setFSoEVelocityMonitoring_Encoder_From, &E::setFSoEVelocityMonitoring_Encoder_To },
        { &E::setFSoEVelocityMonitoring_MainDevice_From,
          &E::setFSoEVelocityMonitoring_MainDevice_To },
    };
    static const Bands later = {
        { &E::setFSoEAngularVelocityMonitoring_Encoder_From,
          &E::setFSoEAngularVelocityMonitoring_Encoder_To },
        { &E::setFSoEAngularVelocityMonitoring_MainDevice_From,
          &E::setFSoEAngularVelocityMonitoring_MainDevice_To },
        { &E::setIndepend1_FromSpeed_4Input, &E::setIndepend1_ToSpeed_4Input },
        { &E::setIndepend2_FromSpeed_4Input, &E::setIndepend2_ToSpeed_4Input },
        { &E::setIndepend3_FromSpeed_4Input, &E::setIndepend3_ToSpeed_4Input },
        { &E::setIndepend4_FromSpeed_4Input, &E::setIndepend4_ToSpeed_4Input },
        { &E::setFSoEIndepend_Encoder1_From, &E::setFSoEIndepend_Encoder1_To },
        { &E::setFSoEIndepend_Encoder2_From, &E::setFSoEIndepend_Encoder2_To },
        { &E::setFSoEIndepend_Encoder3_From, &E::setFSoEIndepend_Encoder3_To },
        { &E::setFSoEIndepend_Encoder4_From, &E::setFSoEIndepend_Encoder4_To },
    };
    for (const auto &band : velocity)
        takeBand(rest, p, band.first, band.second);
    // The static angular band's setters take an int.
    const int angularFrom = rest.speed();
    const int angularTo = rest.speed();
    const bool limits = p.type() == StaticInput;
    if (angularFrom != ReplyFieldReader::SpeedGap || limits)
        p.setStaticAngularFromSpeed_4Input(angularFrom);
    if (angularTo != ReplyFieldReader::SpeedGap || limits)
        p.setStaticAngularToSpeed_4Input(angularTo);
    for (const auto &band : later)
        takeBand(rest, p, band.first, band.second);
}
} // namespace

void SafetyProtocol_RTVQ_Ver1_0_X::onEncoderPatternCommentReadDone(const QByteArray &data)
{
    setReadData(data);
    EncoderInputSetting *encoder = encoderSetting();
    if (!encoder)
        return;
    ReplyFieldReader rest(data);
    // Every encoder read starts here: defaults and 32 patterns with only their comments.
    Patterns_t patterns;
    patterns.reserve(EtherCatRecords::Patterns);
    for (int p = 0; p < EtherCatRecords::Patterns; ++p) {
        patterns.append(EncoderPatternSetting());
        patterns.last().setPatternComment(
            EtherCatReplies::takeText(rest, EtherCatReplies::FillPadded));
    }
    encoder->init();
    encoder->setPatterns(patterns);
    emit encoderInputReady(encoder);
}

void SafetyProtocol_RTVQ_Ver1_0_X::onGeneralEncoderInputSettingReadDone(const QByteArray &data)
{
    setReadData(data);
    EncoderInputSetting *encoder = encoderSetting();
    if (!encoder)
        return;
    encoder->setHeldRecord(G::GeneralVexEncoderInput, data);
    ReplyFieldReader rest(data);
    Patterns_t patterns = encoder->patterns();
    // A switch of another value than 0 or 1 is off, and the read's warning says so.
    ReadFlagFields::Corrections corrections;
    encoder->setEnabled(ReadFlagFields::encoderInputEnabled(corrections, rest.value(1)));
    const bool hardware = ReadFlagFields::encoderHardwareInputsUsed(corrections, rest.value(1));
    encoder->setHardwareInputUsed(hardware);
    encoder->setAreaSwitchType(EncoderInputSetting::EncoderAreaSwitchingType(rest.value(1)));
    encoder->setEncoder34Use(ReadFlagFields::fourEncodersUsed(corrections, rest.value(1)));
    encoder->setInputPattern(rest.value(2));
    encoder->setRightSide(rest.value(1));
    encoder->setBaseLine(rest.value(4));
    for (int i = 0; i < 4; ++i)
        encoder->setEncoderPulse(i, rest.value(4));
    encoder->setErrorTolerance(rest.value(2));
    encoder->setErrorTolerance34(rest.value(2));
    encoder->setFSoEErrorTolerance12(rest.value(2));
    encoder->setFSoEErrorTolerance34(rest.value(2));
    for (int p = 0; p < EtherCatRecords::Patterns; ++p) {
        if (p >= patterns.size())
            patterns.append(EncoderPatternSetting());
        takePatternRecord(rest, patterns[p], p + 1, hardware, corrections);
    }
    encoder->setPatterns(patterns);
    if (SafetyData::SafetySensorSettings *settings = sensorSettings())
        settings->setReadCorrections(G::GeneralVexEncoderInput, corrections);
    emit encoderInputReady(encoder);
}

void SafetyProtocol_RTVQ_Ver1_0_X::onEncoder1234VelocityReadDone(const QByteArray &data,
                                                                 EncoderParameterType type)
{
    setReadData(data);
    EncoderInputSetting *encoder = encoderSetting();
    if (!encoder)
        return;
    encoder->setHeldRecord(G::RTVQ_Encoder1234MinVelocity1 + type, data);
    const bool four = encoder->encoder34Use();
    // Minimum replies (0 to 3) fill the four-encoder to-speeds and the two-encoder
    // from-speeds; maximum replies (4 to 7) the other column. The minimum replies come first
    // and start the tables afresh: a pattern whose columns all lie beyond its end holds no
    // band, as the sensor holds none.
    const bool intoFrom = (type < 4) != four;
    const bool fresh = type < 4;
    Patterns_t patterns = encoder->patterns();
    ReplyFieldReader rest(data);
    for (int row = 0; row < BandRows; ++row) {
        const int index = (int(type) % 4) * BandRows + row;
        QVector<int> values;
        for (int column = 0; column < EtherCatRecords::Areas; ++column)
            values.append(rest.speed());
        if (index >= patterns.size())
            continue; // no such pattern: nothing is written
        EncoderPatternSetting &pattern = patterns[index];
        RtvqSpeedTable bands = fresh ? RtvqSpeedTable()
            : four                   ? pattern.speeds4Input()
                                     : pattern.speeds();
        for (int column = 0; column < EtherCatRecords::Areas; ++column) {
            if (values.at(column) == ReplyFieldReader::SpeedGap)
                continue;
            while (bands.size() <= column)
                bands.append(EncoderSpeedArgs());
            if (intoFrom)
                bands[column].setFromSpeed(values.at(column));
            else
                bands[column].setToSpeed(values.at(column));
        }
        if (four)
            pattern.setSpeeds4Input(bands);
        else
            pattern.setSpeeds(bands);
    }
    encoder->setPatterns(patterns);
    emit encoderInputReady(encoder);
}

void SafetyProtocol_RTVQ_Ver1_0_X::onEncoderAngularVelocityReadDone(const QByteArray &data)
{
    setReadData(data);
    EncoderInputSetting *encoder = encoderSetting();
    if (!encoder)
        return;
    encoder->setHeldRecord(G::RTVQ_EncoderAngularVelocity, data);
    if (!encoder->encoder34Use())
        return;
    ReplyFieldReader rest(data);
    QVector<RtvqSpeedTable> lists(EtherCatRecords::Patterns);
    for (RtvqSpeedTable &list : lists) {
        bool ended = false;
        for (int j = 0; j < AngularEntries; ++j) {
            const int value = rest.speed();
            ended = ended || value == ReplyFieldReader::SpeedGap;
            if (!ended)
                list.append(EncoderSpeedArgs(value, 2000, 0));
        }
    }
    for (RtvqSpeedTable &list : lists) {
        for (int j = 0; j < AngularEntries; ++j) {
            const int value = rest.speed();
            if (j < list.size() && value != ReplyFieldReader::SpeedGap)
                list[j].setToSpeed(value);
        }
    }
    // A pattern whose first band lies beyond its end holds none, as the sensor holds none.
    Patterns_t patterns = encoder->patterns();
    for (int p = 0; p < EtherCatRecords::Patterns && p < patterns.size(); ++p)
        patterns[p].setAngularSpeeds4Input(lists.at(p));
    encoder->setPatterns(patterns);
    emit encoderInputReady(encoder);
}

void SafetyProtocol_RTVQ_Ver1_0_X::on2EncoderVelocityReadDone(const QByteArray &data,
                                                              EncoderParameterType type)
{
    setReadData(data);
    EncoderInputSetting *encoder = encoderSetting();
    if (!encoder)
        return;
    encoder->setHeldRecord(G::RTVQ_2EncoderDynamicArea1 + type, data);
    if (encoder->encoder34Use())
        return;
    Patterns_t patterns = encoder->patterns();
    ReplyFieldReader rest(data);
    for (int k = 0; k < PatternsPerAreaReply; ++k) {
        const int index = PatternsPerAreaReply * int(type) + k;
        QList<int> areas
            = index < patterns.size() ? patterns.at(index).selectAreas() : QList<int>();
        // A band the sensor gives no area (FF) has none, and keeps none.
        for (int j = 0; j < EtherCatRecords::Areas; ++j) {
            const int area = rest.value(2);
            if (j < areas.size())
                areas[j] = area;
        }
        if (index < patterns.size())
            patterns[index].setSelectAreas(areas);
    }
    encoder->setPatterns(patterns);
    emit encoderInputReady(encoder);
}

void SafetyProtocol_RTVQ_Ver1_0_X::on4EncoderVelocityReadDone(const QByteArray &data,
                                                              EncoderParameterType type)
{
    setReadData(data);
    EncoderInputSetting *encoder = encoderSetting();
    if (!encoder)
        return;
    encoder->setHeldRecord(G::RTVQ_4EncoderDynamicArea1 + type, data);
    if (!encoder->encoder34Use() || int(type) >= encoder->patterns().size() || type < 0)
        return;
    Patterns_t patterns = encoder->patterns();
    EncoderPatternSetting &pattern = patterns[type];
    EncoderPatternSetting::AreaGrid grid = pattern.selectAreas4Input();
    ReplyFieldReader rest(data);
    for (int row = 0; row < EtherCatRecords::Areas; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            const int area = rest.value(2);
            if (grid.size() <= column)
                grid.append(RtvqSpeedTable());
            RtvqSpeedTable &cells = grid[column];
            while (cells.size() <= row)
                cells.append(EncoderSpeedArgs(-2000, 2000, area));
            cells[row].setArea(area);
        }
    }
    pattern.setAreaArgsColumnSize4Input(grid.size());
    if (!grid.isEmpty())
        pattern.setAreaArgsRowSize4Input(grid.first().size());
    pattern.setSelectAreas4InputList(grid);
    encoder->setPatterns(patterns);
    emit encoderInputReady(encoder);
}
