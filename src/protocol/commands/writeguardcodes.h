#ifndef WRITEGUARDCODES_H
#define WRITEGUARDCODES_H

#include "settings/sensortypeinformation.h"

#include <QByteArray>

class SafetyCommandGenerator;

// The write-guard codes that the RTV and RTVQ firmwares expect in a settings image ("SX" and
// eight decimal digits, right before the flash start): the build settings
// VAROLAN_WRITE_GUARD_RTV and VAROLAN_WRITE_GUARD_RTVQ, each overridden by the environment
// variable of the same name. No code is built in: without one an image carries no write guard.
namespace WriteGuardCodes {

// Whether the settings images of the model carry a write guard.
bool isGuarded(SensorTypeInformation::SensorModel model);
// The configured code of the model; empty when none is configured, when the configured text is
// not eight decimal digits, and for a model without a write guard.
QByteArray codeOf(SensorTypeInformation::SensorModel model);
// Gives a new request builder of the model its code.
void handTo(SafetyCommandGenerator *builder, SensorTypeInformation::SensorModel model);

} // namespace WriteGuardCodes

#endif // WRITEGUARDCODES_H
