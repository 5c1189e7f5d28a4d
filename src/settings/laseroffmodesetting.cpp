/*
 * Holds the mode's values and reports changes to them. Each setter emits its signal only when
 * storeIfChanged() returns true, while init() and assignment write the fields directly.
 */
#include "laseroffmodesetting.h"

#include "storeifchanged.h"

LaserOffModeSetting::LaserOffModeSetting(QObject *parent, bool enabled, int areaNumber,
                                         bool visible)
    : QObject(parent), m_enabled(enabled), m_areaNumber(areaNumber), m_visible(visible)
{ }

// Connected views hear nothing of this reset and must read the values again.
void LaserOffModeSetting::init()
{
    m_enabled = false;
    m_areaNumber = 0;
    m_visible = false;
}

void LaserOffModeSetting::setEnabled(bool enabled)
{
    if (storeIfChanged(m_enabled, enabled))
        emit enabledChanged(enabled);
}

void LaserOffModeSetting::setAreaNumber(int areaNumber)
{
    if (storeIfChanged(m_areaNumber, areaNumber))
        emit areaNumberChanged(areaNumber);
}

void LaserOffModeSetting::setVisible(bool visible)
{
    if (storeIfChanged(m_visible, visible))
        emit visibleChanged(visible);
}

// Copies by hand, as QObject disables assignment; a new field needs a line here.
LaserOffModeSetting &LaserOffModeSetting::operator=(const LaserOffModeSetting &other)
{
    if (this == &other)
        return *this;
    m_enabled = other.m_enabled;
    m_areaNumber = other.m_areaNumber;
    m_visible = other.m_visible;
    return *this;
}
