/*
 * Builds and compares records of four texts; equality needs an exact match of each, so widths "4"
 * and "04" differ.
 */
#include "sharpgeneraldata.h"

SharpGeneralData::SharpGeneralData(const QString &name, const QString &value, const QString &type,
                                   const QString &width)
    : name(name)
    , value(value)
    , type(type)
    , width(width)
{
}

bool SharpGeneralData::operator==(const SharpGeneralData &other) const
{
    return name == other.name && value == other.value && type == other.type
        && width == other.width;
}
