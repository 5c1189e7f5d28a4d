#ifndef SAFETYCOMMANDGENERATOR_H
#define SAFETYCOMMANDGENERATOR_H

#include <QByteArray>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class AreaObject;
class RegionObject;
namespace SafetyData {
class SafetySensorSettings;
}

// Turns settings and areas into the payloads of the safety protocol: two command letters, a
// two-character sub-header and fixed-width fields. One subclass per firmware generation; a group
// a generation does not exchange gives an empty payload.
class SafetyCommandGenerator : public QObject
{
    Q_OBJECT
public:
    // Encoder payload values that mark a speed or an area as not set.
    static constexpr int NoSpeed = 0x7FFF;
    static constexpr int NoArea = 0xFF;

    enum SensorParamType {
        Sensing = 0,
        AreaCount = 1,
        Udp = 2,
        SlaveAddress = 3,
        ProjectInfo = 4,
        AreaSequence = 5,
        EDM = 6,
        Interlock = 7,
        ReferenceMonitor = 8,
        Muting = 9,
        MasterSlave = 10,
        EncoderInput = 11,
        IPAddress = 12,
        ResponseTime = 13,
        ExtendedFunctions = 14,
        AuxiliaryOutput = 15,
        ProjectInfo2 = 16,
        ProjectInfo3 = 17,
        ProjectInfo4 = 18,
        Comment = 19,
        Comment2 = 20,
        Comment3 = 21,
        Comment4 = 22,
        Comment5 = 23,
        Comment6 = 24,
        AreaSequence1 = 25,
        AreaSequence2 = 26,
        AreaSequence3 = 27,
        AreaSequence4 = 28,
        ExtendedFunctions2 = 29,
        ExtendedEncoderInput = 30,
        ExtendedEncoderInput1 = 31,
        ExtendedEncoderInput2 = 32,
        ExtendedEncoderInput3 = 33,
        EncoderPatternComment = 34,
        GeneralVexEncoderInput = 35,
        Vex2EncoderInputSetting1 = 36,
        Vex2EncoderInputSetting2 = 37,
        Vex2EncoderInputSetting3 = 38,
        Vex2EncoderInputSetting4 = 39,
        Vex4EncoderInputSetting1 = 40,
        Vex4EncoderInputSetting2 = 41,
        Vex4EncoderInputSetting3 = 42,
        Vex4EncoderInputSetting4 = 43,
        RTVQ_Encoder1234MinVelocity1 = 44,
        RTVQ_Encoder1234MinVelocity2 = 45,
        RTVQ_Encoder1234MinVelocity3 = 46,
        RTVQ_Encoder1234MinVelocity4 = 47,
        RTVQ_Encoder1234MaxVelocity1 = 48,
        RTVQ_Encoder1234MaxVelocity2 = 49,
        RTVQ_Encoder1234MaxVelocity3 = 50,
        RTVQ_Encoder1234MaxVelocity4 = 51,
        RTVQ_EncoderAngularVelocity = 52,
        RTVQ_2EncoderDynamicArea1 = 53,
        RTVQ_2EncoderDynamicArea2 = 54,
        RTVQ_4EncoderDynamicArea1 = 55,
        RTVQ_4EncoderDynamicArea2 = 56,
        RTVQ_4EncoderDynamicArea3 = 57,
        RTVQ_4EncoderDynamicArea4 = 58,
        RTVQ_4EncoderDynamicArea5 = 59,
        RTVQ_4EncoderDynamicArea6 = 60,
        RTVQ_4EncoderDynamicArea7 = 61,
        RTVQ_4EncoderDynamicArea8 = 62,
        RTVQ_4EncoderDynamicArea9 = 63,
        RTVQ_4EncoderDynamicArea10 = 64,
        RTVQ_4EncoderDynamicArea11 = 65,
        RTVQ_4EncoderDynamicArea12 = 66,
        RTVQ_4EncoderDynamicArea13 = 67,
        RTVQ_4EncoderDynamicArea14 = 68,
        RTVQ_4EncoderDynamicArea15 = 69,
        RTVQ_4EncoderDynamicArea16 = 70,
        RTVQ_4EncoderDynamicArea17 = 71,
        RTVQ_4EncoderDynamicArea18 = 72,
        RTVQ_4EncoderDynamicArea19 = 73,
        RTVQ_4EncoderDynamicArea20 = 74,
        RTVQ_4EncoderDynamicArea21 = 75,
        RTVQ_4EncoderDynamicArea22 = 76,
        RTVQ_4EncoderDynamicArea23 = 77,
        RTVQ_4EncoderDynamicArea24 = 78,
        RTVQ_4EncoderDynamicArea25 = 79,
        RTVQ_4EncoderDynamicArea26 = 80,
        RTVQ_4EncoderDynamicArea27 = 81,
        RTVQ_4EncoderDynamicArea28 = 82,
        RTVQ_4EncoderDynamicArea29 = 83,
        RTVQ_4EncoderDynamicArea30 = 84,
        RTVQ_4EncoderDynamicArea31 = 85,
        RTVQ_4EncoderDynamicArea32 = 86,
        EncoderBasic = 87,
        EncoderSpeedLow1 = 88,
        EncoderSpeedLow2 = 89,
        EncoderSpeedLow3 = 90,
        EncoderSpeedLow4 = 91,
        EncoderSpeedLow5 = 92,
        EncoderSpeedLow6 = 93,
        EncoderSpeedLow7 = 94,
        EncoderSpeedLow8 = 95,
        EncoderSpeedHigh1 = 96,
        EncoderSpeedHigh2 = 97,
        EncoderSpeedHigh3 = 98,
        EncoderSpeedHigh4 = 99,
        EncoderSpeedHigh5 = 100,
        EncoderSpeedHigh6 = 101,
        EncoderSpeedHigh7 = 102,
        EncoderSpeedHigh8 = 103,
        ConfigurationID = 104,
        TotalCount = 105
    };
    Q_ENUM(SensorParamType)

    // The three copies of the reference area the sensor keeps.
    enum ReferenceAreaType { Center = 0, Min = 1, Max = 2 };
    Q_ENUM(ReferenceAreaType)

    // Direction of the code lookups: 1 turns a setting index into the sensor's code.
    enum Direction { Sensor_To_Application = 0, Application_To_Sensor = 1 };
    Q_ENUM(Direction)

    enum DetectionLogType { DetectionLog = 0 };

    // Widths in characters of setting fields.
    enum SettingDataSize {
        ResponseTime_Size = 2,
        MinDetectionWidth_Size = 2,
        MaxUserArea_Size = 2,
        InputDelay_Size = 2,
        DualProtectionEnable_Size = 2,
        ConfigurationName_Size = 128,
        ConfigurationDate_Size = 128,
        ConfigurationBy_Size = 128,
        AreaInformation_Size = 128,
        AreaSequence_Size = 2,
        AreaSequenceEnable_Size = 1,
        Enable_Size = 2,
        EDMDelay_Size = 2,
        RestartInterlockEnable_Size = 2,
        RestartDelay_Size = 2,
        ReferenceTolerance_Size = 4,
        MutingSequence_Size = 2,
        MutingInputInterval_Size = 4,
        MaxMutingPeriod_Size = 4,
        MaxOverridePeriod_Size = 4,
        MasterOrSlaveNumber_Size = 2,
        SlaveCount_Size = 2,
        SlaveOutputEnable_Size = 2,
        EncoderPulseCount_Size = 4,
        EncoderErrorTolerance_Size = 2,
        EncoderPatternComment_Size = 128,
        InputPatternCount_Size = 2,
        SpeedMonitor_Size = 2,
        UseType_Size = 2,
        StaticAreaCount_Size = 2,
        IndependentCheck_Size = 2,
        StaticAreaFor_Size = 2,
        SpeedLow_Size = 4,
        SpeedHigh_Size = 4
    };

    // Widths of fields in the sensor's status replies.
    enum SensorDataSize {
        OperatingModeSize = 1,
        AreaNumberSize = 2,
        ErrorStatusSize = 1,
        ErrorLogDataSize = 4,
        ErrorLogMaxCount = 64,
        LastErrorNumberSize = 2,
        LockoutStatusSize = 1,
        OSSD1_1StatusSize = 1,
        OSSD1_2StatusSize = 1,
        Warn1_1StatusSize = 1,
        Warn1_2StatusSize = 1,
        OSSD2_1StatusSize = 1,
        OSSD2_2StatusSize = 1,
        Warn2_1StatusSize = 1,
        Warn2_2StatusSize = 1,
        MutingStateOSSD1Size = 1,
        MutingStateOSSD2Size = 1,
        ResetRequest1Size = 1,
        ResetRequest2Size = 1,
        EncoderSpeedSize = 4,
        AddressSize = 5,
        IPAddressSize = 12,
        DefaultGatewaySize = 12,
        SubnetMaskSize = 12,
        NanoSegEnabledSize = 1,
        LaserOffEnabledSize = 1,
        LaserOffAreaNumberSize = 2,
        ScanSkipCountSize = 2,
        ReferenceResponseTimeSize = 2
    };

    // Element 0 is the reference area, element n the user area n; a null pointer is an absent
    // area.
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    explicit SafetyCommandGenerator(QObject *parent = nullptr);

    // Upper-case hexadecimal, '0'-filled on the left to width, only the last width digits
    // kept; negative values in two's complement (-1 in 4 digits is FFFF).
    static QByteArray hexNumber(int value, int width);
    // Filled on the left with fill up to width; a longer text is cut to its first width
    // characters, so that no text shifts the fields behind it.
    static QByteArray padText(const QByteArray &text, int width, char fill);

    // First encoder pattern of the speed-limit request with this index; 0 for an unknown one.
    virtual int segmentSize(const int &type) const;

    virtual QByteArray writeCommand(const SensorParamType &group,
                                    SafetyData::SafetySensorSettings *settings,
                                    const AreaList &areas, bool asReadReplies);
    virtual QByteArray readCommand(const SensorParamType &group) = 0;
    virtual QByteArray zoneWriteCommand(int zone, int area, RegionObject *region,
                                        bool asReadReplies)
        = 0;
    virtual QByteArray zoneReadCommand(int zone, int area, const int &type, int factor) = 0;
    virtual QByteArray referenceZoneWriteCommand(RegionObject *region, const int &type,
                                                 bool asReadReplies)
        = 0;
    virtual QByteArray referenceZoneReadCommand(const int &type) = 0;
    virtual QByteArray detectionLogClearCommand() = 0;
    virtual QByteArray detectionLogReadCommand(const int &index) = 0;
    virtual QByteArray sensingWriteCommand(SafetyData::SafetySensorSettings *settings,
                                           bool asReadReplies)
        = 0;
    virtual void setTotalProtectionCount(int count) = 0;
    virtual void setTotalWarningCount(int count) = 0;

    virtual int areaInputDelayCode(int value, int direction) const = 0;
    virtual int edmOnDelayCode(int value, int direction) const = 0;
    virtual int edmOffDelayCode(int value, int direction) const = 0;
    virtual int onDelayCode(int value, int direction) const = 0;
    virtual int offDelayCode(int value, int direction) const = 0;
    virtual int restartDelayCode(int value, int direction) const = 0;
    virtual int inputTimeDifferenceCode(int value, int direction) const = 0;
    virtual int maximumMutingPeriodCode(int value, int direction) const = 0;
    virtual int maximumOverridePeriodCode(int value, int direction) const = 0;

    virtual QByteArray flashStartCommand() const;
    // "SX" and the eight-digit code of the firmware family; empty while no code is set, so
    // that no image can carry a made-up code.
    virtual QByteArray writeGuardCommand() const;
    virtual QByteArray errorLogReadCommand() const;
    // None: only some models can be rebooted by request.
    virtual QByteArray rebootCommand() const;
    virtual QByteArray correctionDataWriteCommand(const QByteArray &header,
                                                  const QVector<int> &values)
        = 0;

    QByteArray normalModeCommand() const { return QByteArrayLiteral("NM00"); }
    QByteArray contaminationVersionCommand() const { return QByteArrayLiteral("CV00"); }
    QByteArray errorClearCommand() const { return QByteArrayLiteral("EC00"); }
    QByteArray crcCalculationCommand() const { return QByteArrayLiteral("CC00"); }
    QByteArray flashEndCommand(int confirmCode) const;

    // The write-guard code is configured, never built in. Only eight decimal digits are
    // taken; anything else leaves no code.
    bool setWriteGuardCode(const QByteArray &code);
    QByteArray writeGuardCode() const { return m_writeGuardCode; }

private:
    QByteArray m_writeGuardCode;
};

#endif // SAFETYCOMMANDGENERATOR_H
