#ifndef XMLCHECKMODEL_AREACOUNT_H
#define XMLCHECKMODEL_AREACOUNT_H

#include "abstractxmlcheckmodel.h"

// Every area number of the file must be a row of the table.
class XmlCheckModel_AreaCount : public AbstractXmlCheckModel
{
    Q_OBJECT
public:
    void check(AreaTableModel *table, const XmlAreaDetails &details) override;
};

#endif // XMLCHECKMODEL_AREACOUNT_H
