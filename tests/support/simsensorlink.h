#ifndef SIMSENSORLINK_H
#define SIMSENSORLINK_H

// Header only: test executables that include it link varolan_protocol and zebsim_lib.

#include "simlink.h"

#include "link/sharpprotocol.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"

#include <QScopedPointer>

// The application's sensor object linked to a simulated sensor and set up as the main window
// leaves it after identification: its (version index, model) chosen, the other protocols
// detached, reply time-outs shortened.
class SimSensorLink
{
public:
    SimSensorLink(SimLink::Kind kind, const SimFixture &fixture, int version,
                  SensorTypeInformation::SensorModel model)
        : m_link(kind, fixture), m_sensor(new SafetySensor), m_version(version), m_model(model)
    {
        for (SafetyProtocol *protocol : m_sensor->protocols())
            protocol->setReplyTimeout(2000);
        m_sensor->sharpProtocol()->setReplyTimeout(2000);
    }
    ~SimSensorLink() { m_sensor.reset(); }

    // False with the reason in failure().
    bool open()
    {
        if (!m_link.open())
            return false;
        m_sensor->setConnection(m_link.connection());
        m_sensor->clearProtocolQueues();
        m_sensor->setVersionType(m_version, m_model);
        m_sensor->unsetUnsupportConnection();
        return m_sensor->currentProtocol() != nullptr;
    }
    QString failure() const { return m_link.failure(); }

    SafetySensor *sensor() const { return m_sensor.data(); }
    SimSensor *sim() const { return m_link.sensor(); }
    SimLink &link() { return m_link; }

private:
    SimLink m_link;
    QScopedPointer<SafetySensor> m_sensor;
    int m_version;
    SensorTypeInformation::SensorModel m_model;
};

#endif // SIMSENSORLINK_H
