/*
 * Declares the auxiliary output switches as Qt properties, so that sheets can bind to them and
 * follow their change signals. The object is plain state: the getters return the stored flags and
 * each setter affects its own flag only. Code that calls init() or assigns another setting has to
 * read the values again itself, since neither emits a signal.
 */
#ifndef AUXILIARYSETTING_H
#define AUXILIARYSETTING_H

#include <QObject>

// Which auxiliary outputs are in use, and whether the second output pair serves a second
// protection zone instead of the warning zones.
class AuxiliarySetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool warning1Enabled READ warning1Enabled WRITE setWarning1Enabled NOTIFY
                   warning1EnabledChanged)
    Q_PROPERTY(bool warning2Enabled READ warning2Enabled WRITE setWarning2Enabled NOTIFY
                   warning2EnabledChanged)
    Q_PROPERTY(bool errorEnabled READ errorEnabled WRITE setErrorEnabled NOTIFY errorEnabledChanged)
    Q_PROPERTY(
        bool mutingEnabled READ mutingEnabled WRITE setMutingEnabled NOTIFY mutingEnabledChanged)
    Q_PROPERTY(bool dualProtectionEnabled READ dualProtectionEnabled WRITE setDualProtectionEnabled
                   NOTIFY dualProtectionEnabledChanged)
    Q_PROPERTY(bool dualProtectionVisible READ dualProtectionVisible WRITE setDualProtectionVisible
                   NOTIFY dualProtectionVisibleChanged)

public:
    // A default-made object equals one that has just been through init(): everything is off except
    // the visibility of dual protection.
    explicit AuxiliarySetting(QObject *parent = nullptr, bool warning1Enabled = false,
                              bool warning2Enabled = false, bool errorEnabled = false,
                              bool mutingEnabled = false, bool dualProtectionEnabled = false,
                              bool dualProtectionVisible = true);

    bool warning1Enabled() const { return m_warning1Enabled; }
    bool warning2Enabled() const { return m_warning2Enabled; }
    bool errorEnabled() const { return m_errorEnabled; }
    bool mutingEnabled() const { return m_mutingEnabled; }
    bool dualProtectionEnabled() const { return m_dualProtectionEnabled; }
    // Separate from dualProtectionEnabled(): hiding the option does not switch it off, so a reader
    // interested in the function itself must ask for the enabled flag.
    bool dualProtectionVisible() const { return m_dualProtectionVisible; }

    // Copies the values only: parent, name and connections stay; emits nothing.
    AuxiliarySetting &operator=(const AuxiliarySetting &other);

signals:
    // Each signal carries the new value and is emitted after the field has been stored, so a slot
    // that calls the getter sees the same value.
    void warning1EnabledChanged(bool warning1Enabled);
    void warning2EnabledChanged(bool warning2Enabled);
    void errorEnabledChanged(bool errorEnabled);
    void mutingEnabledChanged(bool mutingEnabled);
    void dualProtectionEnabledChanged(bool dualProtectionEnabled);
    void dualProtectionVisibleChanged(bool dualProtectionVisible);

public slots:
    void init();
    void setWarning1Enabled(bool value);
    void setWarning2Enabled(bool value);
    void setErrorEnabled(bool value);
    void setMutingEnabled(bool value);
    void setDualProtectionEnabled(bool value);
    void setDualProtectionVisible(bool dualProtectionVisible);

private:
    bool m_warning1Enabled;
    bool m_warning2Enabled;
    bool m_errorEnabled;
    bool m_mutingEnabled;
    bool m_dualProtectionEnabled;
    bool m_dualProtectionVisible;
};

#endif // AUXILIARYSETTING_H
