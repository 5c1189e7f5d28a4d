#ifndef SUBNETCHECK_H
#define SUBNETCHECK_H

#include <QString>

// True when address and gateway lie in the same subnet of the mask: for each of the four parts,
// address AND mask equals gateway AND mask. All three must be valid IPv4 texts (parseIpv4Text);
// otherwise the answer is false.
bool isSameSubnet(const QString &address, const QString &mask, const QString &gateway);

#endif // SUBNETCHECK_H
