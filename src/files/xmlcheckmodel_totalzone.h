#ifndef XMLCHECKMODEL_TOTALZONE_H
#define XMLCHECKMODEL_TOTALZONE_H

#include "abstractxmlcheckmodel.h"

// All protection and warning zones of the file against the sensor's total, halved with muting.
class XmlCheckModel_TotalZone : public AbstractXmlCheckModel
{
    Q_OBJECT
public:
    static constexpr int Limit = 176;
    static constexpr int MutingLimit = 88;

    void check(AreaTableModel *table, const XmlAreaDetails &details) override;
};

#endif // XMLCHECKMODEL_TOTALZONE_H
