#ifndef SAFETYVEXCOMMANDGENERATOR_T05_VER1_2_X_H
#define SAFETYVEXCOMMANDGENERATOR_T05_VER1_2_X_H

#include "safetyvexcommandgenerator_t05_ver1_1_x.h"

// VNQ firmware 1.2.x to 1.4.x: the master/slave payload adds the send-slave-OSSD flag.
class SafetyVexCommandGenerator_t05_Ver1_2_X : public SafetyVexCommandGenerator_t05_Ver1_1_X
{
    Q_OBJECT
public:
    explicit SafetyVexCommandGenerator_t05_Ver1_2_X(QObject *parent = nullptr);

protected:
    QByteArray masterSlaveTail(SafetyData::SafetySensorSettings *settings) const override;
};

#endif // SAFETYVEXCOMMANDGENERATOR_T05_VER1_2_X_H
