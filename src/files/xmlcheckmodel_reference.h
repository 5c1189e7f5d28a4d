#ifndef XMLCHECKMODEL_REFERENCE_H
#define XMLCHECKMODEL_REFERENCE_H

#include "abstractxmlcheckmodel.h"

// A reference zone in the file needs the table's reference zone to take it.
class XmlCheckModel_Reference : public AbstractXmlCheckModel
{
    Q_OBJECT
public:
    void check(AreaTableModel *table, const XmlAreaDetails &details) override;
};

#endif // XMLCHECKMODEL_REFERENCE_H
