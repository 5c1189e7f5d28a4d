#ifndef SAFETYCOMMANDGENERATOR_T05_V01_H
#define SAFETYCOMMANDGENERATOR_T05_V01_H

#include "safetycommandgenerator_t05.h"

// VN firmware v01: the t05 groups and requests unchanged.
class SafetyCommandGenerator_t05_v01 : public SafetyCommandGenerator_t05
{
    Q_OBJECT
public:
    explicit SafetyCommandGenerator_t05_v01(QObject *parent = nullptr);
};

#endif // SAFETYCOMMANDGENERATOR_T05_V01_H
