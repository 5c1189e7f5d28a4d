/*
 * Builds, copies and compares speed bands as plain values, although each one is a QObject. Copying
 * and comparing touch just the two speeds and the area, never the parent.
 */
#include "encoderspeedargs.h"

#include "settingsmetatypes.h"

EncoderSpeedArgs::EncoderSpeedArgs(long fromSpeed, long toSpeed, int area, QObject *parent)
    : QObject(parent), m_fromSpeed(fromSpeed), m_toSpeed(toSpeed), m_area(area)
{
    // The copy constructor can leave this out, as a chain of copies starts from an object built
    // here.
    registerSettingsMetaTypes();
}

// QObject cannot be copied, so the base starts afresh and the copy has no parent: whoever holds it
// owns it.
EncoderSpeedArgs::EncoderSpeedArgs(const EncoderSpeedArgs &other)
    : QObject(nullptr),
      m_fromSpeed(other.m_fromSpeed),
      m_toSpeed(other.m_toSpeed),
      m_area(other.m_area)
{ }

EncoderSpeedArgs &EncoderSpeedArgs::operator=(const EncoderSpeedArgs &other)
{
    m_fromSpeed = other.m_fromSpeed;
    m_toSpeed = other.m_toSpeed;
    m_area = other.m_area;
    return *this;
}

bool EncoderSpeedArgs::operator==(const EncoderSpeedArgs &other) const
{
    return m_fromSpeed == other.m_fromSpeed && m_toSpeed == other.m_toSpeed
        && m_area == other.m_area;
}
