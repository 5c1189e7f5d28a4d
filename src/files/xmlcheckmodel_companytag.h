#ifndef XMLCHECKMODEL_COMPANYTAG_H
#define XMLCHECKMODEL_COMPANYTAG_H

#include "abstractxmlcheckmodel.h"

// A document whose "Varolan" element was not closed normally is no area file of ours.
class XmlCheckModel_CompanyTag : public AbstractXmlCheckModel
{
    Q_OBJECT
public:
    void check(AreaTableModel *table, const XmlAreaDetails &details) override;
};

#endif // XMLCHECKMODEL_COMPANYTAG_H
