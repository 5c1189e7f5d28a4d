/*
 * Replaces the 1.1.x master/slave tail with two flag digits: the VN-compatible mode first, then
 * the send-slave-OSSD flag where 1.1.x writes a constant "0".
 */
#include "safetyvexcommandgenerator_t05_ver1_2_x.h"

#include "settings/safetysensorsettings.h"

SafetyVexCommandGenerator_t05_Ver1_2_X::SafetyVexCommandGenerator_t05_Ver1_2_X(QObject *parent)
    : SafetyVexCommandGenerator_t05_Ver1_1_X(parent)
{ }

QByteArray SafetyVexCommandGenerator_t05_Ver1_2_X::masterSlaveTail(
    SafetyData::SafetySensorSettings *settings) const
{
    const MasterSlaveSetting *masterSlave = settings->masterSlaveSetting();
    return hexNumber(masterSlave->vnCompatibleModeEnabled() ? 1 : 0, 1)
        + hexNumber(masterSlave->sendSlaveOssd() ? 1 : 0, 1);
}
