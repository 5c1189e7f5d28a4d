#ifndef XMLCHECKMODEL_STEPSCOUNT_H
#define XMLCHECKMODEL_STEPSCOUNT_H

#include "abstractxmlcheckmodel.h"

// A zone with ranges over fewer steps than the full field: its missing steps would read 0 mm.
class XmlCheckModel_StepsCount : public AbstractXmlCheckModel
{
    Q_OBJECT
public:
    static constexpr int FullSteps = 1081;

    void check(AreaTableModel *table, const XmlAreaDetails &details) override;
};

#endif // XMLCHECKMODEL_STEPSCOUNT_H
