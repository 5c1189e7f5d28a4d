#ifndef SAFETYPROTOCOLCOMMAND_T05_V01_H
#define SAFETYPROTOCOLCOMMAND_T05_V01_H

#include "safetyprotocolcommand_t05.h"

// Judge of the first VN firmware lines (v01 and 1.0.x): the t05 replies as they are.
class SafetyProtocolCommand_t05_v01 : public SafetyProtocolCommand_t05
{
    Q_OBJECT
public:
    explicit SafetyProtocolCommand_t05_v01(QObject *parent = nullptr);
};

#endif // SAFETYPROTOCOLCOMMAND_T05_V01_H
