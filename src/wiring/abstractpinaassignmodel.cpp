/*
 * Stores the configuration; update sends it through the virtual setSensorSettings again, so a
 * concrete model's override rebuilds its table.
 */
#include "abstractpinaassignmodel.h"

#include "settings/safetysensorsettings.h"

AbstractPinAassignModel::AbstractPinAassignModel(QObject *parent) : QObject(parent)
{ }

void AbstractPinAassignModel::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

void AbstractPinAassignModel::update()
{
    setSensorSettings(m_settings.data());
}
