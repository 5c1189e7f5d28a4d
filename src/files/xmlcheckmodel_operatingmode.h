#ifndef XMLCHECKMODEL_OPERATINGMODE_H
#define XMLCHECKMODEL_OPERATINGMODE_H

#include "abstractxmlcheckmodel.h"

// VN-family areas hold 2 protection zones without warnings (dual protection) or 1 protection zone
// with warnings; the file must fit the table's layout. A table without row 1 has no layout to fit.
class XmlCheckModel_OperatingMode : public AbstractXmlCheckModel
{
    Q_OBJECT
public:
    void check(AreaTableModel *table, const XmlAreaDetails &details) override;
};

#endif // XMLCHECKMODEL_OPERATINGMODE_H
