/*
 * Supplies version code 3 and decodes the master/slave reply with a different tail argument; the
 * sensing and address slots are inherited from 1.1.x.
 */
#ifndef SAFETYVEXPROTOCOL_T05_VER1_2_X_H
#define SAFETYVEXPROTOCOL_T05_VER1_2_X_H

#include "safetyvexprotocol_t05_ver1_1_x.h"

// VNQ firmware 1.2.x: master/slave adds whether slaves send their OSSD states.
class SafetyVexProtocol_t05_Ver1_2_X : public SafetyVexProtocol_t05_Ver1_1_X
{
    Q_OBJECT
public:
    explicit SafetyVexProtocol_t05_Ver1_2_X(QObject *parent = nullptr)
        : SafetyVexProtocol_t05_Ver1_2_X(3, SensorTypeInformation::VNQ, parent)
    { }

public Q_SLOTS:
    void onMasSlaReadCommandReady(const QByteArray &data) override
    {
        // Calls the decoder directly, since the 1.1.x slot would read this reply with
        // CompatibleTail.
        decodeMasterSlave(data, SendOssdTail);
    }

protected:
    SafetyVexProtocol_t05_Ver1_2_X(int versionType, SensorModel model, QObject *parent)
        : SafetyVexProtocol_t05_Ver1_1_X(versionType, model, parent)
    { }
};

#endif // SAFETYVEXPROTOCOL_T05_VER1_2_X_H
