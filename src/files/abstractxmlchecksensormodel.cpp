/*
 * Runs the common checks in the order they are appended and merges each one's result bits into the
 * totals. Since an error ends the run, that order decides which error is reported.
 */
#include "abstractxmlchecksensormodel.h"

#include "xmlcheckmodel_areacount.h"
#include "xmlcheckmodel_companytag.h"
#include "xmlcheckmodel_muting.h"
#include "xmlcheckmodel_reference.h"
#include "xmlcheckmodel_stepscount.h"

AbstractXmlCheckSensorModel::AbstractXmlCheckSensorModel()
{
    append(new XmlCheckModel_CompanyTag);
    append(new XmlCheckModel_AreaCount);
    append(new XmlCheckModel_Reference);
    append(new XmlCheckModel_Muting);
    append(new XmlCheckModel_StepsCount);
}

AbstractXmlCheckSensorModel::~AbstractXmlCheckSensorModel()
{
    qDeleteAll(m_checks);
}

void AbstractXmlCheckSensorModel::check(AreaTableModel *table, const XmlAreaDetails &details)
{
    for (AbstractXmlCheckModel *check : qAsConst(m_checks)) {
        check->check(table, details);
        // Merged before the test below, so a failing check's own warnings are kept too.
        m_errors |= check->error();
        m_warnings |= check->warning();
        if (m_errors != 0)
            return;
    }
}
