/*
 * Holds six independent on/off values for the auxiliary outputs. Values can change along two
 * paths: the setters, which emit a signal when storeIfChanged reports a change, and init() and
 * assignment, which write the fields directly and emit nothing. No setter touches another value,
 * so combinations are not checked against each other here.
 */
#include "auxiliarysetting.h"

#include "storeifchanged.h"

AuxiliarySetting::AuxiliarySetting(QObject *parent, bool warning1Enabled, bool warning2Enabled,
                                   bool errorEnabled, bool mutingEnabled,
                                   bool dualProtectionEnabled, bool dualProtectionVisible)
    : QObject(parent),
      m_warning1Enabled(warning1Enabled),
      m_warning2Enabled(warning2Enabled),
      m_errorEnabled(errorEnabled),
      m_mutingEnabled(mutingEnabled),
      m_dualProtectionEnabled(dualProtectionEnabled),
      m_dualProtectionVisible(dualProtectionVisible)
{ }

// Restores the same values as the constructor's default arguments; the two lists have to be kept
// in step. Dual protection is the odd one out: it is switched off but stays visible.
void AuxiliarySetting::init()
{
    m_warning1Enabled = false;
    m_warning2Enabled = false;
    m_errorEnabled = false;
    m_mutingEnabled = false;
    m_dualProtectionEnabled = false;
    m_dualProtectionVisible = true;
}

void AuxiliarySetting::setWarning1Enabled(bool value)
{
    if (storeIfChanged(m_warning1Enabled, value))
        emit warning1EnabledChanged(value);
}

void AuxiliarySetting::setWarning2Enabled(bool value)
{
    if (storeIfChanged(m_warning2Enabled, value))
        emit warning2EnabledChanged(value);
}

void AuxiliarySetting::setErrorEnabled(bool value)
{
    if (storeIfChanged(m_errorEnabled, value))
        emit errorEnabledChanged(value);
}

void AuxiliarySetting::setMutingEnabled(bool value)
{
    if (storeIfChanged(m_mutingEnabled, value))
        emit mutingEnabledChanged(value);
}

void AuxiliarySetting::setDualProtectionEnabled(bool value)
{
    if (storeIfChanged(m_dualProtectionEnabled, value))
        emit dualProtectionEnabledChanged(value);
}

void AuxiliarySetting::setDualProtectionVisible(bool dualProtectionVisible)
{
    if (storeIfChanged(m_dualProtectionVisible, dualProtectionVisible))
        emit dualProtectionVisibleChanged(dualProtectionVisible);
}

// QObject has no usable assignment of its own, so the values are copied one by one. A field added
// to the class must be added here too, or it would silently keep its old value.
AuxiliarySetting &AuxiliarySetting::operator=(const AuxiliarySetting &other)
{
    if (this == &other)
        return *this;
    m_warning1Enabled = other.m_warning1Enabled;
    m_warning2Enabled = other.m_warning2Enabled;
    m_errorEnabled = other.m_errorEnabled;
    m_mutingEnabled = other.m_mutingEnabled;
    m_dualProtectionEnabled = other.m_dualProtectionEnabled;
    m_dualProtectionVisible = other.m_dualProtectionVisible;
    return *this;
}
