/*
 * Keeps the encoder settings of one configuration in memory, reports on them through const checks,
 * and builds the translated texts shown for them. Values come in through the constructor,
 * assignment or the setters, and go out through getters that return copies. Views can follow the
 * values that have a change signal; the simple setters written inline here store their value and
 * tell nobody. The stored model number steers init() and the speed checks, so it has to be right
 * before those are called. The raw records last read from the sensor travel beside the decoded
 * values, so that a later write can fall back on them.
 */
#ifndef ENCODERINPUTSETTING_H
#define ENCODERINPUTSETTING_H

#include "encoderpatternsetting.h"
#include "usetype.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

// Encoder area switching of one configuration: pulse counts, tolerances, speed limits, the
// wiring of encoders 3 and 4, and the patterns. The per-pattern lists (static area, speeds,
// use type, checks) are an older form kept beside the pattern vector; the two are independent.
class EncoderInputSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QList<int> staticArea READ staticArea WRITE setStaticArea NOTIFY staticAreaChanged)
    Q_PROPERTY(QList<long> staticSpeedLow READ staticSpeedLow WRITE setStaticSpeedLow NOTIFY
                   staticSpeedLowChanged)
    Q_PROPERTY(QList<long> staticSpeedHigh READ staticSpeedHigh WRITE setStaticSpeedHigh NOTIFY
                   staticSpeedHighChanged)
    Q_PROPERTY(
        QList<int> encoderPulse READ encoderPulse WRITE setEncoderPulse NOTIFY encoderPulseChanged)
    Q_PROPERTY(QList<QList<long>> speedLow READ speedLow WRITE setSpeedLow NOTIFY speedLowChanged)
    Q_PROPERTY(
        QList<QList<long>> speedHigh READ speedHigh WRITE setSpeedHigh NOTIFY speedHighChanged)
    Q_PROPERTY(QList<QList<int>> encoderAreas READ encoderAreas WRITE setEncoderAreas NOTIFY
                   encoderAreasChanged)
    Q_PROPERTY(
        int errorTolerance READ errorTolerance WRITE setErrorTolerance NOTIFY errorToleranceChanged)
    Q_PROPERTY(QList<bool> speedMonitorChecked READ speedMonitorChecked WRITE setSpeedMonitorChecked
                   NOTIFY speedMonitorCheckedChanged)
    Q_PROPERTY(QList<UseType> useType READ useType WRITE setUseType NOTIFY useTypeChanged)
    Q_PROPERTY(long minSpeedLow READ minSpeedLow WRITE setMinSpeedLow NOTIFY minSpeedLowChanged)
    Q_PROPERTY(long maxSpeedHigh READ maxSpeedHigh WRITE setMaxSpeedHigh NOTIFY maxSpeedHighChanged)
    Q_PROPERTY(int maxErrorTolerance READ maxErrorTolerance WRITE setMaxErrorTolerance NOTIFY
                   maxErrorToleranceChanged)
    Q_PROPERTY(bool minSpeedLowEnabled READ minSpeedLowEnabled WRITE setMinSpeedLowEnabled NOTIFY
                   minSpeedLowEnabledChanged)
    Q_PROPERTY(bool maxSpeedHighEnabled READ maxSpeedHighEnabled WRITE setMaxSpeedHighEnabled NOTIFY
                   maxSpeedHighEnabledChanged)
    Q_PROPERTY(
        int maxActiveAreas READ maxActiveAreas WRITE setMaxActiveAreas NOTIFY maxActiveAreasChanged)
    Q_PROPERTY(
        bool inputEEnabled READ inputEEnabled WRITE setInputEEnabled NOTIFY inputEEnabledChanged)
    Q_PROPERTY(QList<long> encoder2SpeedMin READ encoder2SpeedMin WRITE setEncoder2SpeedMin NOTIFY
                   encoder2SpeedMinChanged)
    Q_PROPERTY(QList<long> encoder2SpeedMax READ encoder2SpeedMax WRITE setEncoder2SpeedMax NOTIFY
                   encoder2SpeedMaxChanged)
    Q_PROPERTY(QList<bool> independentCheck READ independentCheck WRITE setIndependentCheck NOTIFY
                   independentCheckChanged)
    Q_PROPERTY(bool hardwareInputUsed READ hardwareInputUsed WRITE setHardwareInputUsed NOTIFY
                   hardwareInputUsedChanged)
    // Written without a signal.
    Q_PROPERTY(int patternCount READ patternCount WRITE setInputPattern NOTIFY patternCountChanged)
    Q_PROPERTY(QVector<EncoderPatternSetting> patterns READ patterns WRITE setPatterns NOTIFY
                   patternsChanged)

public:
    // Defaults and limits kept as plain integer constants. The enum is unscoped, so its names
    // belong to the class and convert to int or long by themselves: -INITIAL_ENCODER_SPEED in the
    // constructor's defaults is simply -2000. Some names share a value, for example
    // ENCODER_PATTERN_SIZE and INITIAL_PATTERN_COUNT, both 4, so they cannot be separate case
    // labels in one switch.
    enum ENCODER_DEFAULT_VALUE {
        DEFAULT_ENCODERINPUT_PULSECOUNT = 50,
        DEFAULT_STATIC_AREA = 255,
        INITIAL_ENCODER_SPEED = 2000,
        DEFAULT_ENCODER_SPEED = 32767,
        ENCODER_PATTERN_SIZE = 4,
        ENCODER_PATTERN_EXTENDED_SIZE = 8,
        MAX_ERROR_TOLERANCE_VER_1_0_X = 45,
        MAX_ERROR_TOLERANCE_VER_2_X_X = 80,
        INITIAL_PATTERN_COUNT = 4,
        INITIAL_PATTERN_COUNT_RTV = 32,
        INITIAL_PATTERN_COUNT_RTVQ = 1,
        MAX_AREA_COUNT = 176,
        WARNING_LOWSPEED_MINUS9 = -9,
        WARNING_LOWSPEED_MINUS10 = -10,
        WARNING_HIGHSPEED_PLUS9 = 9
    };
    // Meaning of the number held by rightSide(). One value answers two questions: whether encoders
    // 3 and 4 count at all for the side choice, and if so which pair sits on the right. The
    // setting stores it as an int beside the separate encoder34Use flag, and neither setter
    // adjusts the other.
    enum RightSideSelect {
        ENCODER_34_NOT_USED = 0,
        ENCODER_12_ARE_RIGHT = 1,
        ENCODER_34_ARE_RIGHT = 2
    };
    // Values for encoder3Tarminal() and encoder4Tarminal(). The unused marker is -1 because 0 is
    // already a real terminal, so test against the name and not for zero.
    enum EncoderInputTerminal {
        USE_INPUT_B = 0,
        USE_INPUT_E = 1,
        USE_INPUT_RESET = 2,
        ENCODER_INPUT_TERMINAL_NOT_USED = -1
    };
    // Where the switching speed comes from.
    enum EncoderAreaSwitchingType : int {
        // The constructor starts with this type unless told otherwise, and areaSwitchTypeText()
        // also falls back to it for values it has no case for.
        ZebEncoderVelocity = 0,
        FSoEEncoderVelocity = 1,
        FSoEAgvVelocity = 2
    };
    // Registers the enum with Qt's meta-object system, which lets QMetaEnum turn values into their
    // names and back. Renaming an enumerator therefore also changes the text such a lookup gives.
    Q_ENUM(EncoderAreaSwitchingType)

    // Per-index setters write up to these bounds and ignore indices outside them.
    enum IndexLimit { EncoderCount = 4, MaximumPatternIndexes = 32, MaximumBandIndexes = 128 };

    // A setting of one sensor model: the model of the configuration or page that owns it.
    explicit EncoderInputSetting(
        int model, QObject *parent = nullptr, bool enabled = false,
        const QList<int> &staticArea = {}, const QList<long> &staticSpeedLow = {},
        const QList<long> &staticSpeedHigh = {}, const QList<int> &encoderPulse = {},
        const QList<QList<long>> &speedLow = {}, const QList<QList<long>> &speedHigh = {},
        const QList<QList<int>> &encoderAreas = {}, int errorTolerance = 0,
        int errorTolerance34 = 0, const QList<bool> &speedMonitorChecked = {},
        const QList<UseType> &useType = {}, long minSpeedLow = -INITIAL_ENCODER_SPEED,
        long maxSpeedHigh = INITIAL_ENCODER_SPEED,
        int maxErrorTolerance = MAX_ERROR_TOLERANCE_VER_1_0_X, bool minSpeedLowEnabled = false,
        bool maxSpeedHighEnabled = false, int maxActiveAreas = 1, bool inputEEnabled = false,
        const QList<long> &encoder2SpeedMin = {}, const QList<long> &encoder2SpeedMax = {},
        const QList<bool> &independentCheck = {}, bool hardwareInputUsed = false,
        int patternCount = INITIAL_PATTERN_COUNT, int devidedCount = MAX_AREA_COUNT,
        bool encoder34Use = false, int rightSide = ENCODER_34_NOT_USED,
        int encoder3Tarminal = USE_INPUT_E, int encoder4Tarminal = USE_INPUT_RESET,
        int baseLine = 100, const QVector<EncoderPatternSetting> &patterns = {},
        EncoderAreaSwitchingType areaSwitchType = ZebEncoderVelocity, int fsoeErrorTolerance12 = 0,
        int fsoeErrorTolerance34 = 0);
    // QObject cannot be copied, so the compiler would not generate this constructor or the
    // assignment operator. Both are written by hand, and a new field has to be added to each of
    // them or copies will silently lack it.
    EncoderInputSetting(const EncoderInputSetting &other);

    // The number of patterns a new configuration of a model holds.
    static int initialPatternCount(int model);
    // The model whose rules init() and the speed checks follow, given when the setting is made;
    // a configuration that comes to hold another pair's setting gives it its own.
    int model() const { return m_model; }
    // Stores the number and nothing else: the patterns, limits and pattern count stay as they were
    // for the previous model. Call init() afterwards where the new model's starting values are
    // wanted.
    void setModel(int model) { m_model = model; }

    // The getters return by value. Qt's containers share their data until one side writes, so this
    // is cheap, but a change made to a returned list stays in that copy. To alter one entry, use a
    // per-index setter, or take the list, edit it and hand it back to the list setter.
    bool enabled() const { return m_enabled; }
    QList<int> staticArea() const { return m_staticArea; }
    int staticArea(int index) const;
    QList<long> staticSpeedLow() const { return m_staticSpeedLow; }
    QList<long> staticSpeedHigh() const { return m_staticSpeedHigh; }
    QList<int> encoderPulse() const { return m_encoderPulse; }
    int encoderPulse(int index) const;
    QList<QList<long>> speedLow() const { return m_speedLow; }
    QList<long> speedLow(int index) const;
    QList<QList<long>> speedHigh() const { return m_speedHigh; }
    QList<long> speedHigh(int index) const;
    QList<QList<int>> encoderAreas() const { return m_encoderAreas; }
    // Tolerance for encoders 1 and 2; the value for encoders 3 and 4 is kept apart, and the FSoE
    // types have a further pair of their own. Setting one leaves the other three alone. Only this
    // one is a Qt property.
    int errorTolerance() const { return m_errorTolerance; }
    int errorTolerance34() const { return m_errorTolerance34; }
    QList<bool> speedMonitorChecked() const { return m_speedMonitorChecked; }
    bool speedMonitorChecked(int index) const;
    QList<UseType> useType() const { return m_useType; }
    // Returns the stored limit whether or not it is switched on. With the constructor's defaults
    // this gives -2000 while minSpeedLowEnabled() is false, so read the flag together with the
    // number. The upper limit and its flag work the same way.
    long minSpeedLow() const { return m_minSpeedLow; }
    long maxSpeedHigh() const { return m_maxSpeedHigh; }
    int maxErrorTolerance() const { return m_maxErrorTolerance; }
    bool minSpeedLowEnabled() const { return m_minSpeedLowEnabled; }
    bool maxSpeedHighEnabled() const { return m_maxSpeedHighEnabled; }
    int maxActiveAreas() const { return m_maxActiveAreas; }
    bool inputEEnabled() const { return m_inputEEnabled; }
    QList<long> encoder2SpeedMin() const { return m_encoder2SpeedMin; }
    long encoder2SpeedMin(int index) const;
    QList<long> encoder2SpeedMax() const { return m_encoder2SpeedMax; }
    long encoder2SpeedMax(int index) const;
    QList<bool> independentCheck() const { return m_independentCheck; }
    bool independentCheck(int index) const;
    bool hardwareInputUsed() const { return m_hardwareInputUsed; }
    // Stored on its own and not taken from the pattern vector. The constructor's defaults are a
    // count of 4 and an empty vector, for instance, so bound a loop over patterns() by that
    // vector's size and not by this number.
    int patternCount() const { return m_patternCount; }
    int devidedCount() const { return m_devidedCount; }
    bool encoder34Use() const { return m_encoder34Use; }
    // An int and not a RightSideSelect, because the setter accepts whatever number it is handed
    // without a check. Code that switches on it needs a branch for values outside the enum. The
    // two terminal getters below are alike in this.
    int rightSide() const { return m_rightSide; }
    int encoder3Tarminal() const { return m_encoder3Tarminal; }
    int encoder4Tarminal() const { return m_encoder4Tarminal; }
    int baseLine() const { return m_baseLine; }
    // Hands out a copy of the whole vector. An edit to one pattern takes effect only after the
    // changed vector goes back through setPatterns(), which is also the call that has a signal for
    // listeners.
    QVector<EncoderPatternSetting> patterns() const { return m_patterns; }
    EncoderAreaSwitchingType areaSwitchType() const { return m_areaSwitchType; }
    int fsoeErrorTolerance12() const { return m_fsoeErrorTolerance12; }
    int fsoeErrorTolerance34() const { return m_fsoeErrorTolerance34; }
    // The encoder records of the last read as the sensor held them, by their request group:
    // where the configuration leaves a field unused, a write gives it back as held. Empty for a
    // configuration not read from a sensor.
    using HeldRecords = QMap<int, QByteArray>;
    // QMap::value() gives an empty array for a group that was never stored and does not add an
    // entry, so asking is harmless and an empty result means there is nothing to give back for
    // that group.
    QByteArray heldRecord(int group) const { return m_heldRecords.value(group); }
    HeldRecords heldRecords() const { return m_heldRecords; }

    // Checks run before a configuration is written; they change nothing.
    // 0, or 1 / 2 when a speed limit lies in the dead band around standstill.
    int checkSpeedRanges() const;
    // Answers only yes or no. Where the user has to be told which pattern and area are at fault,
    // patternSelectingAreaTwice() gives both. Its result counts from 0, so compare it with -1 and
    // do not use it as a truth value: 0 is a hit in the first pattern, which patternLabel(0) names
    // "Pattern 1".
    bool hasDuplicateAreaAssignment() const;
    // The first encoder-input pattern (from 0) that selects an area twice, with that area in
    // `area`; -1 when none does.
    int patternSelectingAreaTwice(int *area = nullptr) const;
    bool hasEncoderPattern() const;
    bool hasPatternWithoutArea() const;
    QList<int> usedAreas() const;

    // The names and value texts the pages and reports show.
    static QString patternCountLabel();
    // The label functions are static, so pages can ask for a text without having a setting at
    // hand. Each call translates anew; after a language change a page has to fetch its texts
    // again.
    static QString encoder34UseLabel();
    static QString rightSideEncodersLabel();
    static QString toleranceLabel();
    static QString agvWidthLabel();
    static QString patternSettingsLabel();
    static QString patternTypeLabel();
    static QString patternCommentLabel();
    static QString velocityMonitoringLabel();
    static QString agvVelocityMonitoringLabel();
    static QString independentCheckLabel();
    static QString angularVelocityLabel();
    static QString agvAngularVelocityMonitoringLabel();
    static QString fromVelocityLabel();
    static QString toVelocityLabel();
    static QString encoderInputSettingsLabel();
    static QString areaSwitchingTypeLabel();
    static QString zebSettingsLabel();
    static QString fsoeSettingsLabel();
    static QString patternSelectLabel();
    static QString fromLabel();
    static QString toLabel();
    static QString degPerSecLabel();
    static QString cmPerSecLabel();
    // Takes 2 for encoders 3/4; other numbers name encoders 1/2. This differs from the
    // neighbouring functions, whose index counts encoders from 0.
    static QString encoderPairLabel(int pair);
    static QString encoderPulseLabel(int index);
    static QString inputForEncoderLabel(int encoder);
    static QString encoder12SettingsLabel();
    static QString encoder34SettingsLabel();
    static QString patternLabel(int index);
    static QString areaLabel(int index);
    static QString encoderVelocityLabel(int index);
    static QString encoderFromVelocityLabel(int index);
    static QString encoderToVelocityLabel(int index);
    static QString percentText(int value);
    static QString countPerCmText(int value);
    static QString cmText(int value);
    static QString velocityText(long value);
    static QString angularVelocityText(long value);
    static QString inputTerminalText(int terminal);
    static QString useTypeText(int type);
    static QString inputSourceText(bool hardwareInputUsed);
    static QString areaSwitchTypeText(const EncoderAreaSwitchingType &type);

    // Copies the values only: parent, name and connections stay; emits nothing.
    EncoderInputSetting &operator=(const EncoderInputSetting &other);

signals:
    // The signals carry the value itself, so a receiver need not read it back. Assignment and the
    // per-index setters raise none of them: after either, the caller has to refresh whatever
    // displays the setting.
    void enabledChanged(bool enabled);
    void staticAreaChanged(QList<int> staticArea);
    void staticSpeedLowChanged(QList<long> staticSpeedLow);
    void staticSpeedHighChanged(QList<long> staticSpeedHigh);
    void encoderPulseChanged(QList<int> encoderPulse);
    void speedLowChanged(QList<QList<long>> speedLow);
    void speedHighChanged(QList<QList<long>> speedHigh);
    void encoderAreasChanged(QList<QList<int>> encoderAreas);
    void errorToleranceChanged(int errorTolerance);
    // Has no matching Q_PROPERTY. Code that goes through property() or setProperty() by name does
    // not reach errorTolerance34; use the C++ getter and setter.
    void errorTolerance34Changed(int errorTolerance34);
    void speedMonitorCheckedChanged(QList<bool> speedMonitorChecked);
    void useTypeChanged(QList<UseType> useType);
    void minSpeedLowChanged(long minSpeedLow);
    void maxSpeedHighChanged(long maxSpeedHigh);
    void maxErrorToleranceChanged(int maxErrorTolerance);
    void minSpeedLowEnabledChanged(bool minSpeedLowEnabled);
    void maxSpeedHighEnabledChanged(bool maxSpeedHighEnabled);
    void maxActiveAreasChanged(int maxActiveAreas);
    void inputEEnabledChanged(bool inputEEnabled);
    void encoder2SpeedMinChanged(QList<long> encoder2SpeedMin);
    void encoder2SpeedMaxChanged(QList<long> encoder2SpeedMax);
    void independentCheckChanged(QList<bool> independentCheck);
    void hardwareInputUsedChanged(bool hardwareInputUsed);
    // Declared for the property; the pattern count is written without a signal.
    void patternCountChanged(int patternCount);
    // Declared but never emitted: the divided count has no setter.
    void devidedCountChanged(int devidedCount);
    void patternsChanged(QVector<EncoderPatternSetting> patterns);

public slots:
    // Works by the model held at the moment of the call, so a setModel() that belongs with it must
    // come first.
    void init();
    void setEnabled(bool enabled);
    // Per-index setters emit nothing; past the end of its list they pad it with defaults
    // (keeping the entries it has) and ignore negative or too large indices.
    void setStaticArea(int patternId, int selectArea);
    // The single-entry and whole-list setters share a name. A connect() by member pointer
    // therefore needs qOverload to say which one is meant, and the property system uses the
    // one-argument form.
    void setStaticArea(QList<int> staticArea);
    void setStaticSpeedLow(QList<long> staticSpeedLow);
    void setStaticSpeedHigh(QList<long> staticSpeedHigh);
    void setEncoderPulse(int id, int pulse);
    void setEncoderPulse(QList<int> encoderPulse);
    // Changes one speed inside a list of lists: the outer position is the pattern, the inner one
    // the area. The two-argument form below replaces a pattern's whole inner list, and the
    // one-argument form replaces the lists of all patterns.
    void setSpeedLow(int patternId, int areaId, long speed);
    void setSpeedLow(int patternId, QList<long> speed);
    void setSpeedLow(QList<QList<long>> speedLow);
    void setSpeedHigh(int patternId, int areaId, long speed);
    void setSpeedHigh(int patternId, QList<long> speed);
    void setSpeedHigh(QList<QList<long>> speedHigh);
    void setEncoderAreas(int patternId, QList<int> areas);
    void setEncoderAreas(QList<QList<int>> encoderAreas);
    void setErrorTolerance(int errorTolerance);
    void setErrorTolerance34(int errorTolerance34);
    void setSpeedMonitorChecked(int patternId, bool isExtended);
    void setSpeedMonitorChecked(QList<bool> speedMonitorChecked);
    void setUseType(int patternId, UseType type);
    void setUseType(QList<UseType> useType);
    // Limit and switch have separate setters, so a new limit does not turn itself on. Call
    // setMinSpeedLowEnabled() as well when the limit should apply; the same holds for the upper
    // limit.
    void setMinSpeedLow(long minSpeedLow);
    void setMaxSpeedHigh(long maxSpeedHigh);
    void setMaxErrorTolerance(int maxErrorTolerance);
    void setMinSpeedLowEnabled(bool minSpeedLowEnabled);
    void setMaxSpeedHighEnabled(bool maxSpeedHighEnabled);
    void setMaxActiveAreas(int maxActiveAreas);
    void setInputEEnabled(bool inputEEnabled);
    void setEncoder2SpeedMin(QList<long> encoder2SpeedMin);
    void setEncoder2SpeedMin(int patternId, long encoder2SpeedMin);
    void setEncoder2SpeedMax(QList<long> encoder2SpeedMax);
    void setEncoder2SpeedMax(int patternId, long encoder2SpeedMax);
    void setIndependentCheck(QList<bool> independentCheck);
    void setIndependentCheck(int patternId, long independentCheck);
    void setHardwareInputUsed(bool hardwareInputUsed);
    // Writes the number only. The pattern vector is neither cut nor extended, so
    // setInputPattern(8) with four patterns held leaves those four; resize the vector through
    // setPatterns() where both have to agree.
    void setInputPattern(int patternCount) { m_patternCount = patternCount; }
    void setPatterns(QVector<EncoderPatternSetting> patterns);
    // From here on the inline setters store what they get, with no range check and no signal. The
    // caller has to pass a sensible value and update its own display. None of these values is a Qt
    // property, so setProperty() with such a name would create a dynamic property and leave the
    // member untouched.
    void setEncoder34Use(bool flag) { m_encoder34Use = flag; }
    void setRightSide(int rightSide) { m_rightSide = rightSide; }
    void setEncoder3Tarminal(int tarminal) { m_encoder3Tarminal = tarminal; }
    void setEncoder4Tarminal(int tarminal) { m_encoder4Tarminal = tarminal; }
    void setBaseLine(int baseLine) { m_baseLine = baseLine; }
    // Switches the type alone. The ZEB and FSoE tolerances are both kept, so changing back finds
    // the earlier values still in place.
    void setAreaSwitchType(EncoderAreaSwitchingType areaSwitchType)
    {
        m_areaSwitchType = areaSwitchType;
    }
    void setFSoEErrorTolerance12(int errorTolerance12)
    {
        m_fsoeErrorTolerance12 = errorTolerance12;
    }
    void setFSoEErrorTolerance34(int errorTolerance34)
    {
        m_fsoeErrorTolerance34 = errorTolerance34;
    }
    // Adds the group or replaces the record it already has; other groups stay.
    void setHeldRecord(int group, const QByteArray &record) { m_heldRecords[group] = record; }
    // Replaces the whole map, so groups missing from the argument are dropped. An empty map makes
    // the setting look like one that was not read from a sensor.
    void setHeldRecords(const HeldRecords &records) { m_heldRecords = records; }

private:
    // Looks at a single pattern and takes the model as an argument. Being const, it leaves the
    // setting as it is, like the public checks.
    int patternSpeedRangeResult(const EncoderPatternSetting &pattern, int model) const;

    // The plain numbers and flags below have no initial value here. Every constructor must set
    // them, or they hold garbage.
    bool m_enabled;
    QList<int> m_staticArea;
    QList<long> m_staticSpeedLow;
    QList<long> m_staticSpeedHigh;
    QList<int> m_encoderPulse;
    QList<QList<long>> m_speedLow;
    QList<QList<long>> m_speedHigh;
    QList<QList<int>> m_encoderAreas;
    int m_errorTolerance;
    int m_errorTolerance34;
    QList<bool> m_speedMonitorChecked;
    QList<UseType> m_useType;
    long m_minSpeedLow;
    long m_maxSpeedHigh;
    int m_maxErrorTolerance;
    bool m_minSpeedLowEnabled;
    bool m_maxSpeedHighEnabled;
    int m_maxActiveAreas;
    bool m_inputEEnabled;
    QList<long> m_encoder2SpeedMin;
    QList<long> m_encoder2SpeedMax;
    QList<bool> m_independentCheck;
    bool m_hardwareInputUsed;
    // Not tied to m_patterns.size(); the two are written by different setters.
    int m_patternCount;
    // Comes from the constructor argument, 176 by default.
    int m_devidedCount;
    bool m_encoder34Use;
    int m_rightSide;
    int m_encoder3Tarminal;
    int m_encoder4Tarminal;
    int m_baseLine;
    QVector<EncoderPatternSetting> m_patterns;
    EncoderAreaSwitchingType m_areaSwitchType;
    int m_fsoeErrorTolerance12;
    int m_fsoeErrorTolerance34;
    // Members are initialised in the order they are declared, not in the order of the
    // constructor's list. This one comes near the end, so an initialiser of an earlier member must
    // use the constructor's parameter and not m_model.
    int m_model;
    // Keyed by request group. These are raw bytes beside the decoded fields above: the setters
    // shown here do not update them when a field changes.
    HeldRecords m_heldRecords;
};

#endif // ENCODERINPUTSETTING_H
