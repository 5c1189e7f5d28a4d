#ifndef SAFETYCOMMANDGENERATOR_T05_VER2_3_X_LOWCOST_H
#define SAFETYCOMMANDGENERATOR_T05_VER2_3_X_LOWCOST_H

#include "safetycommandgenerator_t05_ver2_1_x.h"

// VN 2.3.x low-cost firmware: the 2.1.x payloads (four encoder patterns, sub-header 08) with
// the second error-log layout.
class SafetyCommandGenerator_t05_Ver2_3_X_Lowcost : public SafetyCommandGenerator_t05_Ver2_1_X
{
    Q_OBJECT
public:
    explicit SafetyCommandGenerator_t05_Ver2_3_X_Lowcost(QObject *parent = nullptr);

    QByteArray errorLogReadCommand() const override;
};

#endif // SAFETYCOMMANDGENERATOR_T05_VER2_3_X_LOWCOST_H
