/*
 * Keeps the numbered fields in a flat array behind two range-checked accessors; number 1 sits in
 * slot 0 and 63 in slot 62. The state and level getters turn a zero-based index into a field
 * number.
 */
#include "sensorinformationdata.h"

namespace {
constexpr int FirstOne = 39; // fields 39 to 42 start at 1
constexpr int LastOne = 42;

bool fieldInRange(int index, int count)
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
    return fieldInRange(number - 1, FieldCount) ? m_fields[size_t(number - 1)] : 0;
}

void SensorInformationData::setField(int number, int value)
{
    if (fieldInRange(number - 1, FieldCount))
        m_fields[size_t(number - 1)] = value;
}

bool SensorInformationData::outputState(int index) const
{
    // The index is checked against its own group first: output 6 would otherwise read field 15,
    // the first input.
    return fieldInRange(index, OutputStates) && field(FirstOutput + index) != 0;
}

bool SensorInformationData::inputState(int index) const
{
    return fieldInRange(index, InputStates) && field(FirstInput + index) != 0;
}

int SensorInformationData::contaminationLevel(int channel) const
{
    // Channel 8 would reach field 62, the low timestamp.
    return fieldInRange(channel, ContaminationChannels) ? field(FirstContamination + channel) : 0;
}

void SensorInformationData::registerMetaType()
{
    qRegisterMetaType<SensorInformationData>("SensorInformationData");
}
