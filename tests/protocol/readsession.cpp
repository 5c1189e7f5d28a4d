#include "readsession.h"

#include "catalogue/pluginsmanager.h"

#include <QSignalSpy>

namespace {
constexpr double MaxRange = 20000.0; // mm
}

ReadSession::ReadSession(const SensorPair &pair, SimLink::Kind kind, const SimFixture &fixture)
    : ReadSession(pair, kind, new FirstVnProtocol(pair.version, pair.model), fixture)
{ }

ReadSession::ReadSession(const SensorPair &pair, SimLink::Kind kind, SafetyProtocol_t05 *protocol,
                         const SimFixture &fixture)
    : m_session(pair, kind, protocol, fixture)
{
    PluginsManager::instance()->setModelAndVersion(pair.model, pair.version);
    // Laid out as the sensor object lays out the table of a sensor of the pair.
    m_table.setMaxRange(MaxRange);
    m_table.setVersionType(pair.version, pair.model);
    m_table.setRegionCount(3);
    m_table.updateAreaTypes(true);
    anyProtocol().setAreaModel(&m_table);
    m_machine.setProtocol(&anyProtocol());
    // No test waits for the catalogue's pauses unless it asks for them.
    m_machine.setReadIntervalWaitTime(0);
    m_machine.setReCalculationConfigurationId(false);
}

bool ReadSession::read(int timeoutMs)
{
    QSignalSpy finished(&m_machine, &QStateMachine::finished);
    m_machine.setAreas(anyProtocol().allAreas(2));
    m_machine.start();
    return finished.wait(timeoutMs);
}
