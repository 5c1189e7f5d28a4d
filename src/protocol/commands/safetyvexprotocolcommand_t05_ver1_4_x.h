/*
 * Gives 1.4 a judge type of its own without overriding anything, so table() still returns the
 * table built for 1.3.
 */
#ifndef SAFETYVEXPROTOCOLCOMMAND_T05_VER1_4_X_H
#define SAFETYVEXPROTOCOLCOMMAND_T05_VER1_4_X_H

#include "safetyvexprotocolcommand_t05_ver1_3_x.h"

// Judge of VNQ 1.4: the replies of 1.3.
class SafetyVexProtocolCommand_t05_Ver1_4_X : public SafetyVexProtocolCommand_t05_Ver1_3_X
{
    Q_OBJECT
public:
    explicit SafetyVexProtocolCommand_t05_Ver1_4_X(QObject *parent = nullptr);
};

#endif // SAFETYVEXPROTOCOLCOMMAND_T05_VER1_4_X_H
