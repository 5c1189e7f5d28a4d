#ifndef READADDRESSFIELDS_H
#define READADDRESSFIELDS_H

#include "readflagfields.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The IPv4 addresses of the replies, four groups of three decimal digits. A group above 255 or
// holding no number is no address part: it comes to the nearest one (255, or 0) and the read's
// warning names the address as found and as the configuration gives it back.
class ReadAddressFields
{
    Q_DECLARE_TR_FUNCTIONS(ReadAddressFields)

public:
    enum Address { UdpIpAddress, UdpSubnetMask, UdpGateway };

    // The address text the configuration takes from the record's twelve digits.
    static QString address(ReadFlagFields::Corrections &corrections, Address which,
                           const QByteArray &digits);
};

#endif // READADDRESSFIELDS_H
