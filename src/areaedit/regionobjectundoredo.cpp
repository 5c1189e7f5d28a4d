/*
 * Connects one region to the history in UndoRedoSupport: each regionChanged calls saveUndoState,
 * and states are read from and written to the region as its content text.
 */
#include "regionobjectundoredo.h"

#include "areas/regionobject.h"

RegionObjectUndoRedo::RegionObjectUndoRedo(QObject *parent) : QObject(parent)
{ }

void RegionObjectUndoRedo::setRegion(RegionObject *region)
{
    if (region == m_region)
        return;
    // Otherwise changes of the former region would still be saved here.
    if (m_region)
        disconnect(m_region, nullptr, this, nullptr);
    m_region = region;
    if (m_region)
        connect(m_region, &AbstractRegionObject::regionChanged, this, [this] { saveUndoState(); });
}

void RegionObjectUndoRedo::snapshot(QString &state)
{
    state = m_region ? m_region->content() : QString();
}

void RegionObjectUndoRedo::restore(const QString &state)
{
    if (m_region)
        m_region->setContent(state, QStringList());
}

bool RegionObjectUndoRedo::isUndoRedoAllowed() const
{
    return !m_region.isNull();
}
