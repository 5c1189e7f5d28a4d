#ifndef XMLCHECKMANAGER_H
#define XMLCHECKMANAGER_H

#include "xmlareadetails.h"

#include <QObject>

class AbstractXmlCheckSensorModel;
class AreaTableModel;

// Judges what an XML area file holds against the table it is to replace, with the checks of
// the table's model. Changes nothing.
class XmlCheckManager : public QObject
{
    Q_OBJECT
public:
    int errors() const { return m_errors; }
    int warnings() const { return m_warnings; }

    void check(AreaTableModel *table, const XmlAreaDetails &details);
    // The checks of a model code, a new object owned by the caller; null for an unknown code.
    static AbstractXmlCheckSensorModel *createXmlCheckSensorModel(int model);

private:
    int m_errors = 0;
    int m_warnings = 0;
};

#endif // XMLCHECKMANAGER_H
