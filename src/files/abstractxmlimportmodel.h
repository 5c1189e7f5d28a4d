#ifndef ABSTRACTXMLIMPORTMODEL_H
#define ABSTRACTXMLIMPORTMODEL_H

#include "xmlareadetail.h"

#include <QObject>
#include <QSharedPointer>

class AreaObject;
class RegionObject;

// Applies one kind of value of an XML area file to an area or a zone, correcting what the
// zone cannot take; each kind of correction is one bit.
class AbstractXmlImportModel : public QObject
{
    Q_OBJECT
public:
    // Correction bits, as the area page words them.
    enum Correction {
        ScanSkipDisabled = 1,
        DelayCorrected = 2,
        CommentFiltered = 4,
        ScanSkipCorrected = 8,
        MinDetectionWidthCorrected = 16
    };

    int flags() const { return m_flags; }

    virtual void importRegion(const XmlZoneDetail &zone, RegionObject *region);
    virtual void importArea(const XmlAreaDetail &detail, const QSharedPointer<AreaObject> &area);

protected:
    int m_flags = 0;
};

#endif // ABSTRACTXMLIMPORTMODEL_H
