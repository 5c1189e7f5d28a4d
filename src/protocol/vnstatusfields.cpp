/*
 * Cuts the fields of a status reply off the front of a byte array. Each step works on what the one
 * before left in rest, so the functions must be called in the order of the fields.
 */
#include "vnstatusfields.h"

#include "replyfieldreader.h"
#include "safetyprotocol_t05.h"

#include "link/hexfields.h"

namespace VnStatusFields {

bool takeFlag(QByteArray &rest)
{
    ReplyFieldReader fields(&rest);
    return fields.take(1) == "1";
}

qint64 takeTimestamp(QByteArray &rest)
{
    ReplyFieldReader fields(&rest);
    // Eight hexadecimal digits reach 4294967295, more than a signed 32-bit number holds, hence the
    // 64-bit result.
    return hexToLongLong(fields.take(8));
}

SafetyData::SafetyOperatingStatus parseFirst(SafetyProtocol_t05 &protocol, QByteArray &rest)
{
    SafetyData::SafetyOperatingStatus status;
    // Moving or dropping one of these calls would make the later ones read the wrong characters.
    SafetyProtocol_t05::fetchOperationMode(rest, status);
    protocol.parseStatusFields(rest, status);
    SafetyProtocol_t05::fetchErrorStatus(rest, status);
    protocol.parseLastErrorNumber(rest, status);
    SafetyProtocol_t05::fetchLockoutStatus(rest, status);
    SafetyProtocol_t05::fetchOssdStatus(rest, status);
    SafetyProtocol_t05::fetchWarningStatus(rest, status);
    SafetyProtocol_t05::appendOssdStatus(rest, status);
    SafetyProtocol_t05::skipStatusFlags(rest); // second warning: not shown
    protocol.fetchMutingStateOssd(rest, status);
    protocol.fetchResetRequest(rest, status);
    SafetyProtocol_t05::fetchEncoderSpeed(rest, status);
    return status;
}

} // namespace VnStatusFields
