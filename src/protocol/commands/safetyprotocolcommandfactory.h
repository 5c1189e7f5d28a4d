#ifndef SAFETYPROTOCOLCOMMANDFACTORY_H
#define SAFETYPROTOCOLCOMMANDFACTORY_H

#include "settings/sensortypeinformation.h"

class QObject;
class SafetyProtocolCommand;

// Makes the reply judge of a (version index, model) pair, as its row of ProtocolGeneration
// names it.
class SafetyProtocolCommandFactory
{
public:
    // A new judge with the given parent, or null for a pair without one.
    static SafetyProtocolCommand *create(int versionType, SensorTypeInformation::SensorModel model,
                                         QObject *parent = nullptr);
};

#endif // SAFETYPROTOCOLCOMMANDFACTORY_H
