#ifndef VNSTATUSFIELDS_H
#define VNSTATUSFIELDS_H

#include "settings/safetyoperatingstatus.h"

#include <QByteArray>
#include <QList>

class SafetyProtocol_t05;

// Fields of the status part of a wired sensor's scan reply. Each reader takes its characters
// off the front of the remaining text.
namespace VnStatusFields {
// The 23 characters every VN status begins with: operation mode, area number, error,
// last error, lockout, both OSSDs with the first warning, muting, reset requests and encoder
// speed. The area and last-error limits are the protocol's.
SafetyData::SafetyOperatingStatus parseFirst(SafetyProtocol_t05 &protocol, QByteArray &rest);
// One character, "1" true.
bool takeFlag(QByteArray &rest);
// A hexadecimal time stamp of 8 digits.
qint64 takeTimestamp(QByteArray &rest);
} // namespace VnStatusFields

#endif // VNSTATUSFIELDS_H
