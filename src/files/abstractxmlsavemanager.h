#ifndef ABSTRACTXMLSAVEMANAGER_H
#define ABSTRACTXMLSAVEMANAGER_H

#include "areas/regionpoint.h"
#include "areas/regiontype.h"

#include <QSharedPointer>
#include <QVector>

class AreaObject;
class QIODevice;
class QXmlStreamWriter;
class RegionObject;

// Writes the "Areas" element of an XML area file. The document frame around it is the
// caller's; what differs per model is which parameters a zone carries and how its steps are
// written.
class AbstractXmlSaveManager
{
public:
    virtual ~AbstractXmlSaveManager();

    // The whole document on an open device: the declaration, "Varolan" and the areas in it.
    // False when the device refused a write.
    bool writeDocument(QIODevice *device, const QVector<QSharedPointer<AreaObject>> &areas) const;

    virtual void write(const QVector<QSharedPointer<AreaObject>> &areas,
                       QXmlStreamWriter &writer) const;

protected:
    enum Parameter { NoParameters = 0, Delays = 1, MinDetectionWidth = 2 };

    // The parameter elements a zone of that type carries on this model.
    virtual int parameters(RegionType::RegionTypeEnum type) const = 0;
    // The steps written for a zone: as stored unless the model says otherwise.
    virtual RegionSteps writtenSteps(const RegionObject &region) const;

private:
    void writeArea(const AreaObject &area, QXmlStreamWriter &writer) const;
    void writeRegion(const RegionObject &region, RegionType::RegionTypeEnum type,
                     QXmlStreamWriter &writer) const;
};

#endif // ABSTRACTXMLSAVEMANAGER_H
