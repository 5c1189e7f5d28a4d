#ifndef PATTERNFIELD_H
#define PATTERNFIELD_H

#include "settings/encoderpatternsetting.h"

#include <functional>

// One field of an encoder pattern, reached through its getter and setter, so that the editors can
// keep their control-to-field maps as tables. Flags read as 0 and 1.
class PatternField
{
public:
    template<typename T>
    PatternField(T (EncoderPatternSetting::*getter)() const,
                 void (EncoderPatternSetting::*setter)(T))
        : m_get(
            [getter](const EncoderPatternSetting &pattern) { return long((pattern.*getter)()); }),
          m_set(
              [setter](EncoderPatternSetting &pattern, long value) { (pattern.*setter)(T(value)); })
    { }

    // The monitoring flags every static editor writes.
    static const PatternField &checkSpeed();
    static const PatternField &checkIndepend();

    long read(const EncoderPatternSetting &pattern) const { return m_get(pattern); }
    // Writes the value through the setter (which announces the fields that have a signal) when
    // there is a pattern and the value differs from the stored one.
    bool write(EncoderPatternSetting *pattern, long value) const;

private:
    std::function<long(const EncoderPatternSetting &)> m_get;
    std::function<void(EncoderPatternSetting &, long)> m_set;
};

#endif // PATTERNFIELD_H
