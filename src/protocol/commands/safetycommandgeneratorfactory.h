#ifndef SAFETYCOMMANDGENERATORFACTORY_H
#define SAFETYCOMMANDGENERATORFACTORY_H

#include "settings/sensortypeinformation.h"

#include <QObject>

class SafetyCommandGenerator;

// The one place where a (version index, model) pair is turned into its request builder.
// Several firmware lines share one builder.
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
