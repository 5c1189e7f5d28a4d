/*
 * Holds the monitoring switch, its visibility and two delays, which are stored as codes and turned
 * into milliseconds only by delayText(). The setters store codes unchecked and signal changes;
 * init() and assignment write the fields silently.
 */
#include "edmsetting.h"

#include "fieldbounds.h"
#include "storeifchanged.h"

#include <iterator>

EDMSetting::EDMSetting(QObject *parent, bool enabled, int onDelay, int offDelay, bool visible)
    : QObject(parent),
      m_enabled(enabled),
      m_onDelay(onDelay),
      m_offDelay(offDelay),
      m_visible(visible)
{ }

// Matches the constructor's default arguments, so a reset object equals a new one.
void EDMSetting::init()
{
    m_enabled = false;
    m_onDelay = DEFAULT_EDM_RESPONSETIME_ON;
    m_offDelay = DEFAULT_EDM_RESPONSETIME_OFF;
    m_visible = false;
}

void EDMSetting::setEnabled(bool enabled)
{
    if (storeIfChanged(m_enabled, enabled))
        emit enabledChanged(enabled);
}

void EDMSetting::setOnDelay(int onDelay)
{
    if (storeIfChanged(m_onDelay, onDelay))
        emit onDelayChanged(onDelay);
}

void EDMSetting::setOffDelay(int offDelay)
{
    if (storeIfChanged(m_offDelay, offDelay))
        emit offDelayChanged(offDelay);
}

void EDMSetting::setVisible(bool visible)
{
    if (storeIfChanged(m_visible, visible))
        emit visibleChanged(visible);
}

QString EDMSetting::delayText(int code, bool onDelay)
{
    // Milliseconds of the codes from 0; a code beyond them shows the nearest.
    static constexpr int OnDelays[] = { 90, 120, 300 };
    static constexpr int OffDelays[] = { 300, 330, 360 };
    // The tables are indexed by the code itself. This check ties only their lengths to the bounds,
    // so the smallest code must also stay 0.
    static_assert(std::size(OnDelays) == FieldBounds::of(FieldBounds::EdmOnDelay).count()
                      && std::size(OffDelays) == FieldBounds::of(FieldBounds::EdmOffDelay).count(),
                  "one time per delay code");
    const FieldBounds::Bounds codes
        = FieldBounds::of(onDelay ? FieldBounds::EdmOnDelay : FieldBounds::EdmOffDelay);
    // On delay code 1 gives "120 [ms]" in the untranslated text; code 7 is held at the last entry
    // and gives "300 [ms]". Without the clamp it would read past the table.
    const int index = qBound(codes.minimum, code, codes.maximum);
    return QStringLiteral("%1 ").arg(onDelay ? OnDelays[index] : OffDelays[index]) + tr("[ms]");
}

QString EDMSetting::onDelayText()
{
    return tr("On delay");
}

QString EDMSetting::offDelayText()
{
    return tr("Off delay");
}

QString EDMSetting::sectionLabel()
{
    return tr("EDM settings");
}

EDMSetting &EDMSetting::operator=(const EDMSetting &other)
{
    if (this == &other)
        return *this;
    m_enabled = other.m_enabled;
    m_onDelay = other.m_onDelay;
    m_offDelay = other.m_offDelay;
    m_visible = other.m_visible;
    return *this;
}
