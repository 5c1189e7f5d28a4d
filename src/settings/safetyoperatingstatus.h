#ifndef SAFETYOPERATINGSTATUS_H
#define SAFETYOPERATINGSTATUS_H

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>

// The keys of the operating status, one line a key: value type, getter, setter, key text and
// the getter's answer when the key was never written. The key texts travel in log files, so
// they stay letter for letter as they are, odd spellings included.
#define VAROLAN_OPERATING_STATUS_SCALARS(X)                                                        \
    X(int, areaNumber, setAreaNumber, "AreaNumber", 0)                                             \
    X(int, operationMode, setOperationMode, "OperationMode", 0)                                    \
    X(bool, errorStatus, setErrorStatus, "ErrorStatus", false)                                     \
    X(int, lastErrorNumber, setLastErrorNumber, "LastErrorNumber", 0)                              \
    X(bool, lockoutStatus, setLockoutStatus, "LockoutStatus", false)                               \
    X(int, encoderSpeed, setEncoderSpeed, "EncoderSpeed", 0)                                       \
    X(int, encoderAngularSpeed, setEncoderAngularSpeed, "EncoderAngluarSpeed", 0)                  \
    X(int, patternNumber, setPatternNumber, "PatternNumber", -1)                                   \
    X(bool, contaminationErrorStatus, setContaminationErrorStatus, "ContaminationErrorStatus",     \
      false)                                                                                       \
    X(bool, contaminationWarningStatus, setContaminationWarningStatus,                             \
      "ContaminationWarningStatus", false)                                                         \
    X(qint64, timestamp, setTimestamp, "Timestamp", 0)                                             \
    X(bool, laserOffStatus, setLaserOffStatus, "LaserOffStatus", false)                            \
    X(bool, referenceErrorStatus, setReferenceErrorStatus, "ReferenceErrorStatus", false)          \
    X(int, encoder1VelocityHardwareInput, setEncoder1VelocityHardwareInput,                        \
      "Encoder1VelocityHardwareInput", 0)                                                          \
    X(int, encoder2VelocityHardwareInput, setEncoder2VelocityHardwareInput,                        \
      "Encoder2VelocityHardwareInput", 0)                                                          \
    X(int, encoder3VelocityHardwareInput, setEncoder3VelocityHardwareInput,                        \
      "Encoder3VelocityHardwareInput", 0)                                                          \
    X(int, encoder4VelocityHardwareInput, setEncoder4VelocityHardwareInput,                        \
      "Encoder4VelocityHardwareInput", 0)                                                          \
    X(int, encoderHWLinearVelocity, setEncoderHWLinearVelocity, "EncoderHWLinearVelocity", 0)      \
    X(int, encoderHWAngularVelocity, setEncoderHWAngularVelocity, "EncoderHWAngularVelocity", 0)   \
    X(int, encoderFSoEChannelLinearVelocity, setEncoderFSoEChannelLinearVelocity,                  \
      "EncoderFSoEChannelLinearVelocity", 0)                                                       \
    X(int, encoderFSoEChannelAngularVelocity, setEncoderFSoEChannelAngularVelocity,                \
      "EncoderFSoEChannelAngularVelocity", 0)                                                      \
    X(int, encoder1FSoEChannelVelocity, setEncoder1FSoEChannelVelocity,                            \
      "Encoder1FSoEchannelVelocity", 0)                                                            \
    X(int, encoder2FSoEChannelVelocity, setEncoder2FSoEChannelVelocity,                            \
      "Encoder2FSoEchannelVelocity", 0)                                                            \
    X(int, encoder3FSoEChannelVelocity, setEncoder3FSoEChannelVelocity,                            \
      "Encoder3FSoEchannelVelocity", 0)                                                            \
    X(int, encoder4FSoEChannelVelocity, setEncoder4FSoEChannelVelocity,                            \
      "Encoder4FSoEchannelVelocity", 0)                                                            \
    X(int, encoderFSoELinearVelocity, setEncoderFSoELinearVelocity, "EncoderFSoElinearvelocity",   \
      0)                                                                                           \
    X(int, encoderFSoEAngularVelocity, setEncoderFSoEAngularVelocity,                              \
      "EncoderFSoEangularvelocity", 0)                                                             \
    X(int, areaEncoderPatternInput, setAreaEncoderPatternInput, "AreaEncoderPatternInput", 0)      \
    X(int, encoder1DirectionHardwareInput, setEncoder1DirectionHardwareInput,                      \
      "Encoder1DirectionHardwareInput", 0)                                                         \
    X(int, encoder2DirectionHardwareInput, setEncoder2DirectionHardwareInput,                      \
      "Encoder2DirectionHardwareInput", 0)                                                         \
    X(int, encoder3DirectionHardwareInput, setEncoder3DirectionHardwareInput,                      \
      "Encoder3DirectionHardwareInput", 0)                                                         \
    X(int, encoder4DirectionHardwareInput, setEncoder4DirectionHardwareInput,                      \
      "Encoder4DirectionHardwareInput", 0)                                                         \
    X(int, encoder1PulseCountHardwareInput, setEncoder1PulseCountHardwareInput,                    \
      "Encoder1PulsecountHardwareInput", 0)                                                        \
    X(int, encoder2PulseCountHardwareInput, setEncoder2PulseCountHardwareInput,                    \
      "Encoder2PulsecountHardwareInput", 0)                                                        \
    X(int, encoder3PulseCountHardwareInput, setEncoder3PulseCountHardwareInput,                    \
      "Encoder3PulsecountHardwareInput", 0)                                                        \
    X(int, encoder4PulseCountHardwareInput, setEncoder4PulseCountHardwareInput,                    \
      "Encoder4PulsecountHardwareInput", 0)                                                        \
    X(int, monitorAreaNumber, setMonitorAreaNumber, "MonitorAreaNumber", 0)                        \
    X(int, monitorEncoderPatternNumber, setMonitorEncoderPatternNumber,                            \
      "MonitorEncoderPatternNumber", 0)                                                            \
    X(int, monitorErrorNumber, setMonitorErrorNumber, "MonitorErrorNumber", 0)                     \
    X(int, logLastAreaUseProtectionCount, setLogLastAreaUseProtectionCount,                        \
      "LogLastAreaUseProtectionCount", 0)

// List keys: item type, getter, setter, key text. A missing key reads as the empty list.
#define VAROLAN_OPERATING_STATUS_LISTS(X)                                                          \
    X(int, contaminationLevelStatus, setContaminationLevelStatus, "ContaminationLevelStatus")      \
    X(StepPair, protectionDetectionStepDetail, setProtectionDetectionStepDetail,                   \
      "ProtectionDetectionStepDetail")                                                             \
    X(StepPair, warningDetectionStepDetail, setWarningDetectionStepDetail,                         \
      "WarningDetectionStepDetail")                                                                \
    X(bool, ossdStatus, setOssdStatus, "OssdStatus")                                               \
    X(bool, warningStatus, setWarningStatus, "WarningStatus")                                      \
    X(bool, mutingStatus, setMutingStatus, "MutingStatus")                                         \
    X(bool, resetRequest, setResetRequest, "ResetRequest")                                         \
    X(bool, otherInput, setOtherInput, "OtherInput")                                               \
    X(bool, mutingInput, setMutingInput, "MutingInput")                                            \
    X(bool, resetInput, setResetInput, "ResetInput")                                               \
    X(bool, outputSignalStateAsSeenFromUser, setOutputSignalStateAsSeenFromUser,                   \
      "OutputSignalStateAsSeenFromUser")                                                           \
    X(bool, inputSignalStateAsSeenFromUser, setInputSignalStateAsSeenFromUser,                     \
      "InputSignalStateAsSeenFromUser")                                                            \
    X(bool, inputSignalStability, setInputSignalStability, "InputSignalStability")                 \
    X(int, monitorProtectionLamp, setMonitorProtectionLamp, "MonitorProtectionLamp")               \
    X(int, monitorWarningLamp, setMonitorWarningLamp, "MonitorWarningLamp")

// Flag lists that readers take item by item: getter of the list as bits, key text.
#define VAROLAN_OPERATING_STATUS_FLAG_WORDS(X)                                                     \
    X(ossdStatusFlags, "OssdStatus")                                                               \
    X(warningStatusFlags, "WarningStatus")                                                         \
    X(mutingStatusFlags, "MutingStatus")                                                           \
    X(resetRequestFlags, "ResetRequest")                                                           \
    X(otherInputFlags, "OtherInput")                                                               \
    X(mutingInputFlags, "MutingInput")                                                             \
    X(resetInputFlags, "ResetInput")                                                               \
    X(outputSignalFlags, "OutputSignalStateAsSeenFromUser")                                        \
    X(inputSignalFlags, "InputSignalStateAsSeenFromUser")

namespace SafetyData {

// The operating status that comes with one scan: active area, modes, error and lockout state,
// per-zone OSSD, warning, muting and reset states, detection spans, contamination, encoder
// values and terminal states. A plain value stored as key texts, so that a decoder fills only
// what its firmware reports and every reader still gets an answer: a key never written reads
// as its default, a text that does not parse reads as 0 or false.
class SafetyOperatingStatus
{
public:
    // (start step, end step) of a detection in one zone.
    using StepPair = QPair<int, int>;
    static constexpr int NoDetectionStep = 65535;
    // Zones the muting, override and reset inputs are reported for.
    static constexpr int InputZoneCount = 5;

    // The items of a flag list as bits, item i in bit i, decoded in one pass over its text;
    // items from the 64th on read as off.
    struct Flags
    {
        static constexpr int MaxCount = 64;
        quint64 bits = 0;
        int count = 0; // items in the list

        bool at(int index) const
        {
            return index >= 0 && index < count && index < MaxCount && ((bits >> index) & 1) != 0;
        }
    };

    // Registers the type under its full name and the short alias; runs at start-up and may
    // be called again.
    static int registerMetaTypes();

#define VAROLAN_DECLARE_SCALAR(Type, getter, setter, key, missing)                                 \
    Type getter() const;                                                                           \
    void setter(Type value);
    VAROLAN_OPERATING_STATUS_SCALARS(VAROLAN_DECLARE_SCALAR)
#undef VAROLAN_DECLARE_SCALAR

#define VAROLAN_DECLARE_LIST(Item, getter, setter, key)                                            \
    QList<Item> getter() const;                                                                    \
    void setter(const QList<Item> &items);
    VAROLAN_OPERATING_STATUS_LISTS(VAROLAN_DECLARE_LIST)
#undef VAROLAN_DECLARE_LIST

#define VAROLAN_DECLARE_FLAGS(getter, key) Flags getter() const;
    VAROLAN_OPERATING_STATUS_FLAG_WORDS(VAROLAN_DECLARE_FLAGS)
#undef VAROLAN_DECLARE_FLAGS

    // Written for the event recorder and the log; nothing reads them back.
    void setMaxProtectionCount(int count);
    void setLogLastAreaUseWarningCount(int count);

    // Items of the lists; an index outside the list or the accessor's range gives the default.
    int contaminationLevel(int channel) const;
    bool resetRequestAt(int zone) const;
    bool mutingStatusAt(int zone) const;
    bool ossdStatusAt(int zone) const;
    bool warningStatusAt(int zone) const;
    int protectionDetectionStartStep(int zone) const;
    int protectionDetectionEndStep(int zone) const;
    int warningDetectionStartStep(int zone) const;
    int warningDetectionEndStep(int zone) const;

    bool laserOffModeInput() const;
    bool restartSafetyDeviceInput() const;
    bool mutingInput1(int zone) const;
    bool mutingInput2(int zone) const;
    bool overrideInput(int zone) const;
    bool resetInputAt(int zone) const;

    // Terminal states in the RTVQ terminal layout; terminal is 0 or 1.
    bool resetRequestOutput1State() const;
    bool resetRequestOutput2State() const;
    bool resetTerminalState(int terminal) const;
    bool mutingInput1TerminalState(int terminal) const;
    bool mutingInput2TerminalState(int terminal) const;
    bool overrideTerminalState(int terminal) const;

    // The stored texts, for log readers and writers: keys present, and the text of one key
    // (a null text when absent).
    QStringList keys() const
    {
        return m_values.keys();
    }
    QString valueText(const QString &key) const
    {
        return m_values.value(key);
    }
    void setValueText(const QString &key, const QString &text)
    {
        m_values.insert(key, text);
    }

private:
    template<typename T> T scalar(const QString &key, T missing) const;
    template<typename T> void setScalar(const QString &key, T value);
    template<typename T> QList<T> list(const QString &key) const;
    Flags flags(const QString &key) const;
    template<typename T> void setList(const QString &key, const QList<T> &items);

    static int detectionStep(const QList<StepPair> &pairs, int zone, bool start);
    static bool terminalState(Flags states, int terminal, int item0, int item1);

    QMap<QString, QString> m_values;
};

} // namespace SafetyData

Q_DECLARE_METATYPE(SafetyData::SafetyOperatingStatus)

#endif // SAFETYOPERATINGSTATUS_H
