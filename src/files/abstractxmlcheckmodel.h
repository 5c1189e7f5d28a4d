#ifndef ABSTRACTXMLCHECKMODEL_H
#define ABSTRACTXMLCHECKMODEL_H

#include "xmlareadetails.h"

#include <QObject>

class AreaTableModel;

// One condition an XML area file must meet before it replaces the areas of a table. A check
// only ever adds to its error and warning bits.
class AbstractXmlCheckModel : public QObject
{
    Q_OBJECT
public:
    // Error bits, as the area page words them.
    enum Error {
        AreaCountError = 1,
        AreaConfigurationError = 2,
        FormatError = 4,
        ZoneCountError = 8
    };
    // Warning bits: each asks the user before the import goes on.
    enum Warning { MissingStepsWarning = 1 };

    int error() const { return m_error; }
    int warning() const { return m_warning; }

    virtual void check(AreaTableModel *table, const XmlAreaDetails &details) = 0;

protected:
    int m_error = 0;
    int m_warning = 0;
};

#endif // ABSTRACTXMLCHECKMODEL_H
