#ifndef SAFETYCOMMANDGENERATORFACTORY_H
#define SAFETYCOMMANDGENERATORFACTORY_H

#include "settings/sensortypeinformation.h"

#include <QObject>

class SafetyCommandGenerator;

// Makes the request builder of a (version index, model) pair, as its row of ProtocolGeneration
// names it.
class SafetyCommandGeneratorFactory : public QObject
{
    Q_OBJECT
public:
    explicit SafetyCommandGeneratorFactory(QObject *parent = nullptr);

    // A new builder with the given parent, or null for a pair without one.
    virtual SafetyCommandGenerator *create(const int &versionType,
                                           const SensorTypeInformation::SensorModel &model,
                                           QObject *parent = nullptr) const;
};

#endif // SAFETYCOMMANDGENERATORFACTORY_H
