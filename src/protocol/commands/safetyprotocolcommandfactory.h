#ifndef SAFETYPROTOCOLCOMMANDFACTORY_H
#define SAFETYPROTOCOLCOMMANDFACTORY_H

#include "settings/sensortypeinformation.h"

class QObject;
class SafetyProtocolCommand;

// The one place where a (version index, model) pair is turned into its reply judge.
class SafetyProtocolCommandFactory
{
public:
    // A new judge with the given parent, or null for a pair without one.
    static SafetyProtocolCommand *create(int versionType, SensorTypeInformation::SensorModel model,
                                         QObject *parent = nullptr);
};

#endif // SAFETYPROTOCOLCOMMANDFACTORY_H
