#include "projectfilesuffixes.h"

QString kzxSuffix()
{
    return QStringLiteral("kzx");
}

QString tplSuffix()
{
    return QStringLiteral("tpl");
}

QString ksxSuffix()
{
    return QStringLiteral("ksx");
}

QString kzcsxSuffix()
{
    return QStringLiteral("kzcsx");
}

QString kzcxSuffix()
{
    return QStringLiteral("kzcx");
}

QString dsxSuffix()
{
    return QStringLiteral("dsx");
}

QString dslxSuffix()
{
    return QStringLiteral("dslx");
}

QString sdCardFileSuffix()
{
    return QStringLiteral("zeb");
}

QString foeFileSuffix()
{
    return QStringLiteral("foe");
}

bool suffixHasCrcTrailer(const QString &suffix)
{
    const QString s = suffix.toLower();
    return s == kzxSuffix() || s == ksxSuffix() || s == kzcsxSuffix() || s == tplSuffix();
}

bool suffixIsScanLog(const QString &suffix)
{
    const QString s = suffix.toLower();
    return s == dsxSuffix() || s == dslxSuffix();
}
