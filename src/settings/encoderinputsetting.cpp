/*
 * Holds the encoder input configuration in two forms: parallel lists indexed by pattern, and a
 * vector of EncoderPatternSetting records that the checks and usedAreas() work on. Whole-value
 * setters store and signal a change, while setters taking an index write a single entry, growing
 * the list when needed, and emit nothing. Getters with an index never fail: beyond the list they
 * return a fallback. The sensor model decides the initial pattern count and which speed limits are
 * examined, and the encoder 3/4 flag selects between the two-input and four-input fields of a
 * pattern.
 */
#include "encoderinputsetting.h"

#include "encoderspeedchecks.h"
#include "sensortypeinformation.h"
#include "settingsmetatypes.h"
#include "storeifchanged.h"

namespace {
// Writes list[index]; a short list is first padded with fill to at least freshSize entries,
// keeping what it holds. Indices outside 0 to limit - 1 change nothing.
template<typename T>
void writeEntry(QList<T> &list, int index, const T &value, int freshSize, int limit, const T &fill)
{
    // The upper limit also bounds growth, so a wrong index cannot inflate the list.
    if (index < 0 || index >= limit)
        return;
    if (index >= list.size()) {
        // The first write to an empty list fills it to freshSize at once; a higher index goes
        // further. With freshSize 32, index 3 leaves 32 entries and index 40 leaves 41.
        const int size = qMax(freshSize, index + 1);
        while (list.size() < size)
            list.append(fill);
    }
    list[index] = value;
}

// Writes one speed in a table of patterns by areas. Both indices are checked before anything is
// padded, so a refused call leaves the table untouched.
void writeBand(QList<QList<long>> &table, int patternId, int areaId, long speed)
{
    constexpr int FreshPatterns = EncoderInputSetting::ENCODER_PATTERN_EXTENDED_SIZE;
    constexpr int Bands = EncoderInputSetting::MaximumBandIndexes;
    constexpr long Speed = EncoderInputSetting::DEFAULT_ENCODER_SPEED;
    if (patternId < 0 || patternId >= EncoderInputSetting::MaximumPatternIndexes || areaId < 0
        || areaId >= Bands)
        return;
    if (patternId >= table.size()) {
        // Missing patterns are added as full rows of the default speed, so that they can be
        // written at any valid area index straight away.
        const QList<long> fresh = QVector<long>(Bands, Speed).toList();
        while (table.size() < qMax(FreshPatterns, patternId + 1))
            table.append(fresh);
    }
    QList<long> &bands = table[patternId];
    // A row can exist and still be short: setSpeedLow() and setSpeedHigh() with a whole row pad
    // the table with empty rows and store the given row at its own length. Filling up to Bands,
    // which areaId is known to be below, makes the write valid.
    if (areaId >= bands.size()) {
        while (bands.size() < Bands)
            bands.append(Speed);
    }
    bands[areaId] = speed;
}

// The limits of a static pattern, in the order they are examined.
QList<long> staticPatternLimits(const EncoderPatternSetting &p, bool encoder34Use, int model)
{
    QList<long> limits;
    // On this model every group of limits has its own check flag, and a group that is not checked
    // contributes nothing. With all flags off the list is empty, and the pattern then passes the
    // speed range check.
    if (model == SensorTypeInformation::RTVQ) {
        if (p.checkSpeed())
            limits << p.static1234_FromSpeed_4Input() << p.static1234_ToSpeed_4Input();
        if (p.fsoeVelocityMonitoringEncoderCheck())
            limits << p.fsoeVelocityMonitoring_Encoder_From()
                   << p.fsoeVelocityMonitoring_Encoder_To();
        if (p.fsoeVelocityMonitoringMainDeviceCheck())
            limits << p.fsoeVelocityMonitoring_MainDevice_From()
                   << p.fsoeVelocityMonitoring_MainDevice_To();
        if (p.checkIndepend()) {
            limits << p.independ1_FromSpeed_4Input() << p.independ1_ToSpeed_4Input()
                   << p.independ2_FromSpeed_4Input() << p.independ2_ToSpeed_4Input();
            // Encoders 3 and 4 have independent limits only when they are in use; otherwise their
            // stored values must not cause a warning.
            if (encoder34Use)
                limits << p.independ3_FromSpeed_4Input() << p.independ3_ToSpeed_4Input()
                       << p.independ4_FromSpeed_4Input() << p.independ4_ToSpeed_4Input();
        }
        if (p.fsoeIndependMonitoringCheck()) {
            limits << p.fsoeIndepend_Encoder1_From() << p.fsoeIndepend_Encoder1_To()
                   << p.fsoeIndepend_Encoder2_From() << p.fsoeIndepend_Encoder2_To();
            if (encoder34Use)
                limits << p.fsoeIndepend_Encoder3_From() << p.fsoeIndepend_Encoder3_To()
                       << p.fsoeIndepend_Encoder4_From() << p.fsoeIndepend_Encoder4_To();
        }
    } else if (encoder34Use) {
        // On other models the static range always counts, and only the independent limits depend
        // on a flag.
        limits << p.static1234_FromSpeed_4Input() << p.static1234_ToSpeed_4Input();
        if (p.checkIndepend())
            limits << p.independ1_FromSpeed_4Input() << p.independ1_ToSpeed_4Input()
                   << p.independ2_FromSpeed_4Input() << p.independ2_ToSpeed_4Input()
                   << p.independ3_FromSpeed_4Input() << p.independ3_ToSpeed_4Input()
                   << p.independ4_FromSpeed_4Input() << p.independ4_ToSpeed_4Input();
    } else {
        // With two inputs one pair of fields serves both as the common static range and as encoder
        // 1's own range. It is therefore always examined, and checkIndepend() only adds encoder 2.
        limits << p.independ1_or_Static12_FromSpeed_2Input()
               << p.independ1_or_Static12_ToSpeed_2Input();
        if (p.checkIndepend())
            limits << p.independ2_FromSpeed_2Input() << p.independ2_ToSpeed_2Input();
    }
    return limits;
}

// T is deduced from the list and the fallback alike, so callers cast constants to the element
// type; without the casts, a differing constant type would not compile.
template<typename T> T valueAt(const QList<T> &list, int index, const T &fallback)
{
    return index >= 0 && index < list.size() ? list.at(index) : fallback;
}
} // namespace

// Takes the values as given: lists are neither padded nor trimmed, and patternCount is not matched
// against the size of patterns. Readers cope with that through fallbacks and bounds.
EncoderInputSetting::EncoderInputSetting(
    int model, QObject *parent, bool enabled, const QList<int> &staticArea,
    const QList<long> &staticSpeedLow, const QList<long> &staticSpeedHigh,
    const QList<int> &encoderPulse, const QList<QList<long>> &speedLow,
    const QList<QList<long>> &speedHigh, const QList<QList<int>> &encoderAreas, int errorTolerance,
    int errorTolerance34, const QList<bool> &speedMonitorChecked, const QList<UseType> &useType,
    long minSpeedLow, long maxSpeedHigh, int maxErrorTolerance, bool minSpeedLowEnabled,
    bool maxSpeedHighEnabled, int maxActiveAreas, bool inputEEnabled,
    const QList<long> &encoder2SpeedMin, const QList<long> &encoder2SpeedMax,
    const QList<bool> &independentCheck, bool hardwareInputUsed, int patternCount, int devidedCount,
    bool encoder34Use, int rightSide, int encoder3Tarminal, int encoder4Tarminal, int baseLine,
    const QVector<EncoderPatternSetting> &patterns, EncoderAreaSwitchingType areaSwitchType,
    int fsoeErrorTolerance12, int fsoeErrorTolerance34)
    : QObject(parent),
      m_enabled(enabled),
      m_staticArea(staticArea),
      m_staticSpeedLow(staticSpeedLow),
      m_staticSpeedHigh(staticSpeedHigh),
      m_encoderPulse(encoderPulse),
      m_speedLow(speedLow),
      m_speedHigh(speedHigh),
      m_encoderAreas(encoderAreas),
      m_errorTolerance(errorTolerance),
      m_errorTolerance34(errorTolerance34),
      m_speedMonitorChecked(speedMonitorChecked),
      m_useType(useType),
      m_minSpeedLow(minSpeedLow),
      m_maxSpeedHigh(maxSpeedHigh),
      m_maxErrorTolerance(maxErrorTolerance),
      m_minSpeedLowEnabled(minSpeedLowEnabled),
      m_maxSpeedHighEnabled(maxSpeedHighEnabled),
      m_maxActiveAreas(maxActiveAreas),
      m_inputEEnabled(inputEEnabled),
      m_encoder2SpeedMin(encoder2SpeedMin),
      m_encoder2SpeedMax(encoder2SpeedMax),
      m_independentCheck(independentCheck),
      m_hardwareInputUsed(hardwareInputUsed),
      m_patternCount(patternCount),
      m_devidedCount(devidedCount),
      m_encoder34Use(encoder34Use),
      m_rightSide(rightSide),
      m_encoder3Tarminal(encoder3Tarminal),
      m_encoder4Tarminal(encoder4Tarminal),
      m_baseLine(baseLine),
      m_patterns(patterns),
      m_areaSwitchType(areaSwitchType),
      m_fsoeErrorTolerance12(fsoeErrorTolerance12),
      m_fsoeErrorTolerance34(fsoeErrorTolerance34),
      m_model(model)
{
    registerSettingsMetaTypes();
}

// Delegates to the main constructor with a null parent, so the copy has no owner or connections.
// The arguments must follow the parameter order exactly: many neighbours share a type, and
// swapping two of them would still compile. A new field has to be added here and in operator=.
EncoderInputSetting::EncoderInputSetting(const EncoderInputSetting &o)
    : EncoderInputSetting(
        o.m_model, nullptr, o.m_enabled, o.m_staticArea, o.m_staticSpeedLow, o.m_staticSpeedHigh,
        o.m_encoderPulse, o.m_speedLow, o.m_speedHigh, o.m_encoderAreas, o.m_errorTolerance,
        o.m_errorTolerance34, o.m_speedMonitorChecked, o.m_useType, o.m_minSpeedLow,
        o.m_maxSpeedHigh, o.m_maxErrorTolerance, o.m_minSpeedLowEnabled, o.m_maxSpeedHighEnabled,
        o.m_maxActiveAreas, o.m_inputEEnabled, o.m_encoder2SpeedMin, o.m_encoder2SpeedMax,
        o.m_independentCheck, o.m_hardwareInputUsed, o.m_patternCount, o.m_devidedCount,
        o.m_encoder34Use, o.m_rightSide, o.m_encoder3Tarminal, o.m_encoder4Tarminal, o.m_baseLine,
        o.m_patterns, o.m_areaSwitchType, o.m_fsoeErrorTolerance12, o.m_fsoeErrorTolerance34)
{
    // The held records are not a constructor parameter, so they are copied separately.
    m_heldRecords = o.m_heldRecords;
}

// Models other than RTV and RTVQ, among them VN, share the general count.
int EncoderInputSetting::initialPatternCount(int model)
{
    switch (model) {
    case SensorTypeInformation::RTV:
        return INITIAL_PATTERN_COUNT_RTV;
    case SensorTypeInformation::RTVQ:
        return INITIAL_PATTERN_COUNT_RTVQ;
    default:
        return INITIAL_PATTERN_COUNT;
    }
}

int EncoderInputSetting::staticArea(int index) const
{
    return valueAt(m_staticArea, index, int(DEFAULT_STATIC_AREA));
}

int EncoderInputSetting::encoderPulse(int index) const
{
    return valueAt(m_encoderPulse, index, int(DEFAULT_ENCODERINPUT_PULSECOUNT));
}

// Returns a copy of the pattern's row, or an empty list when the pattern has none, so callers must
// check the size before indexing an area.
QList<long> EncoderInputSetting::speedLow(int index) const
{
    return valueAt(m_speedLow, index, QList<long>());
}

QList<long> EncoderInputSetting::speedHigh(int index) const
{
    return valueAt(m_speedHigh, index, QList<long>());
}

bool EncoderInputSetting::speedMonitorChecked(int index) const
{
    return valueAt(m_speedMonitorChecked, index, false);
}

// Without an entry the range is the widest initial one, from -INITIAL_ENCODER_SPEED here to
// +INITIAL_ENCODER_SPEED in encoder2SpeedMax(). Entries created as padding by the indexed setters
// hold DEFAULT_ENCODER_SPEED instead.
long EncoderInputSetting::encoder2SpeedMin(int index) const
{
    return valueAt(m_encoder2SpeedMin, index, long(-INITIAL_ENCODER_SPEED));
}

long EncoderInputSetting::encoder2SpeedMax(int index) const
{
    return valueAt(m_encoder2SpeedMax, index, long(INITIAL_ENCODER_SPEED));
}

bool EncoderInputSetting::independentCheck(int index) const
{
    return valueAt(m_independentCheck, index, false);
}

// Resets without emitting signals, so bound views must read the values again. Most pattern lists
// are emptied rather than filled, which makes the indexed getters return their fallbacks. The
// sensor model is kept because the pattern count below depends on it.
void EncoderInputSetting::init()
{
    m_enabled = false;
    m_staticArea.clear();
    m_staticSpeedLow.clear();
    m_staticSpeedHigh.clear();
    m_encoderPulse
        = QList<int>() << DEFAULT_ENCODERINPUT_PULSECOUNT << DEFAULT_ENCODERINPUT_PULSECOUNT
                       << DEFAULT_ENCODERINPUT_PULSECOUNT << DEFAULT_ENCODERINPUT_PULSECOUNT;
    m_speedLow.clear();
    m_speedHigh.clear();
    m_encoderAreas.clear();
    m_errorTolerance = 0;
    m_errorTolerance34 = 0;
    m_speedMonitorChecked.clear();
    m_useType.clear();
    m_minSpeedLow = -INITIAL_ENCODER_SPEED;
    m_maxSpeedHigh = INITIAL_ENCODER_SPEED;
    m_maxErrorTolerance = MAX_ERROR_TOLERANCE_VER_1_0_X;
    m_minSpeedLowEnabled = false;
    m_maxSpeedHighEnabled = false;
    m_inputEEnabled = false;
    m_maxActiveAreas = 1;
    m_encoder2SpeedMin.clear();
    m_encoder2SpeedMax.clear();
    m_independentCheck.clear();
    m_hardwareInputUsed = false;
    // The count has to be set before the vector, which is sized from it; together they give
    // exactly one default record per initial pattern.
    m_patternCount = initialPatternCount(m_model);
    m_patterns = QVector<EncoderPatternSetting>(m_patternCount, EncoderPatternSetting());
    m_encoder34Use = false;
    m_rightSide = ENCODER_34_NOT_USED;
    m_encoder3Tarminal = USE_INPUT_E;
    m_encoder4Tarminal = USE_INPUT_RESET;
    m_baseLine = 100;
    m_areaSwitchType = ZebEncoderVelocity;
    m_fsoeErrorTolerance12 = 0;
    m_fsoeErrorTolerance34 = 0;
    m_heldRecords.clear();
}

void EncoderInputSetting::setEnabled(bool enabled)
{
    if (storeIfChanged(m_enabled, enabled))
        emit enabledChanged(enabled);
}

// Writes a single pattern's entry and emits nothing, whereas the overload taking the whole list
// emits staticAreaChanged. The other pairs of indexed and whole-list setters divide in the same
// way. An index outside 0 to MaximumPatternIndexes - 1 is ignored.
void EncoderInputSetting::setStaticArea(int patternId, int selectArea)
{
    writeEntry(m_staticArea, patternId, selectArea, ENCODER_PATTERN_EXTENDED_SIZE,
               MaximumPatternIndexes, int(DEFAULT_STATIC_AREA));
}

void EncoderInputSetting::setStaticArea(QList<int> staticArea)
{
    if (storeIfChanged(m_staticArea, staticArea))
        emit staticAreaChanged(m_staticArea);
}

void EncoderInputSetting::setStaticSpeedLow(QList<long> staticSpeedLow)
{
    if (storeIfChanged(m_staticSpeedLow, staticSpeedLow))
        emit staticSpeedLowChanged(m_staticSpeedLow);
}

void EncoderInputSetting::setStaticSpeedHigh(QList<long> staticSpeedHigh)
{
    if (storeIfChanged(m_staticSpeedHigh, staticSpeedHigh))
        emit staticSpeedHighChanged(m_staticSpeedHigh);
}

// The index is an encoder, not a pattern: valid ids run from 0 to EncoderCount - 1, and a short
// list is filled to EncoderCount entries with the default pulse count.
void EncoderInputSetting::setEncoderPulse(int id, int pulse)
{
    writeEntry(m_encoderPulse, id, pulse, int(EncoderCount), EncoderCount,
               int(DEFAULT_ENCODERINPUT_PULSECOUNT));
}

void EncoderInputSetting::setEncoderPulse(QList<int> encoderPulse)
{
    if (storeIfChanged(m_encoderPulse, encoderPulse))
        emit encoderPulseChanged(m_encoderPulse);
}

void EncoderInputSetting::setSpeedLow(int patternId, int areaId, long speed)
{
    writeBand(m_speedLow, patternId, areaId, speed);
}

// Replaces the pattern's row as a whole, with the length the caller gives it. Patterns added on
// the way get empty rows, which the overload taking an area fills up when it first writes to them.
void EncoderInputSetting::setSpeedLow(int patternId, QList<long> speed)
{
    writeEntry(m_speedLow, patternId, speed, ENCODER_PATTERN_EXTENDED_SIZE, MaximumPatternIndexes,
               QList<long>());
}

void EncoderInputSetting::setSpeedLow(QList<QList<long>> speedLow)
{
    if (storeIfChanged(m_speedLow, speedLow))
        emit speedLowChanged(m_speedLow);
}

void EncoderInputSetting::setSpeedHigh(int patternId, int areaId, long speed)
{
    writeBand(m_speedHigh, patternId, areaId, speed);
}

void EncoderInputSetting::setSpeedHigh(int patternId, QList<long> speed)
{
    writeEntry(m_speedHigh, patternId, speed, ENCODER_PATTERN_EXTENDED_SIZE, MaximumPatternIndexes,
               QList<long>());
}

void EncoderInputSetting::setSpeedHigh(QList<QList<long>> speedHigh)
{
    if (storeIfChanged(m_speedHigh, speedHigh))
        emit speedHighChanged(m_speedHigh);
}

void EncoderInputSetting::setEncoderAreas(int patternId, QList<int> areas)
{
    writeEntry(m_encoderAreas, patternId, areas, ENCODER_PATTERN_EXTENDED_SIZE,
               MaximumPatternIndexes, QList<int>());
}

void EncoderInputSetting::setEncoderAreas(QList<QList<int>> encoderAreas)
{
    if (storeIfChanged(m_encoderAreas, encoderAreas))
        emit encoderAreasChanged(m_encoderAreas);
}

void EncoderInputSetting::setErrorTolerance(int errorTolerance)
{
    if (storeIfChanged(m_errorTolerance, errorTolerance))
        emit errorToleranceChanged(errorTolerance);
}

void EncoderInputSetting::setErrorTolerance34(int errorTolerance34)
{
    if (storeIfChanged(m_errorTolerance34, errorTolerance34))
        emit errorTolerance34Changed(errorTolerance34);
}

void EncoderInputSetting::setSpeedMonitorChecked(int patternId, bool isExtended)
{
    writeEntry(m_speedMonitorChecked, patternId, isExtended, ENCODER_PATTERN_EXTENDED_SIZE,
               MaximumPatternIndexes, false);
}

void EncoderInputSetting::setSpeedMonitorChecked(QList<bool> speedMonitorChecked)
{
    if (storeIfChanged(m_speedMonitorChecked, speedMonitorChecked))
        emit speedMonitorCheckedChanged(m_speedMonitorChecked);
}

void EncoderInputSetting::setUseType(int patternId, UseType type)
{
    writeEntry(m_useType, patternId, type, ENCODER_PATTERN_EXTENDED_SIZE, MaximumPatternIndexes,
               NotUsed);
}

void EncoderInputSetting::setUseType(QList<UseType> useType)
{
    if (storeIfChanged(m_useType, useType))
        emit useTypeChanged(m_useType);
}

void EncoderInputSetting::setMinSpeedLow(long minSpeedLow)
{
    if (storeIfChanged(m_minSpeedLow, minSpeedLow))
        emit minSpeedLowChanged(minSpeedLow);
}

void EncoderInputSetting::setMaxSpeedHigh(long maxSpeedHigh)
{
    if (storeIfChanged(m_maxSpeedHigh, maxSpeedHigh))
        emit maxSpeedHighChanged(maxSpeedHigh);
}

void EncoderInputSetting::setMaxErrorTolerance(int maxErrorTolerance)
{
    if (storeIfChanged(m_maxErrorTolerance, maxErrorTolerance))
        emit maxErrorToleranceChanged(maxErrorTolerance);
}

void EncoderInputSetting::setMinSpeedLowEnabled(bool minSpeedLowEnabled)
{
    if (storeIfChanged(m_minSpeedLowEnabled, minSpeedLowEnabled))
        emit minSpeedLowEnabledChanged(minSpeedLowEnabled);
}

void EncoderInputSetting::setMaxSpeedHighEnabled(bool maxSpeedHighEnabled)
{
    if (storeIfChanged(m_maxSpeedHighEnabled, maxSpeedHighEnabled))
        emit maxSpeedHighEnabledChanged(maxSpeedHighEnabled);
}

void EncoderInputSetting::setMaxActiveAreas(int maxActiveAreas)
{
    if (storeIfChanged(m_maxActiveAreas, maxActiveAreas))
        emit maxActiveAreasChanged(maxActiveAreas);
}

void EncoderInputSetting::setInputEEnabled(bool inputEEnabled)
{
    if (storeIfChanged(m_inputEEnabled, inputEEnabled))
        emit inputEEnabledChanged(inputEEnabled);
}

void EncoderInputSetting::setEncoder2SpeedMin(QList<long> encoder2SpeedMin)
{
    if (storeIfChanged(m_encoder2SpeedMin, encoder2SpeedMin))
        emit encoder2SpeedMinChanged(m_encoder2SpeedMin);
}

void EncoderInputSetting::setEncoder2SpeedMin(int patternId, long encoder2SpeedMin)
{
    writeEntry(m_encoder2SpeedMin, patternId, encoder2SpeedMin, ENCODER_PATTERN_EXTENDED_SIZE,
               MaximumPatternIndexes, long(DEFAULT_ENCODER_SPEED));
}

void EncoderInputSetting::setEncoder2SpeedMax(QList<long> encoder2SpeedMax)
{
    if (storeIfChanged(m_encoder2SpeedMax, encoder2SpeedMax))
        emit encoder2SpeedMaxChanged(m_encoder2SpeedMax);
}

void EncoderInputSetting::setEncoder2SpeedMax(int patternId, long encoder2SpeedMax)
{
    writeEntry(m_encoder2SpeedMax, patternId, encoder2SpeedMax, ENCODER_PATTERN_EXTENDED_SIZE,
               MaximumPatternIndexes, long(DEFAULT_ENCODER_SPEED));
}

void EncoderInputSetting::setIndependentCheck(QList<bool> independentCheck)
{
    if (storeIfChanged(m_independentCheck, independentCheck))
        emit independentCheckChanged(m_independentCheck);
}

// Any nonzero number counts as checked, so both 1 and -1 store true; missing patterns are padded
// as unchecked.
void EncoderInputSetting::setIndependentCheck(int patternId, long independentCheck)
{
    writeEntry(m_independentCheck, patternId, independentCheck != 0, ENCODER_PATTERN_EXTENDED_SIZE,
               MaximumPatternIndexes, false);
}

void EncoderInputSetting::setHardwareInputUsed(bool hardwareInputUsed)
{
    if (storeIfChanged(m_hardwareInputUsed, hardwareInputUsed))
        emit hardwareInputUsedChanged(hardwareInputUsed);
}

// Replaces the records only: the pattern count stays as it was, and usedAreas() therefore bounds
// it by the vector's size.
void EncoderInputSetting::setPatterns(QVector<EncoderPatternSetting> patterns)
{
    if (storeIfChanged(m_patterns, patterns))
        emit patternsChanged(m_patterns);
}

// Returns 0 when nothing is to be reported. The model comes from the caller, so a pattern can be
// judged for a model other than this object's own, but whether encoders 3 and 4 are in use is
// taken from this object.
int EncoderInputSetting::patternSpeedRangeResult(const EncoderPatternSetting &pattern,
                                                 int model) const
{
    switch (pattern.type()) {
    case StaticInput:
        for (long limit : staticPatternLimits(pattern, m_encoder34Use, model)) {
            // Both ends belong to the band. One limit inside it is enough, whether it is the lower
            // or the upper end of a range, and the result is 2 whichever limit was hit.
            if (limit >= WARNING_LOWSPEED_MINUS10 && limit <= WARNING_HIGHSPEED_PLUS9)
                return 2;
        }
        return 0;
    case EncoderInput:
        // The two modes keep their speeds in different tables, so each has its own check; its
        // result is passed on unchanged.
        return m_encoder34Use ? speedRangeDeadBandFlags(pattern.speeds4Input())
                              : speedTableWarnings(pattern.speeds());
    default:
        return 0;
    }
}

// Stops at the first pattern with a result and returns that pattern's code, so codes of later
// patterns are not combined with it. Every record is examined, not just the first m_patternCount.
int EncoderInputSetting::checkSpeedRanges() const
{
    for (const EncoderPatternSetting &pattern : m_patterns) {
        const int result = patternSpeedRangeResult(pattern, m_model);
        if (result != 0)
            return result;
    }
    return 0;
}

bool EncoderInputSetting::hasDuplicateAreaAssignment() const
{
    return patternSelectingAreaTwice() >= 0;
}

// Gives the index of the first encoder pattern that selects an area twice, or -1 if there is none.
// Repeats are looked for within one pattern; the same area in two different patterns is not
// reported. On -1 the area argument is left unwritten, so callers must test the index first.
int EncoderInputSetting::patternSelectingAreaTwice(int *area) const
{
    for (int index = 0; index < m_patterns.size(); ++index) {
        const EncoderPatternSetting &pattern = m_patterns.at(index);
        if (pattern.type() != EncoderInput)
            continue;
        const int twice = pattern.areaSelectedTwice(m_encoder34Use);
        if (twice < 0)
            continue;
        // The pointer is optional; hasDuplicateAreaAssignment() calls without it because it needs
        // only the yes or no.
        if (area)
            *area = twice;
        return index;
    }
    return -1;
}

bool EncoderInputSetting::hasEncoderPattern() const
{
    for (const EncoderPatternSetting &pattern : m_patterns) {
        if (pattern.type() == EncoderInput)
            return true;
    }
    return false;
}

// Applies only while encoders 3 and 4 are in use; with two inputs the answer is false whatever the
// patterns select. Static patterns are skipped.
bool EncoderInputSetting::hasPatternWithoutArea() const
{
    if (!m_encoder34Use)
        return false;
    for (const EncoderPatternSetting &pattern : m_patterns) {
        if (pattern.type() == EncoderInput && pattern.usedAreas4Input().isEmpty())
            return true;
    }
    return false;
}

// Lists each area once, in the order the patterns first use it. If the patterns are static area 3,
// an encoder pattern with areas 1 and 3, and static area 1, the result is 3, 1.
QList<int> EncoderInputSetting::usedAreas() const
{
    QList<int> used;
    // The count and the vector are set independently, so the count is held within the vector: a
    // count of 32 with 20 records reads 20, and a negative count reads none. Records past the
    // count do not contribute areas.
    const int count = qBound(0, m_patternCount, m_patterns.size());
    for (int i = 0; i < count; ++i) {
        const EncoderPatternSetting &pattern = m_patterns.at(i);
        QList<int> areas;
        // A static pattern uses exactly one area, an encoder pattern the areas of the input mode
        // in force; patterns of any other type leave the list empty and add nothing.
        if (pattern.type() == StaticInput)
            areas.append(pattern.staticArea());
        else if (pattern.type() == EncoderInput)
            areas = m_encoder34Use ? pattern.usedAreas4Input() : pattern.selectAreas();
        for (int area : areas) {
            if (!used.contains(area))
                used.append(area);
        }
    }
    return used;
}

// Copies the values without emitting signals and keeps this object's parent and connections. A
// field missing from this list would keep its old value, so it must grow together with the copy
// constructor.
EncoderInputSetting &EncoderInputSetting::operator=(const EncoderInputSetting &other)
{
    if (this == &other)
        return *this;
    m_enabled = other.m_enabled;
    m_staticArea = other.m_staticArea;
    m_staticSpeedLow = other.m_staticSpeedLow;
    m_staticSpeedHigh = other.m_staticSpeedHigh;
    m_encoderPulse = other.m_encoderPulse;
    m_speedLow = other.m_speedLow;
    m_speedHigh = other.m_speedHigh;
    m_encoderAreas = other.m_encoderAreas;
    m_errorTolerance = other.m_errorTolerance;
    m_errorTolerance34 = other.m_errorTolerance34;
    m_speedMonitorChecked = other.m_speedMonitorChecked;
    m_useType = other.m_useType;
    m_minSpeedLow = other.m_minSpeedLow;
    m_maxSpeedHigh = other.m_maxSpeedHigh;
    m_maxErrorTolerance = other.m_maxErrorTolerance;
    m_minSpeedLowEnabled = other.m_minSpeedLowEnabled;
    m_maxSpeedHighEnabled = other.m_maxSpeedHighEnabled;
    m_maxActiveAreas = other.m_maxActiveAreas;
    m_inputEEnabled = other.m_inputEEnabled;
    m_encoder2SpeedMin = other.m_encoder2SpeedMin;
    m_encoder2SpeedMax = other.m_encoder2SpeedMax;
    m_independentCheck = other.m_independentCheck;
    m_hardwareInputUsed = other.m_hardwareInputUsed;
    m_patternCount = other.m_patternCount;
    m_devidedCount = other.m_devidedCount;
    m_encoder34Use = other.m_encoder34Use;
    m_rightSide = other.m_rightSide;
    m_encoder3Tarminal = other.m_encoder3Tarminal;
    m_encoder4Tarminal = other.m_encoder4Tarminal;
    m_baseLine = other.m_baseLine;
    m_patterns = other.m_patterns;
    m_areaSwitchType = other.m_areaSwitchType;
    m_fsoeErrorTolerance12 = other.m_fsoeErrorTolerance12;
    m_fsoeErrorTolerance34 = other.m_fsoeErrorTolerance34;
    // The model is taken over too, so a later init() uses the pattern count of the other object's
    // model.
    m_model = other.m_model;
    m_heldRecords = other.m_heldRecords;
    return *this;
}
