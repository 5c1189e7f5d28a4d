/*
 * Writes a pattern field only when its value changes, and holds the shared objects for two flags.
 */
#include "patternfield.h"

bool PatternField::write(EncoderPatternSetting *pattern, long value) const
{
    // The comparison is made on longs, before the setter's cast, so flags should come as 0 or 1.
    if (!pattern || m_get(*pattern) == value)
        return false;
    m_set(*pattern, value);
    return true;
}

const PatternField &PatternField::checkSpeed()
{
    // Built on the first call and kept until the program ends, so the reference may be stored.
    static const PatternField field { &EncoderPatternSetting::checkSpeed,
                                      &EncoderPatternSetting::setCheckSpeed };
    return field;
}

const PatternField &PatternField::checkIndepend()
{
    static const PatternField field { &EncoderPatternSetting::checkIndepend,
                                      &EncoderPatternSetting::setCheckIndepend };
    return field;
}
