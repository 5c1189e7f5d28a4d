#include "monitor/monitorconfigurationwatch.h"

#include "link/kconnection.h"
#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"

MonitorConfigurationWatch::MonitorConfigurationWatch(QObject *parent) : QObject(parent)
{ }

void MonitorConfigurationWatch::watch(SafetySensor *sensor)
{
    if (m_sensor)
        disconnect(m_sensor, nullptr, this, nullptr);
    m_sensor = sensor;
    m_readExpected = false;
    m_current = false;
    if (!sensor)
        return;
    using W = MonitorConfigurationWatch;
    using S = SafetySensor;
    connect(sensor, &S::readingStarted, this, &W::readStarted);
    // Emitted only by a read that succeeded, after its areas.
    connect(sensor, &S::sensorSettingsReady, this, &W::readSucceeded);
    connect(sensor, &S::readingFailed, this, &W::forget);
    connect(sensor, &S::modeChanged, this, [this](KSensor::ActionMode mode) {
        if (mode != KSensor::NormalMode)
            forget();
    });
    // Another link may lead to another sensor, or to this one changed meanwhile.
    for (void (S::*linkChange)() : { &S::connected, &S::disconnected, &S::connectionFailed })
        connect(sensor, linkChange, this, &W::forget);
    // Whatever changes the sensor's settings, whichever page asked for it.
    for (void (S::*change)() : { &S::writingStarted, &S::flashWriteStarted, &S::defaultSettingDone,
                                 &S::passwordChangeCompleted, &S::configurationWriteDone,
                                 &S::rebootCommandDone, &S::settingModeReady })
        connect(sensor, change, this, &W::forget);
    connect(sensor, &S::correctionDataWriteDone, this, &W::forget);
}

void MonitorConfigurationWatch::expectRead()
{
    m_current = false;
    m_readExpected = true;
}

void MonitorConfigurationWatch::readAbandoned()
{
    m_readExpected = false;
}

void MonitorConfigurationWatch::forget()
{
    m_readExpected = false;
    m_current = false;
}

void MonitorConfigurationWatch::readStarted()
{
    // A read of another page rewrites the areas too, and may end in setting mode.
    if (!m_readExpected)
        forget();
}

void MonitorConfigurationWatch::readSucceeded()
{
    if (!m_readExpected)
        return;
    m_readExpected = false;
    m_current = true;
}
