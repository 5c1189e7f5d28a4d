/*
 * Fills three short pieces of the 1.1.x write payloads by overriding base-class hooks, each
 * rendering one setting as hexadecimal characters. Whatever else the requests hold comes from the
 * inherited generators.
 */
#include "safetyvexcommandgenerator_t05_ver1_1_x.h"

#include "settings/safetysensorsettings.h"

SafetyVexCommandGenerator_t05_Ver1_1_X::SafetyVexCommandGenerator_t05_Ver1_1_X(QObject *parent)
    : SafetyVexCommandGenerator_t05_Ver1_0_X(parent)
{ }

QByteArray SafetyVexCommandGenerator_t05_Ver1_1_X::inputModeField(
    SafetyData::SafetySensorSettings *settings) const
{
    return hexNumber(settings->sensingSetting()->inputModeType(), 1);
}

QByteArray SafetyVexCommandGenerator_t05_Ver1_1_X::masterSlaveTail(
    SafetyData::SafetySensorSettings *settings) const
{
    // The second character is a constant here; the 1.2.x generator puts its send-slave-OSSD flag
    // in that place.
    return hexNumber(settings->masterSlaveSetting()->vnCompatibleModeEnabled() ? 1 : 0, 1) + "0";
}

QByteArray SafetyVexCommandGenerator_t05_Ver1_1_X::ipAddressTail(
    SafetyData::SafetySensorSettings *settings) const
{
    return hexNumber(settings->ipAddressSetting()->tcpReTransmissionTime(), 2);
}
