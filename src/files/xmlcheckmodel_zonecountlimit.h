#ifndef XMLCHECKMODEL_ZONECOUNTLIMIT_H
#define XMLCHECKMODEL_ZONECOUNTLIMIT_H

#include "abstractxmlcheckmodel.h"

// The zones the table would hold after the import: a row the file leaves out, or an area without
// protection zone, keeps one protection zone; muting doubles the protection zones.
class XmlCheckModel_ZoneCountLimit : public AbstractXmlCheckModel
{
    Q_OBJECT
public:
    static constexpr int Limit = 176;

    void check(AreaTableModel *table, const XmlAreaDetails &details) override;
};

#endif // XMLCHECKMODEL_ZONECOUNTLIMIT_H
