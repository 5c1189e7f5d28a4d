// The encoder decoders of the VNQ generations: pattern comments, the general encoder input
// and the speed tables of the two-input and four-input layouts.
#include "safetyvexprotocol_t05_ver1_0_x.h"

#include "readflagfields.h"
#include "replyfieldreader.h"
#include "replyrecordsizes.h"

#include "protocol/commands/generatorshortname.h"

#include "link/hexfields.h"
#include "settings/safetysensorsettings.h"

#include <QScopeGuard>

namespace {
constexpr int Rows = 128;
constexpr int AngularRows = 15;
constexpr int AbsentArea = 0xFF;
constexpr long LowSpeed = -2000;
constexpr long HighSpeed = 2000;

using VnqSpeedTable = QVector<EncoderSpeedArgs>;
enum Column { FromColumn, ToColumn, AreaColumn };

// count signed speeds, the absent ones left out.
QList<long> takeSpeeds(ReplyFieldReader &rest, int count)
{
    QList<long> speeds;
    for (int i = 0; i < count; ++i) {
        if (const std::optional<int> speed = rest.presentSpeed())
            speeds.append(*speed);
    }
    return speeds;
}

// count areas by row; FF, no area, is one too, but for those after the last area.
QList<long> takeAreas(ReplyFieldReader &rest, int count)
{
    QList<long> areas;
    for (int i = 0; i < count; ++i)
        areas.append(rest.value(2));
    while (!areas.isEmpty() && areas.last() == AbsentArea)
        areas.removeLast();
    return areas;
}

// The k-th value goes to row k; a missing row is appended as the fallback row with the value
// in its column. Rows beyond the values keep theirs; a table never shrinks.
void applyColumn(VnqSpeedTable &table, const QList<long> &values, Column column,
                 EncoderSpeedArgs fallback)
{
    for (int row = 0; row < values.size(); ++row) {
        if (row >= table.size())
            table.append(fallback);
        EncoderSpeedArgs &entry = table[row];
        if (column == FromColumn)
            entry.setFromSpeed(values.at(row));
        else if (column == ToColumn)
            entry.setToSpeed(values.at(row));
        else
            entry.setArea(int(values.at(row)));
    }
}

// One speed per pattern of a block of the general reply; the setter runs on a value, and on
// 7FFF for a static pattern: its limits are written once a check uses them, and one the sensor
// holds unset stays unset (32767) rather than taking the editors' default band.
template<typename Apply>
void applyBlock(ReplyFieldReader &rest, QVector<EncoderPatternSetting> &patterns, Apply apply)
{
    for (int index = 0; index < WiredRecords::VnqPatterns; ++index) {
        const long speed = rest.speed();
        if (index >= patterns.size())
            continue;
        if (speed != ReplyFieldReader::SpeedGap || patterns.at(index).type() == StaticInput)
            apply(patterns[index], speed);
    }
}
} // namespace

void SafetyVexProtocol_t05_Ver1_0_X::onEncoderPatternCommentReadDone(const QByteArray &data)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return;
    ReplyFieldReader rest(data);
    // Every read starts the patterns and the records held afresh; the later encoder replies
    // fill them in.
    encoder->setHeldRecords({});
    QVector<EncoderPatternSetting> patterns;
    patterns.reserve(WiredRecords::VnqPatterns);
    for (int index = 0; index < WiredRecords::VnqPatterns; ++index) {
        patterns.append(EncoderPatternSetting());
        patterns.last().setPatternComment(
            rest.text(WiredRecords::TextWidth, WiredRecords::TextFill));
    }
    encoder->setPatterns(patterns);
    emit encoderInputReady(encoder);
}

void SafetyVexProtocol_t05_Ver1_0_X::onGeneralEncoderInputSettingReadDone(const QByteArray &data)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return;
    encoder->setHeldRecord(G::GeneralVexEncoderInput, data);
    ReplyFieldReader rest(data);
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    // A switch of another value than 0 or 1 is off, and the read's warning says so.
    ReadFlagFields::Corrections corrections;
    const auto named = qScopeGuard(
        [&] { settings->setReadCorrections(G::GeneralVexEncoderInput, corrections); });
    encoder->setEnabled(ReadFlagFields::encoderInputEnabled(corrections, rest.value(1)));
    // The fields follow the flag whether the input is on or off, and are kept either way: a
    // sensor whose input is off keeps its patterns for when it is switched on again. Without
    // them the read's defaults of the model stand.
    if (rest.atEnd()) {
        emit encoderInputReady(encoder);
        return;
    }
    const bool fourInput = ReadFlagFields::fourEncodersUsed(corrections, rest.value(1));
    encoder->setEncoder34Use(fourInput);
    encoder->setInputPattern(rest.value(1));
    encoder->setRightSide(rest.value(1));
    encoder->setEncoder3Tarminal(rest.value(1));
    encoder->setEncoder4Tarminal(rest.value(1));
    encoder->setBaseLine(rest.value(4));
    for (int index = 0; index < 4; ++index)
        encoder->setEncoderPulse(index, rest.value(4));
    encoder->setErrorTolerance(rest.value(2));
    encoder->setErrorTolerance34(rest.value(2));

    // Per-pattern fields; values for patterns the vector lacks are read and dropped.
    const auto forEach
        = [&](int width, const std::function<void(EncoderPatternSetting &, int)> &set) {
              for (int index = 0; index < WiredRecords::VnqPatterns; ++index) {
                  const int value = rest.value(width);
                  if (index < patterns.size())
                      set(patterns[index], value);
              }
          };
    forEach(1, [](EncoderPatternSetting &p, int v) { p.setType(UseType(v)); });
    forEach(2, [](EncoderPatternSetting &p, int v) { p.setStaticArea(v); });
    // A write takes the checks of a static pattern in the count from the pattern (the angular
    // check only with encoders 3 and 4): one that is neither 0 nor 1 is off, and named as the
    // pattern's (the others go back as held, and the kept record names them).
    using Check = std::function<bool(ReadFlagFields::Corrections &, int, int)>;
    const auto takeChecks
        = [&](bool taken, const Check &name, void (EncoderPatternSetting::*set)(bool)) {
              for (int index = 0; index < WiredRecords::VnqPatterns; ++index) {
                  const int found = rest.value(1);
                  if (index >= patterns.size())
                      continue;
                  EncoderPatternSetting &pattern = patterns[index];
                  const bool written
                      = taken && pattern.type() == StaticInput && index < encoder->patternCount();
                  (pattern.*set)(written ? name(corrections, index + 1, found) : found == 1);
              }
          };
    takeChecks(true, ReadFlagFields::encoderSpeedCheck, &EncoderPatternSetting::setCheckSpeed);
    takeChecks(
        fourInput,
        [](ReadFlagFields::Corrections &out, int pattern, int found) {
            return ReadFlagFields::encoderPatternCheck(out, ReadFlagFields::AngularSpeedCheck,
                                                       pattern, found);
        },
        &EncoderPatternSetting::setCheckAngularSpeed);
    takeChecks(true, ReadFlagFields::encoderIndependentCheck,
               &EncoderPatternSetting::setCheckIndepend);

    using P = EncoderPatternSetting;
    // Blocks 1 and 2: the static limits. In the two-input layout blocks 1 and 2 carry the
    // shared pair without the independent check and blocks 5 and 6 with it, as a write sends
    // them: the block the pattern does not use is given back from the record held.
    applyBlock(rest, patterns, [fourInput](P &p, long v) {
        if (fourInput)
            p.setStatic1234_FromSpeed_4Input(v);
        else if (!p.checkIndepend())
            p.setIndepend1_or_Static12_FromSpeed_2Input(v);
    });
    applyBlock(rest, patterns, [fourInput](P &p, long v) {
        p.setStatic1234_ToSpeed_4Input(v);
        if (!fourInput && !p.checkIndepend())
            p.setIndepend1_or_Static12_ToSpeed_2Input(v);
    });
    applyBlock(rest, patterns, [](P &p, long v) { p.setStaticAngularFromSpeed_4Input(int(v)); });
    applyBlock(rest, patterns, [](P &p, long v) { p.setStaticAngularToSpeed_4Input(int(v)); });
    applyBlock(rest, patterns, [fourInput](P &p, long v) {
        if (fourInput)
            p.setIndepend1_FromSpeed_4Input(v);
        else if (p.checkIndepend())
            p.setIndepend1_or_Static12_FromSpeed_2Input(v);
    });
    applyBlock(rest, patterns, [fourInput](P &p, long v) {
        if (fourInput)
            p.setIndepend1_ToSpeed_4Input(v);
        else if (p.checkIndepend())
            p.setIndepend1_or_Static12_ToSpeed_2Input(v);
    });
    applyBlock(rest, patterns, [fourInput](P &p, long v) {
        if (fourInput)
            p.setIndepend2_FromSpeed_4Input(v);
        else if (p.checkSpeed())
            p.setIndepend2_FromSpeed_2Input(v);
    });
    applyBlock(rest, patterns, [fourInput](P &p, long v) {
        if (fourInput)
            p.setIndepend2_ToSpeed_4Input(v);
        else if (p.checkSpeed())
            p.setIndepend2_ToSpeed_2Input(v);
    });
    applyBlock(rest, patterns, [](P &p, long v) { p.setIndepend3_FromSpeed_4Input(v); });
    applyBlock(rest, patterns, [](P &p, long v) { p.setIndepend3_ToSpeed_4Input(v); });
    applyBlock(rest, patterns, [](P &p, long v) { p.setIndepend4_FromSpeed_4Input(v); });
    applyBlock(rest, patterns, [](P &p, long v) { p.setIndepend4_ToSpeed_4Input(v); });
    encoder->setPatterns(patterns);
    emit encoderInputReady(encoder);
}

void SafetyVexProtocol_t05_Ver1_0_X::onEncoder2InputSettingReadDone(const QByteArray &data,
                                                                    EncoderParameterType type)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return;
    encoder->setHeldRecord(G::Vex2EncoderInputSetting1 + type / 2, data);
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    // The tables of the layout in use, also while the input is off. The reply holds each
    // pattern's whole table: a pattern it gives no band holds none.
    if (!encoder->encoder34Use()) {
        ReplyFieldReader rest(data);
        for (int index = type; index < type + 2; ++index) {
            const QList<long> from = takeSpeeds(rest, Rows);
            const QList<long> to = takeSpeeds(rest, Rows);
            const QList<long> areas = takeAreas(rest, Rows);
            if (index < 0 || index >= patterns.size())
                continue; // a pattern the vector lacks keeps nothing of the reply
            // A row holds what the sensor holds in it: a speed or an area it lacks stays unset
            // (7FFF, FF), so the write gives the row back as read, not with a band of its own.
            VnqSpeedTable table;
            const EncoderSpeedArgs unset(ReplyFieldReader::SpeedGap, ReplyFieldReader::SpeedGap,
                                         AbsentArea);
            applyColumn(table, from, FromColumn, unset);
            applyColumn(table, to, ToColumn, unset);
            applyColumn(table, areas, AreaColumn, unset);
            patterns[index].setSpeeds(table);
        }
    }
    encoder->setPatterns(patterns);
    emit encoderInputReady(encoder);
}

void SafetyVexProtocol_t05_Ver1_0_X::onEncoder4InputSettingReadDone(const QByteArray &data,
                                                                    EncoderParameterType type)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return;
    encoder->setHeldRecord(G::Vex4EncoderInputSetting1 + type, data);
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    if (type >= 0 && type < patterns.size()) {
        EncoderPatternSetting &pattern = patterns[type];
        VnqSpeedTable speeds = pattern.speeds4Input();
        VnqSpeedTable angularSpeeds = pattern.angularSpeeds4Input();
        EncoderPatternSetting::AreaGrid grid = pattern.selectAreas4Input();
        if (encoder->encoder34Use()) {
            // The reply holds the pattern's whole speed and angular tables: a table it gives
            // no band holds none.
            speeds.clear();
            angularSpeeds.clear();
            ReplyFieldReader rest(data);
            // The speed table lists its to-speeds first.
            applyColumn(speeds, takeSpeeds(rest, Rows), ToColumn,
                        EncoderSpeedArgs(HighSpeed, 0, 0));
            applyColumn(speeds, takeSpeeds(rest, Rows), FromColumn,
                        EncoderSpeedArgs(0, HighSpeed, 0));
            applyColumn(angularSpeeds, takeSpeeds(rest, AngularRows), FromColumn,
                        EncoderSpeedArgs(0, HighSpeed, 0));
            applyColumn(angularSpeeds, takeSpeeds(rest, AngularRows), ToColumn,
                        EncoderSpeedArgs(LowSpeed, 0, 0));
            // Rows of the wire grid are speed rows; the table keeps one list per column.
            for (int row = 0; row < Rows; ++row) {
                for (int column = 0; column < AngularRows; ++column) {
                    const int area = rest.value(2);
                    if (column >= grid.size())
                        grid.append(VnqSpeedTable());
                    VnqSpeedTable &cells = grid[column];
                    while (cells.size() < row)
                        cells.append(EncoderSpeedArgs());
                    if (row < cells.size())
                        cells[row].setArea(area);
                    else
                        cells.append(EncoderSpeedArgs(LowSpeed, HighSpeed, area));
                }
            }
        }
        pattern.setSpeeds4Input(speeds);
        pattern.setAngularSpeeds4Input(angularSpeeds);
        pattern.setAreaArgsColumnSize4Input(grid.size());
        if (!grid.isEmpty())
            pattern.setAreaArgsRowSize4Input(grid.first().size());
        pattern.setSelectAreas4InputList(grid);
    }
    encoder->setPatterns(patterns);
    emit encoderInputReady(encoder);
}
