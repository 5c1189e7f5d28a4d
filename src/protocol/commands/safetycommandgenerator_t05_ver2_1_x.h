#ifndef SAFETYCOMMANDGENERATOR_T05_VER2_1_X_H
#define SAFETYCOMMANDGENERATOR_T05_VER2_1_X_H

#include "safetycommandgenerator_t05_v02.h"

// VN firmware 2.1.x and 2.2.x: the reference response time joins the extended functions,
// taking two of their fill characters.
class SafetyCommandGenerator_t05_Ver2_1_X : public SafetyCommandGenerator_t05_v02
{
    Q_OBJECT
public:
    explicit SafetyCommandGenerator_t05_Ver2_1_X(QObject *parent = nullptr);

protected:
    QByteArray extendedFunctionsTail(SafetyData::SafetySensorSettings *settings) const override;
};

#endif // SAFETYCOMMANDGENERATOR_T05_VER2_1_X_H
