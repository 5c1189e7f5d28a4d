/*
 * A running counter supplies the region addresses: regionWritten advances it after a region is
 * handed over, and the preparation states restart it at 0.
 */
#include "areascommandmachine_rtv.h"

AreasCommandMachine_RTV::AreasCommandMachine_RTV(QObject *parent) : AreasCommandMachine(parent)
{ }

void AreasCommandMachine_RTV::enterPreparationState()
{
    m_running = 0;
    AreasCommandMachine::enterPreparationState();
}

AreasCommandMachine::ZoneAddress AreasCommandMachine_RTV::zoneAddress(RegionType::RegionTypeEnum,
                                                                      int, int) const
{
    return { m_running, 0, m_running };
}
