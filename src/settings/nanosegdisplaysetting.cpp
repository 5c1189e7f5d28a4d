/*
 * Stores two flags and reports changes to them. The setters emit only when storeIfChanged()
 * returns true; init() and assignment change the flags silently.
 */
#include "nanosegdisplaysetting.h"

#include "storeifchanged.h"

NanoSegDisplaySetting::NanoSegDisplaySetting(QObject *parent, bool enabled, bool visible)
    : QObject(parent), m_enabled(enabled), m_visible(visible)
{ }

// Connected views must read both flags again afterwards.
void NanoSegDisplaySetting::init()
{
    m_enabled = false;
    m_visible = false;
}

void NanoSegDisplaySetting::setEnabled(bool enabled)
{
    if (storeIfChanged(m_enabled, enabled))
        emit enabledChanged(enabled);
}

void NanoSegDisplaySetting::setVisible(bool visible)
{
    if (storeIfChanged(m_visible, visible))
        emit visibleChanged(visible);
}

// A new field needs a line here too.
NanoSegDisplaySetting &NanoSegDisplaySetting::operator=(const NanoSegDisplaySetting &other)
{
    if (this == &other)
        return *this;
    m_enabled = other.m_enabled;
    m_visible = other.m_visible;
    return *this;
}
