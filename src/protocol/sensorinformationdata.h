#ifndef SENSORINFORMATIONDATA_H
#define SENSORINFORMATIONDATA_H

#include <QMetaType>

#include <array>

// The sensor information of one reply: 63 fields in the order of the sensor's information
// reply, numbered from 1. Flags are kept as 0 and 1. Fields 39 to 42 start at 1, all others
// at 0. A decoder fills them by number; the application reads the output and input states and
// the contamination levels, and carries the rest as received.
class SensorInformationData
{
public:
    static constexpr int FieldCount = 63;
    static constexpr int OutputStates = 6; // OSSD1 to OSSD4, RES_REQ1, RES_REQ2
    static constexpr int InputStates = 12; // RESET1, RESET2, IN_A to IN_E, IN_A(Inv) to IN_E(Inv)
    static constexpr int ContaminationChannels = 8;
    // Field numbers of the record.
    enum Field {
        OperationMode = 1,
        AreaNumber = 2,
        ErrorStatus = 3,
        LastErrorNumber = 4,
        StatusFlag1 = 5,
        StatusFlag2 = 6,
        StatusFlag3 = 7,
        FirstOutput = 9,
        FirstInput = 15,
        FirstStability = 27,
        FirstDirection = 39,
        PatternNumber = 43,
        FirstPulseCount = 44,
        FirstVelocity = 48,
        EncoderSpeed = 52,
        EncoderAngularSpeed = 53,
        FirstContamination = 54,
        TimestampLow = 62,
        TimestampHigh = 63,
    };

    SensorInformationData();

    // 0 for a number outside 1 to 63; setting such a field changes nothing.
    int field(int number) const;
    void setField(int number, int value);

    bool outputState(int index) const;
    bool inputState(int index) const;
    int contaminationLevel(int channel) const;

    bool operator==(const SensorInformationData &other) const { return m_fields == other.m_fields; }
    bool operator!=(const SensorInformationData &other) const { return !(*this == other); }

    static void registerMetaType();

private:
    std::array<int, FieldCount> m_fields;
};

Q_DECLARE_METATYPE(SensorInformationData)

#endif // SENSORINFORMATIONDATA_H
