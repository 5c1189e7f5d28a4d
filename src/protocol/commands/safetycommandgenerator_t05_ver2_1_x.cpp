/*
 * Builds the extended-functions tail: the reference response time as two hex digits, 00 without a
 * reference setting, then 14 zeros, 16 characters in all.
 */
#include "safetycommandgenerator_t05_ver2_1_x.h"

#include "settings/safetysensorsettings.h"

SafetyCommandGenerator_t05_Ver2_1_X::SafetyCommandGenerator_t05_Ver2_1_X(QObject *parent)
    : SafetyCommandGenerator_t05_v02(parent)
{ }

QByteArray SafetyCommandGenerator_t05_Ver2_1_X::extendedFunctionsTail(
    SafetyData::SafetySensorSettings *settings) const
{
    const ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    return hexNumber(reference ? reference->responseTime() : 0, 2) + QByteArray(14, '0');
}
