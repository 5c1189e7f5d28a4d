#include "vnstatusfields.h"

#include "safetyprotocol_t05.h"

#include "link/hexfields.h"

namespace VnStatusFields {

bool takeFlag(QByteArray &rest)
{
    return takeLeft(1, rest) == "1";
}

QList<bool> takeFlags(QByteArray &rest, int count)
{
    QList<bool> flags;
    for (int i = 0; i < count; ++i)
        flags.append(takeFlag(rest));
    return flags;
}

bool takeOssd(QByteArray &rest)
{
    const QList<bool> channels = takeFlags(rest, 2);
    return channels.at(0) || channels.at(1);
}

qint64 takeTimestamp(QByteArray &rest)
{
    return hexToLongLong(takeLeft(8, rest));
}

SafetyData::SafetyOperatingStatus parseFirst(SafetyProtocol_t05 &protocol, QByteArray &rest)
{
    SafetyData::SafetyOperatingStatus status;
    SafetyProtocol_t05::fetchOperationMode(rest, status);
    protocol.parseStatusFields(rest, status);
    SafetyProtocol_t05::fetchErrorStatus(rest, status);
    protocol.fetchLastErrorNumber(rest, status);
    SafetyProtocol_t05::fetchLockoutStatus(rest, status);
    QList<bool> ossd { takeOssd(rest) };
    status.setWarningStatus(takeFlags(rest, 2));
    ossd.append(takeOssd(rest));
    status.setOssdStatus(ossd);
    takeLeft(2, rest); // second warning: not shown
    status.setMutingStatus(takeFlags(rest, 2));
    status.setResetRequest(takeFlags(rest, 2));
    SafetyProtocol_t05::fetchEncoderSpeed(rest, status);
    return status;
}

} // namespace VnStatusFields
