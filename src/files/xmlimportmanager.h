#ifndef XMLIMPORTMANAGER_H
#define XMLIMPORTMANAGER_H

#include "xmlareadetails.h"

#include <QObject>

class AbstractXmlImportSensorModel;
class AreaTableModel;

// Replaces the local areas of a table by those of a checked XML area file, with the import
// models of the table's model and firmware generation, and keeps the bits of what it corrected.
class XmlImportManager : public QObject
{
    Q_OBJECT
public:
    int unsupportedFlags() const { return m_unsupportedFlags; }

    void import(AreaTableModel *table, const XmlAreaDetails &details);
    // The import models of a pair, a new object owned by the caller; null for an unknown model.
    static AbstractXmlImportSensorModel *getImportModel(int model, int version);

private:
    int m_unsupportedFlags = 0;
};

#endif // XMLIMPORTMANAGER_H
