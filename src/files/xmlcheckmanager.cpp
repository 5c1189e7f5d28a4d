/*
 * Picks the checks by the table's model code, runs them once and merges their flags. A null table
 * or unknown model adds none.
 */
#include "xmlcheckmanager.h"

#include "areas/areatablemodel.h"
#include "xmlchecksensormodel_rtv.h"
#include "xmlchecksensormodel_vn.h"

#include <QScopedPointer>

void XmlCheckManager::check(AreaTableModel *table, const XmlAreaDetails &details)
{
    if (!table)
        return;
    QScopedPointer<AbstractXmlCheckSensorModel> checks(
        createXmlCheckSensorModel(table->profile().model()));
    if (!checks)
        return;
    checks->check(table, details);
    // Flags accumulate over calls and are not cleared here, so a separate verdict needs a new
    // manager.
    m_errors |= checks->errors();
    m_warnings |= checks->warnings();
}

AbstractXmlCheckSensorModel *XmlCheckManager::createXmlCheckSensorModel(int model)
{
    switch (model) {
    case SensorTypeInformation::VN:
    case SensorTypeInformation::VNQ:
        return new XmlCheckSensorModel_VN;
    case SensorTypeInformation::RTV:
    case SensorTypeInformation::RTVQ:
        return new XmlCheckSensorModel_RTV;
    default:
        return nullptr;
    }
}
