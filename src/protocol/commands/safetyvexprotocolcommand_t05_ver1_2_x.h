/*
 * Gives 1.2 a judge type of its own without overriding anything, so table() still returns the
 * table built for 1.1.
 */
#ifndef SAFETYVEXPROTOCOLCOMMAND_T05_VER1_2_X_H
#define SAFETYVEXPROTOCOLCOMMAND_T05_VER1_2_X_H

#include "safetyvexprotocolcommand_t05_ver1_1_x.h"

// Judge of VNQ 1.2: the replies of 1.1.
class SafetyVexProtocolCommand_t05_Ver1_2_X : public SafetyVexProtocolCommand_t05_Ver1_1_X
{
    Q_OBJECT
public:
    explicit SafetyVexProtocolCommand_t05_Ver1_2_X(QObject *parent = nullptr);
};

#endif // SAFETYVEXPROTOCOLCOMMAND_T05_VER1_2_X_H
