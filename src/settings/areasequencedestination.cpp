/*
 * Stores one source area's record: its id, the list of areas that may follow it and the
 * all-assigned flag. Copying, assigning and comparing work on just these three values. Each setter
 * emits its signal only when storeIfChanged reports a change, while assignment writes the fields
 * directly and stays silent.
 */
#include "areasequencedestination.h"

#include "settingsmetatypes.h"
#include "storeifchanged.h"

AreaSequenceDestination::AreaSequenceDestination(QObject *parent, int areaId,
                                                 const QVector<int> &destination, bool allAssigned)
    : QObject(parent), m_areaId(areaId), m_destination(destination), m_allAssigned(allAssigned)
{
    registerSettingsMetaTypes();
}

// QObject cannot be copied, so the copy starts with no parent, name or connections. This is what
// lets records be held by value in a QVector.
AreaSequenceDestination::AreaSequenceDestination(const AreaSequenceDestination &other)
    : QObject(nullptr),
      m_areaId(other.m_areaId),
      m_destination(other.m_destination),
      m_allAssigned(other.m_allAssigned)
{ }

AreaSequenceDestination &AreaSequenceDestination::operator=(const AreaSequenceDestination &other)
{
    m_areaId = other.m_areaId;
    m_destination = other.m_destination;
    m_allAssigned = other.m_allAssigned;
    return *this;
}

bool AreaSequenceDestination::operator==(const AreaSequenceDestination &other) const
{
    return m_areaId == other.m_areaId && m_destination == other.m_destination
        && m_allAssigned == other.m_allAssigned;
}

void AreaSequenceDestination::setDestination(QVector<int> destination)
{
    if (storeIfChanged(m_destination, destination))
        emit destinationChanged(m_destination);
}

void AreaSequenceDestination::setAllAssigned(bool assigned)
{
    if (storeIfChanged(m_allAssigned, assigned))
        emit allAssignedChanged(assigned);
}

void AreaSequenceDestination::setAreaId(int areaId)
{
    if (storeIfChanged(m_areaId, areaId))
        emit areaIdChanged(areaId);
}
