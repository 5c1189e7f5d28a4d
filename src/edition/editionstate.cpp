/*
 * Pauses the sensor's measurement, doing nothing without a running sensor.
 */
#include "edition/editionstate.h"

#include "protocol/safetysensor.h"

void EditionState::pauseSensorMeasurement() const
{
    if (sensor && sensor->isMeasurementRunning())
        sensor->pauseMeasurement();
}
