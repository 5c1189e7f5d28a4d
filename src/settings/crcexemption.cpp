/*
 * Keeps the exempted product and firmware as one process-wide pair, starting with the defaults
 * below; set() replaces both, and isCompatible() compares against the current pair.
 */
#include "crcexemption.h"

namespace {
QString s_product = QStringLiteral("ZEB-05VN");
QString s_firmware = QStringLiteral("02.04.01r");
} // namespace

QString CrcExemption::product()
{
    return s_product;
}

QString CrcExemption::firmware()
{
    return s_firmware;
}

void CrcExemption::set(const QString &product, const QString &firmware)
{
    s_product = product;
    s_firmware = firmware;
}

bool CrcExemption::isCompatible(const QString &product, const QString &firmware)
{
    return !(product == s_product && firmware == s_firmware);
}
