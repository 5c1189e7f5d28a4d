#ifndef ABSTRACTXMLCHECKSENSORMODEL_H
#define ABSTRACTXMLCHECKSENSORMODEL_H

#include "xmlareadetails.h"

#include <QList>
#include <QObject>

class AbstractXmlCheckModel;
class AreaTableModel;

// The checks of one model family, run in order up to the first that finds an error: at most
// one failing condition is reported per import.
class AbstractXmlCheckSensorModel : public QObject
{
    Q_OBJECT
public:
    AbstractXmlCheckSensorModel();
    ~AbstractXmlCheckSensorModel() override;

    int errors() const { return m_errors; }
    int warnings() const { return m_warnings; }

    void check(AreaTableModel *table, const XmlAreaDetails &details);

protected:
    // Takes ownership.
    void append(AbstractXmlCheckModel *check) { m_checks.append(check); }

private:
    QList<AbstractXmlCheckModel *> m_checks;
    int m_errors = 0;
    int m_warnings = 0;
};

#endif // ABSTRACTXMLCHECKSENSORMODEL_H
