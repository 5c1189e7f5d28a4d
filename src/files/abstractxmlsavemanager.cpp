/*
 * Turns enabled areas and zones into nested XML elements through one stream writer that is handed
 * down the calls. Elements close in the reverse order of opening, so a method that starts an
 * element must also end it before it returns. A subclass steers the output through two hooks, one
 * choosing the parameter elements of a zone type and one supplying the steps, while the layout
 * stays here.
 */
#include "abstractxmlsavemanager.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"

#include <QXmlStreamWriter>

namespace {
// Names count zones from 1, so id 0 becomes Protection1 and id 1 Protection2. An empty name marks
// a type that has no place in the file; writeArea skips such zones.
QString zoneName(RegionType::RegionTypeEnum type, int id)
{
    switch (type) {
    case RegionType::ReferenceRegionType:
        return QStringLiteral("Reference");
    case RegionType::ProtectionRegionType:
        return QStringLiteral("Protection%1").arg(id + 1);
    case RegionType::WarningRegionType:
        return QStringLiteral("Warning%1").arg(id + 1);
    case RegionType::MutingRegionType:
        return QStringLiteral("Muting%1").arg(id + 1);
    default:
        return QString();
    }
}
} // namespace

AbstractXmlSaveManager::~AbstractXmlSaveManager() = default;

bool AbstractXmlSaveManager::writeDocument(QIODevice *device,
                                           const QVector<QSharedPointer<AreaObject>> &areas) const
{
    QXmlStreamWriter writer(device);
    writer.setAutoFormatting(true);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeStartElement(QStringLiteral("Varolan"));
    write(areas, writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    // The stream writer remembers a failed write, so one test at the end covers all the calls
    // above.
    return !writer.hasError();
}

void AbstractXmlSaveManager::write(const QVector<QSharedPointer<AreaObject>> &areas,
                                   QXmlStreamWriter &writer) const
{
    writer.writeStartElement(QStringLiteral("Areas"));
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (area && area->isEnabled())
            writeArea(*area, writer);
    }
    writer.writeEndElement();
}

RegionSteps AbstractXmlSaveManager::writtenSteps(const RegionObject &region) const
{
    return region.steps();
}

void AbstractXmlSaveManager::writeArea(const AreaObject &area, QXmlStreamWriter &writer) const
{
    writer.writeStartElement(QStringLiteral("Area"));
    // The reference area is told by its type alone and carries no number, comment or scan skip.
    if (area.isReferenceArea()) {
        writer.writeAttribute(QStringLiteral("Type"), QStringLiteral("ReferenceArea"));
    } else {
        writer.writeAttribute(QStringLiteral("Type"), QStringLiteral("NormalArea"));
        writer.writeAttribute(QStringLiteral("Id"), QString::number(area.id()));
        writer.writeTextElement(QStringLiteral("AreaComment"), area.comment());
        writer.writeTextElement(QStringLiteral("ScanSkipCount"),
                                QString::number(area.scanSkipCount()));
    }
    writer.writeStartElement(QStringLiteral("Regions"));
    const int count = area.regionCount();
    for (int index = 0; index < count; ++index) {
        const auto *region = qobject_cast<const RegionObject *>(area.regionAt(index));
        if (!region || !region->isEnabled() || !region->regionType())
            continue;
        const RegionType::RegionTypeEnum type = region->regionType()->type();
        // Only emptiness matters here, so any id would do; the name with the real id is made in
        // writeRegion.
        if (!zoneName(type, 0).isEmpty())
            writeRegion(*region, type, writer);
    }
    writer.writeEndElement();
    writer.writeEndElement();
}

void AbstractXmlSaveManager::writeRegion(const RegionObject &region,
                                         RegionType::RegionTypeEnum type,
                                         QXmlStreamWriter &writer) const
{
    writer.writeStartElement(QStringLiteral("Region"));
    writer.writeAttribute(QStringLiteral("Type"), zoneName(type, region.id()));
    const int written = parameters(type);
    if (written & Delays) {
        writer.writeTextElement(QStringLiteral("OnDelay"), QString::number(region.onDelay()));
        writer.writeTextElement(QStringLiteral("OffDelay"), QString::number(region.offDelay()));
    }
    if (written & MinDetectionWidth) {
        writer.writeTextElement(QStringLiteral("MinDetectionWidth"),
                                QString::number(region.minDetectionWidth()));
    }
    const RegionSteps steps = writtenSteps(region);
    QString points;
    QString vertices;
    // Room for four digits and a comma per step; longer numbers only cost a reallocation.
    points.reserve(steps.size() * 5);
    const QChar comma(QLatin1Char(','));
    // Points holds every range, and Vertices the indexes into it of the steps that are vertices.
    // Ranges 100, 200 and 300, with the first and last as vertices, give Points 100,200,300 and
    // Vertices 0,2.
    for (int step = 0; step < steps.size(); ++step) {
        if (step > 0)
            points += comma;
        points += QString::number(steps.at(step).range);
        if (steps.at(step).isVertex) {
            if (!vertices.isEmpty())
                vertices += comma;
            vertices += QString::number(step);
        }
    }
    writer.writeTextElement(QStringLiteral("Points"), points);
    writer.writeTextElement(QStringLiteral("Vertices"), vertices);
    writer.writeEndElement();
}
