#include "sensorinformationdata.h"

namespace {
constexpr int FirstOutput = 9;
constexpr int FirstInput = 15;
constexpr int FirstContamination = 54;
constexpr int FirstOne = 39; // fields 39 to 42 start at 1
constexpr int LastOne = 42;

bool inRange(int index, int count)
{
    return index >= 0 && index < count;
}
} // namespace

SensorInformationData::SensorInformationData()
{
    m_fields.fill(0);
    for (int number = FirstOne; number <= LastOne; ++number)
        setField(number, 1);
}

int SensorInformationData::field(int number) const
{
    return inRange(number - 1, FieldCount) ? m_fields[size_t(number - 1)] : 0;
}

void SensorInformationData::setField(int number, int value)
{
    if (inRange(number - 1, FieldCount))
        m_fields[size_t(number - 1)] = value;
}

bool SensorInformationData::outputState(int index) const
{
    return inRange(index, OutputStates) && field(FirstOutput + index) != 0;
}

bool SensorInformationData::inputState(int index) const
{
    return inRange(index, InputStates) && field(FirstInput + index) != 0;
}

int SensorInformationData::contaminationLevel(int channel) const
{
    return inRange(channel, ContaminationChannels) ? field(FirstContamination + channel) : 0;
}

void SensorInformationData::registerMetaType()
{
    qRegisterMetaType<SensorInformationData>("SensorInformationData");
}
