#ifndef EDITIONSTATE_H
#define EDITIONSTATE_H

#include "settings/sensortypeinformation.h"

#include <QPointer>

class SafetySensor;

// The steps of the configuration page, as flags.
namespace EditionStep {
enum Step : int {
    General = 1 << 0,
    Function = 1 << 1,
    EditArea = 1 << 2,
    Detailed = 1 << 3,
    Confirm = 1 << 4,
    Transmit = 1 << 5
};
}

// The configuration page's session as its parts read it: the page sets the sensor, the pair and
// the editing form; the steps record the step entered last.
struct EditionState
{
    QPointer<SafetySensor> sensor;
    SensorTypeInformation::SensorModel model = SensorTypeInformation::SensorModel(-1);
    // The catalogue offers the minimum detection width: it sets the area page's protection range.
    bool hasMinimumDetectionWidth = false;
    // The pair edits its functions in the function setting window, not on the function page.
    bool usesFunctionWindow = false;
    int step = EditionStep::General;

    // The sensor's scan stream pauses while a step without the area plot is shown.
    void pauseSensorMeasurement() const;
};

#endif // EDITIONSTATE_H
