/*
 * Makes the signal argument types known to Qt's meta-type system by name; the work is done once,
 * on the first call.
 */
#include "protocolmetatypes.h"

#include "safetyprotocolcommand.h"

#include <QMetaType>

void registerProtocolMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<SendData>("SendData");
        // The same type under a second name, since string-based connections look types up by their
        // spelling in the signature.
        qRegisterMetaType<SendData>("SafetyProtocolCommand::SendData");
        qRegisterMetaType<SafetyProtocolCommand::ConfirmStatus>(
            "SafetyProtocolCommand::ConfirmStatus");
        qRegisterMetaType<RegionDataArgs>("RegionDataArgs");
        qRegisterMetaType<ZoneDataArgs>("ZoneDataArgs");
        qRegisterMetaType<FromAreaType>("FromAreaType");
        qRegisterMetaType<EncoderParameterType>("EncoderParameterType");
        qRegisterMetaType<QByteArrayList>("QByteArrayList");
        qRegisterMetaType<QVector<int>>("QVector<int>");
        return true;
    }();
    Q_UNUSED(registered)
}
