#include "patternfield.h"

bool PatternField::write(EncoderPatternSetting *pattern, long value) const
{
    if (!pattern || m_get(*pattern) == value)
        return false;
    m_set(*pattern, value);
    return true;
}
