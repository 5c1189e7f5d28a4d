#ifndef SAFETYCOMMANDGENERATOR_T05_VER2_4_X_LOWCOST_H
#define SAFETYCOMMANDGENERATOR_T05_VER2_4_X_LOWCOST_H

#include "safetycommandgenerator_t05_ver2_4_x.h"

// VN 2.4.x low-cost firmware: the 2.4.x payloads unchanged.
class SafetyCommandGenerator_t05_Ver2_4_X_Lowcost : public SafetyCommandGenerator_t05_Ver2_4_X
{
    Q_OBJECT
public:
    explicit SafetyCommandGenerator_t05_Ver2_4_X_Lowcost(QObject *parent = nullptr);
};

#endif // SAFETYCOMMANDGENERATOR_T05_VER2_4_X_LOWCOST_H
