#ifndef XMLCHECKMODEL_MUTING_H
#define XMLCHECKMODEL_MUTING_H

#include "abstractxmlcheckmodel.h"

// Muting zones in the file need muting enabled on the table.
class XmlCheckModel_Muting : public AbstractXmlCheckModel
{
    Q_OBJECT
public:
    void check(AreaTableModel *table, const XmlAreaDetails &details) override;
};

#endif // XMLCHECKMODEL_MUTING_H
