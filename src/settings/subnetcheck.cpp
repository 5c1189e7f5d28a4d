/*
 * Masks the four parsed parts of both addresses and stops at the first difference: a mask part of
 * 0 accepts any pair, 255 demands equal parts.
 */
#include "subnetcheck.h"

#include "ipv4text.h"

bool isSameSubnet(const QString &address, const QString &mask, const QString &gateway)
{
    QVector<int> addressParts;
    QVector<int> maskParts;
    QVector<int> gatewayParts;
    if (!parseIpv4Text(address, &addressParts) || !parseIpv4Text(mask, &maskParts)
        || !parseIpv4Text(gateway, &gatewayParts))
        return false;
    for (int i = 0; i < 4; ++i) {
        if ((addressParts[i] & maskParts[i]) != (gatewayParts[i] & maskParts[i]))
            return false;
    }
    return true;
}
