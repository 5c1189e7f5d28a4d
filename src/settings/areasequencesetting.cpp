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
        if (record.destination().isEmpty())
            return false;
    }
    return true;
}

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

void AreaSequenceSetting::setAreaCount(int count)
{
    m_areaCount = count;
    rebuildDestinations();
}

void AreaSequenceSetting::rebuildDestinations()
{
    QVector<AreaSequenceDestination> records;
    records.reserve(qMax(m_areaCount, 0));
    for (int area = 0; area < m_areaCount; ++area)
        records.append(AreaSequenceDestination(nullptr, area));
    setDestination(records);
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
