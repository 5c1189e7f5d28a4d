#ifndef XMLHANDLER_CREATEXMLDETAILS_H
#define XMLHANDLER_CREATEXMLDETAILS_H

#include "xmlareadetails.h"
#include "xmlhandler.h"

#include <QList>

class QIODevice;

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// Collects the areas and zones of an XML area file into XmlAreaDetails, leaving out what it
// does not recognise, and completes the zone numbering of every area at the document's end.
class XmlHandler_CreateXmlDetails : public XmlHandler
{
public:
    XmlHandler_CreateXmlDetails();

    XmlAreaDetails details() const { return m_details; }

    enum class ReadResult { Read, NotWellFormed, NestedTooDeep, DeclaresDocumentType };
    // An area file nests six levels (document, Areas, Area, Regions, Region, its values); the
    // parser descends one call per level, so a document nested deeper than this is refused
    // before the parser sees it: thousands of levels would run the stack out.
    static constexpr int MaximumDepth = 64;

    // Parses the device with a handler of this class. Refused before the parser sees them: a
    // document nested deeper than MaximumDepth, one that declares a document type (whose
    // declarations the parser descends into as into elements; area files declare none), one
    // that is no well-formed XML. Reads the device to its end.
    static ReadResult read(QIODevice *device, XmlAreaDetails *details);

protected:
    void elementStarted(const QString &namespaceURI, const QString &localName, const QString &qName,
                        const QXmlAttributes &attributes) override;
    void elementEnded(const QString &namespaceURI, const QString &localName,
                      const QString &qName) override;
    void textRead(const QString &text) override;
    void documentFinished() override;
    // Adds a default zone for every missing index from 1 to the largest of the kind, per area.
    virtual void createDetails(int kind);

private:
    void startArea(const QXmlAttributes &attributes);
    void startZone(const QXmlAttributes &attributes);
    void resetArea();
    void resetZone();
    // Kind and index of a "Region" "Type" value; false for any value not of the format.
    static bool parseZoneType(const QString &value, int *kind, int *index);

    XmlAreaDetails m_details;
    QHash<int, QHash<int, XmlAreaDetail>> m_collectedAreas;
    XmlAreaDetail m_area;
    bool m_areaValid = false;
    QList<XmlZoneDetail> m_finishedZones;
    XmlZoneDetail m_zone;
    bool m_zoneValid = false;
};
QT_WARNING_POP

#endif // XMLHANDLER_CREATEXMLDETAILS_H
