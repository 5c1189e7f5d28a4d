#ifndef ABSTRACTXMLIMPORTSENSORMODEL_H
#define ABSTRACTXMLIMPORTSENSORMODEL_H

#include "areas/regiontype.h"
#include "xmlareadetails.h"

#include <QList>
#include <QObject>

class AbstractXmlImportModel;
class AreaTableModel;

// Replaces the local areas of a table by those of an XML area file, through the import models
// of one model and firmware generation: one list for the reference zone, and one each for the
// protection, warning and muting zones. Every local area is emptied first, so an area the file
// does not hold ends empty.
class AbstractXmlImportSensorModel : public QObject
{
    Q_OBJECT
public:
    ~AbstractXmlImportSensorModel() override;

    int unsupportedFlags() const { return m_unsupportedFlags; }

    virtual void importAreas(AreaTableModel *table, const XmlAreaDetails &details);

protected:
    enum List { ReferenceList, ProtectionList, WarningList, MutingList, ListCount };

    virtual void setZoneLimits() = 0;
    virtual void createImportModels() = 0;
    virtual void clearImportModels();
    virtual void finishImport();

    // What a model's lists hold besides the zone steps, which every list ends with.
    struct ListLayout
    {
        int commentMode = 0;
        // Zones are added to an area as the file asks (the EtherCAT models).
        bool addZones = false;
        bool warningDelays = false;
        bool protectionWidth = false;
        bool warningWidth = false;
    };
    // Fills the four lists; the scan skip model (taken over) goes into the protection list.
    void createLists(const ListLayout &layout, AbstractXmlImportModel *scanSkip);
    // Whether the table's areas are laid out for dual protection (read from row 1).
    bool isDualProtection() const;

    AreaTableModel *m_table = nullptr;
    XmlAreaDetails m_details;
    int m_maxProtectionIndex = 0;
    int m_maxWarningIndex = 0;

private:
    void importReference();
    void importZones(List list, int kind, int maxIndex, RegionType::RegionTypeEnum type);

    QList<AbstractXmlImportModel *> m_lists[ListCount];
    int m_unsupportedFlags = 0;
};

#endif // ABSTRACTXMLIMPORTSENSORMODEL_H
