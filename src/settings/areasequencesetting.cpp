/*
 * Keeps one destination record per area, together with the enabled and visible flags. The
 * constructor, init() and setAreaCount() all go through rebuildDestinations(), which makes blank
 * records and hands them to setDestination(), the one place that announces new records. Assignment
 * bypasses the setters and so emits nothing.
 */
#include "areasequencesetting.h"

#include "settingsmetatypes.h"
#include "storeifchanged.h"

AreaSequenceSetting::AreaSequenceSetting(QObject *parent, bool enabled)
    : QObject(parent), m_enabled(enabled), m_visible(false), m_areaCount(DefaultAreaCount)
{
    registerSettingsMetaTypes();
    rebuildDestinations();
}

AreaSequenceSetting::AreaSequenceSetting(const AreaSequenceSetting &other)
    : QObject(nullptr),
      m_enabled(other.m_enabled),
      m_destination(other.m_destination),
      m_visible(other.m_visible),
      m_areaCount(other.m_areaCount)
{ }

bool AreaSequenceSetting::isAllDestinationsSet() const
{
    for (const AreaSequenceDestination &record : m_destination) {
        // A row "all assigned" may be followed by every area, with no list of its own.
        if (record.destination().isEmpty() && !record.allAssigned())
            return false;
    }
    return true;
}

// Leaves the visible flag as it is, and changes the enabled flag without a signal.
void AreaSequenceSetting::init()
{
    m_enabled = false;
    m_areaCount = DefaultAreaCount;
    rebuildDestinations();
}

void AreaSequenceSetting::setEnabled(bool enabled)
{
    if (storeIfChanged(m_enabled, enabled))
        emit enabledChanged(enabled);
}

void AreaSequenceSetting::setDestination(QVector<AreaSequenceDestination> destination)
{
    if (storeIfChanged(m_destination, destination))
        emit destinationChanged(m_destination);
}

void AreaSequenceSetting::setVisible(bool visible)
{
    if (storeIfChanged(m_visible, visible))
        emit visibleChanged(visible);
}

// The count is stored as given, even when negative; rebuildDestinations() then treats a negative
// count as 0 and leaves no records.
void AreaSequenceSetting::setAreaCount(int count)
{
    m_areaCount = count;
    rebuildDestinations();
}

void AreaSequenceSetting::rebuildDestinations()
{
    // Every settings object starts with a record per area; one that already holds exactly
    // these records (a freshly made one, reset) keeps them rather than making them again.
    const int count = qMax(m_areaCount, 0);
    if (holdsEmptyDestinations(count))
        return;
    // The records come default-constructed, all with area id 0, so the loop numbers them by
    // position: a count of 3 gives ids 0, 1 and 2.
    QVector<AreaSequenceDestination> records(count);
    for (int area = 0; area < count; ++area)
        records[area].setAreaId(area);
    setDestination(records);
}

// A record is blank only if its id equals its position, its list is empty and it is not marked all
// assigned. One edited record is enough to make rebuildDestinations() replace them all.
bool AreaSequenceSetting::holdsEmptyDestinations(int count) const
{
    if (m_destination.size() != count)
        return false;
    for (int area = 0; area < count; ++area) {
        const AreaSequenceDestination &record = m_destination.at(area);
        if (record.areaId() != area || !record.destination().isEmpty() || record.allAssigned())
            return false;
    }
    return true;
}

QString AreaSequenceSetting::sectionLabel()
{
    return tr("Area sequence settings");
}

QString AreaSequenceSetting::toAreasLabel()
{
    return tr("To areas");
}

QString AreaSequenceSetting::fromAreasLabel()
{
    return tr("From areas");
}

// Area indices start at 0 while the label counts from 1, so index 0 gives "From area1" in the
// untranslated text.
QString AreaSequenceSetting::fromAreaLabel(int index)
{
    return tr("From area%1").arg(index + 1);
}

AreaSequenceSetting &AreaSequenceSetting::operator=(const AreaSequenceSetting &other)
{
    if (this == &other)
        return *this;
    m_enabled = other.m_enabled;
    m_destination = other.m_destination;
    m_visible = other.m_visible;
    m_areaCount = other.m_areaCount;
    return *this;
}
