/*
 * Reads an area file in two passes: a stream reader checks its form and depth, then the SAX parser
 * drives a handler object. In the handler, values move outwards: text fills the open zone or area,
 * the end of Region lists the zone, the end of Regions puts the list into the area, the end of
 * Area stores the area and the end of Areas copies all stored ones to m_details. Two flags tell
 * whether the open area and zone were recognised; values read without them are dropped. Gaps in
 * the zone numbers are filled last, at the document's end.
 */
#include "xmlhandler_createxmldetails.h"

#include <algorithm>
#include <QBuffer>
#include <QXmlSimpleReader>
#include <QXmlStreamReader>

QT_WARNING_DISABLE_DEPRECATED

namespace {
// Leaves *value untouched when the text is no decimal number or does not fit an int, so a field
// read from bad text keeps what it had.
bool parseInt(const QStringRef &text, int *value)
{
    bool ok = false;
    const int parsed = text.toInt(&ok, 10);
    if (ok)
        *value = parsed;
    return ok;
}

// Looks the text over before the document parser reads it, which descends one call per element
// level and per bracket of a document type's declarations: thousands of either run the stack
// out. The stream reader keeps its open elements in a list rather than on the call stack, and
// the look stops at the first element beyond the bound. Area files declare no document type,
// and a text the stream reader cannot read whole is none the parser is given.
XmlHandler_CreateXmlDetails::ReadResult xmlTextLookedOver(const QByteArray &text, int bound)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The document element counts as level 1, so with a bound of 64 the 64th level passes
            // and the 65th is refused.
            if (++depth > bound)
                return XmlHandler_CreateXmlDetails::ReadResult::NestedTooDeep;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            return XmlHandler_CreateXmlDetails::ReadResult::DeclaresDocumentType;
        default:
            break;
        }
    }
    // atEnd() also becomes true after an error, so leaving the loop does not yet mean that the
    // text was read whole.
    return reader.hasError() ? XmlHandler_CreateXmlDetails::ReadResult::NotWellFormed
                             : XmlHandler_CreateXmlDetails::ReadResult::Read;
}

bool parseInt(const QString &text, int *value)
{
    return parseInt(QStringRef(&text), value);
}

// Appends every item of a comma-separated list that reads as a number.
void appendNumbers(const QString &text, QList<int> &list)
{
    // An item that is empty or no number leaves no placeholder, so the later ones move up: "5,x,7"
    // appends 5 and 7.
    const QVector<QStringRef> items = text.splitRef(QLatin1Char(','), Qt::SkipEmptyParts);
    list.reserve(list.size() + items.size());
    for (const QStringRef &item : items) {
        int value = 0;
        if (parseInt(item, &value))
            list.append(value);
    }
}
} // namespace

XmlHandler_CreateXmlDetails::XmlHandler_CreateXmlDetails() = default;

XmlHandler_CreateXmlDetails::ReadResult XmlHandler_CreateXmlDetails::read(QIODevice *device,
                                                                          XmlAreaDetails *details)
{
    // The callers bound what they hand over to an area file's size.
    QByteArray text = device->readAll();
    // Each refusal returns before *details is written, so the caller's object is then unchanged.
    const ReadResult lookedOver = xmlTextLookedOver(text, MaximumDepth);
    if (lookedOver != ReadResult::Read)
        return lookedOver;
    // The device is at its end by now, so the parser gets the same bytes from a buffer. QBuffer
    // works on the array through its pointer, so text must outlive it.
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    XmlHandler_CreateXmlDetails handler;
    QXmlInputSource source(&buffer);
    QXmlSimpleReader reader;
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    // A nesting fault found by the handler does not make parse() fail, so Read alone does not
    // promise a complete file; complete is set to 1 only when the document element ends properly.
    if (!reader.parse(&source))
        return ReadResult::NotWellFormed;
    *details = handler.details();
    return ReadResult::Read;
}

void XmlHandler_CreateXmlDetails::elementStarted(const QString &, const QString &,
                                                 const QString &qName,
                                                 const QXmlAttributes &attributes)
{
    // A second Areas element starts from nothing, and its end replaces the areas of the first.
    if (qName == QLatin1String("Areas")) {
        m_collectedAreas.clear();
        resetArea();
        resetZone();
        m_finishedZones.clear();
    } else if (qName == QLatin1String("Area")) {
        startArea(attributes);
    } else if (qName == QLatin1String("Regions")) {
        resetZone();
        m_finishedZones.clear();
    } else if (qName == QLatin1String("Region")) {
        startZone(attributes);
    }
}

void XmlHandler_CreateXmlDetails::startArea(const QXmlAttributes &attributes)
{
    resetArea();
    resetZone();
    m_finishedZones.clear();
    QString type;
    attributeValue(attributes, QStringLiteral("Type"), type);
    // The code stays negative for an unknown type and for a NormalArea whose Id is missing or no
    // number; m_areaValid then stays false and the contents are skipped. A ReferenceArea keeps id
    // 0, its Id attribute is not read.
    int code = -1;
    int id = 0;
    if (type == QLatin1String("ReferenceArea")) {
        code = XmlAreaDetail::ReferenceType;
    } else if (type == QLatin1String("NormalArea")) {
        QString idText;
        if (attributeValue(attributes, QStringLiteral("Id"), idText) && parseInt(idText, &id))
            code = XmlAreaDetail::NormalType;
    }
    if (code < 0)
        return;
    m_areaValid = true;
    // A repeated "Area" continues the one read before.
    m_area = m_collectedAreas.value(code).value(id);
    // On the first read the lookup gives a default area, so type and id must be set here; the end
    // of Area stores it under them.
    m_area.type = code;
    m_area.id = id;
}

void XmlHandler_CreateXmlDetails::startZone(const QXmlAttributes &attributes)
{
    // Resetting before any check keeps the delays and points of a refused Region from landing in
    // the zone read before it.
    resetZone();
    QString type;
    int kind = -1;
    int index = -1;
    if (!attributeValue(attributes, QStringLiteral("Type"), type)
        || !parseZoneType(type, &kind, &index))
        return;
    m_zone.type = kind;
    m_zone.index = index;
    m_zoneValid = true;
}

// Splits "Protection3" into the protection kind and index 3, while "Reference" takes no number and
// gives index 0. A bare "Protection" fails, since the empty rest is no number. The outputs are
// written only on success.
bool XmlHandler_CreateXmlDetails::parseZoneType(const QString &value, int *kind, int *index)
{
    if (value == QLatin1String("Reference")) {
        *kind = XmlZoneDetail::ReferenceKind;
        *index = 0;
        return true;
    }
    static const struct
    {
        const char *name;
        int kind;
    } numbered[] = { { "Protection", XmlZoneDetail::ProtectionKind },
                     { "Warning", XmlZoneDetail::WarningKind },
                     { "Muting", XmlZoneDetail::MutingKind } };
    for (const auto &entry : numbered) {
        const QLatin1String name(entry.name);
        if (!value.startsWith(name))
            continue;
        int number = 0;
        // An index beyond any sensor's zones is left out rather than numbered up to.
        if (!parseInt(value.midRef(name.size()), &number) || number > XmlZoneDetail::MaximumIndex)
            return false;
        *kind = entry.kind;
        *index = number;
        return true;
    }
    return false;
}

void XmlHandler_CreateXmlDetails::textRead(const QString &text)
{
    if (!m_areaValid)
        return;
    const QString element = currentElement();
    if (element == QLatin1String("AreaComment")) {
        m_area.comment = text;
    } else if (element == QLatin1String("ScanSkipCount")) {
        parseInt(text, &m_area.scanSkipCount);
    } else if (!m_zoneValid) {
        // The area's own fields are tested above this point; the ones below belong to a zone and
        // are dropped when no recognised Region is open.
        return;
    } else if (element == QLatin1String("OnDelay")) {
        parseInt(text, &m_zone.onDelay);
    } else if (element == QLatin1String("OffDelay")) {
        parseInt(text, &m_zone.offDelay);
    } else if (element == QLatin1String("MinDetectionWidth")) {
        parseInt(text, &m_zone.minDetectionWidth);
    } else if (element == QLatin1String("Points")) {
        // The numbers are appended, not assigned: two Points elements in one Region give one list,
        // in file order.
        appendNumbers(text, m_zone.points);
    } else if (element == QLatin1String("Vertices")) {
        appendNumbers(text, m_zone.vertices);
    }
}

void XmlHandler_CreateXmlDetails::elementEnded(const QString &, const QString &,
                                               const QString &qName)
{
    if (qName == QLatin1String("Varolan")) {
        m_details.complete = 1;
    } else if (qName == QLatin1String("Areas")) {
        m_details.areas = m_collectedAreas;
    } else if (qName == QLatin1String("Area")) {
        // This replaces a stored area of the same type and id. startArea() began with a copy of
        // that one, so values the repeated element did not touch are kept.
        if (m_areaValid)
            m_collectedAreas[m_area.type].insert(m_area.id, m_area);
        resetArea();
    } else if (qName == QLatin1String("Regions")) {
        // Zones reach the area only here, so a Region that stands outside a Regions element is
        // left out.
        for (const XmlZoneDetail &zone : qAsConst(m_finishedZones))
            m_area.addZone(zone);
        m_finishedZones.clear();
    } else if (qName == QLatin1String("Region")) {
        if (m_areaValid && m_zoneValid)
            m_finishedZones.append(m_zone);
        resetZone();
    }
}

void XmlHandler_CreateXmlDetails::documentFinished()
{
    // The end of Areas has filled m_details.areas before this runs. The reference kind is left
    // out, as its only index is 0 and the filling starts at 1.
    createDetails(XmlZoneDetail::ProtectionKind);
    createDetails(XmlZoneDetail::WarningKind);
    createDetails(XmlZoneDetail::MutingKind);
}

// Changes m_details in place, so details() hands out the completed numbering. An area with zones 1
// and 4 of the kind gets default zones 2 and 3; an area with none of the kind gets none.
void XmlHandler_CreateXmlDetails::createDetails(int kind)
{
    for (auto &byId : m_details.areas) {
        for (XmlAreaDetail &area : byId) {
            auto zones = area.zones.find(kind);
            if (zones == area.zones.end() || zones->isEmpty())
                continue;
            const QList<int> indexes = zones->keys();
            // max_element() returns the end iterator for an empty list, which must not be
            // dereferenced; the isEmpty() test above rules that out. parseZoneType() refuses
            // numbers above MaximumIndex, which bounds the loop below.
            const int largest = *std::max_element(indexes.begin(), indexes.end());
            for (int index = 1; index <= largest; ++index) {
                if (zones->contains(index))
                    continue;
                XmlZoneDetail filler;
                filler.index = index;
                zones->insert(index, filler);
            }
        }
    }
}

void XmlHandler_CreateXmlDetails::resetArea()
{
    m_area = XmlAreaDetail();
    m_areaValid = false;
}

void XmlHandler_CreateXmlDetails::resetZone()
{
    m_zone = XmlZoneDetail();
    m_zoneValid = false;
}
