/*
 * Decodes three replies by passing them to inherited decoders with an argument for this reply
 * layout; only the address reply is finished here. The public constructor delegates to the
 * protected one, through which a subclass passes its own version code.
 */
#include "safetyvexprotocol_t05_ver1_1_x.h"

#include "replyfieldreader.h"

#include "link/hexfields.h"
#include "settings/ipaddresssetting.h"

SafetyVexProtocol_t05_Ver1_1_X::SafetyVexProtocol_t05_Ver1_1_X(QObject *parent)
    : SafetyVexProtocol_t05_Ver1_1_X(2, SensorTypeInformation::VNQ, parent)
{ }

SafetyVexProtocol_t05_Ver1_1_X::SafetyVexProtocol_t05_Ver1_1_X(int versionType, SensorModel model,
                                                               QObject *parent)
    : SafetyVexProtocol_t05_Ver1_0_X(versionType, model, parent)
{ }

void SafetyVexProtocol_t05_Ver1_1_X::onSensingReadCommandReady(const QByteArray &data)
{
    decodeSensing(data, true);
}

void SafetyVexProtocol_t05_Ver1_1_X::onMasSlaReadCommandReady(const QByteArray &data)
{
    decodeMasterSlave(data, CompatibleTail);
}

void SafetyVexProtocol_t05_Ver1_1_X::onAddressReadCommandReady(const QByteArray &data)
{
    QByteArray rest;
    IPAddressSetting *setting = takeAddress(data, rest);
    // A null setting ends the slot without a signal.
    if (!setting)
        return;
    // In units of 10 ms.
    ReplyFieldReader fields(rest);
    // The field is passed on unscaled: 20 stands for 200 ms.
    setting->setTCPReTransmissonTime(fields.value(2));
    emit addressReady(setting);
}
