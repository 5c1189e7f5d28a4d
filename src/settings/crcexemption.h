#ifndef CRCEXEMPTION_H
#define CRCEXEMPTION_H

#include <QString>

// The one product and firmware whose replies over Ethernet carry no valid CRC. A setting with
// its default, so that the exemption can be narrowed without a new build; the link and the
// catalogue read the same pair.
class CrcExemption
{
public:
    static QString product();
    static QString firmware();
    static void set(const QString &product, const QString &firmware);
    // False only for the exempted pair (exact, case-sensitive).
    static bool isCompatible(const QString &product, const QString &firmware);
};

#endif // CRCEXEMPTION_H
