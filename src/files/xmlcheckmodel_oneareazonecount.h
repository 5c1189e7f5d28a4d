#ifndef XMLCHECKMODEL_ONEAREAZONECOUNT_H
#define XMLCHECKMODEL_ONEAREAZONECOUNT_H

#include "abstractxmlcheckmodel.h"

// No area holds more than 5 protection and warning zones together.
class XmlCheckModel_OneAreaZoneCount : public AbstractXmlCheckModel
{
    Q_OBJECT
public:
    static constexpr int Limit = 5;

    void check(AreaTableModel *table, const XmlAreaDetails &details) override;
};

#endif // XMLCHECKMODEL_ONEAREAZONECOUNT_H
