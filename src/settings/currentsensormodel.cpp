/*
 * Answers with the registered source's model, asked afresh on every call, or VN while the source
 * is null.
 */
#include "currentsensormodel.h"

#include "sensortypeinformation.h"

namespace {
CurrentSensorModel::Source currentSensorModelSource = nullptr;
} // namespace

void CurrentSensorModel::setSource(Source source)
{
    currentSensorModelSource = source;
}

int CurrentSensorModel::value()
{
    return currentSensorModelSource ? currentSensorModelSource() : SensorTypeInformation::VN;
}
