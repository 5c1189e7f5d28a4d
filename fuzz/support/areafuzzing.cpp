/*
 * Sets up areas and area tables for the fuzz targets and aborts through qFatal when a rule about
 * them is broken. readAreaText runs one area through reading, writing, validating and rereading,
 * then checks that its zones are gone. For tables, setUpTable comes first, tableContents is taken
 * before and after an operation to compare, and checkTableBounds looks at the size afterwards.
 * Both paths go through useModel, which changes the catalogue shared by the whole process.
 */
#include "areafuzzing.h"

#include "areas/abstractregionfactory.h"
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"

#include <QScopedPointer>
#include <QStringList>

void AreaFuzzing::useModel(int model, int version)
{
    PluginsManager *catalogue = PluginsManager::instance();
    // The catalogue is switched when either value differs, so a run of inputs for one model does
    // not set it again each time.
    if (catalogue->currentModel() != model || catalogue->currentVersion() != version)
        catalogue->setModelAndVersion(model, version);
}

QVector<QPointer<AbstractRegionObject>> AreaFuzzing::watchZones(const AreaObject &area)
{
    QVector<QPointer<AbstractRegionObject>> zones;
    for (const auto &zone : area)
        zones.append(QPointer<AbstractRegionObject>(zone.data()));
    return zones;
}

void AreaFuzzing::checkZonesEnded(const QVector<QPointer<AbstractRegionObject>> &zones)
{
    // A QPointer turns null when its object is destroyed, so one that still points somewhere marks
    // a living zone. Call this after the area has gone, or its own zones would be reported.
    for (const auto &zone : zones) {
        if (zone)
            qFatal("a zone outlived its area");
    }
}

void AreaFuzzing::readAreaText(int model, const uint8_t *data, size_t size)
{
    if (size < 1)
        return;
    useModel(model);
    const uint8_t layout = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1));

    // Declared outside the block so that the pointers can be looked at once the area and its
    // factory are destroyed. Inside, the area is declared after the factory and so goes first,
    // while the factory it was given still exists.
    QVector<QPointer<AbstractRegionObject>> zones;
    {
        QScopedPointer<AbstractRegionFactory> factory(
            PluginsManager::instance()->createRegionFactory(nullptr));
        QScopedPointer<AreaObject> area(new AreaObject(nullptr, factory.data()));
        area->setId(layout & 0x04 ? 0 : 12);
        area->setMutingEnabled(layout & 0x01);
        // A layout byte of 0x1D gives (0x1D >> 3) & 3 = 3 and so four zones; its bits 0 and 2 also
        // turn muting on and choose area 0.
        area->setRegionCount(1 + ((layout >> 3) & 0x03));
        area->setDualProtectionEnabled(layout & 0x02);
        area->setMinDetectionWidth(0);

        zones = watchZones(*area);
        area->setContent(text, QStringList());
        // Reading a text may replace zones, so those from before and after are both watched. A
        // zone in both lists is merely checked twice.
        zones += watchZones(*area);
        const QString written = area->content();
        QStringList errors;
        area->validate(&errors);
        // Reading its own text again must not fail either.
        area->setContent(written, QStringList());
    }
    checkZonesEnded(zones);
}

void AreaFuzzing::setUpTable(AreaTableModel &table, int model, bool muting, int version)
{
    useModel(model, version);
    table.setVersionType(version, SensorTypeInformation::SensorModel(model));
    table.beginUpdate();
    table.setMaxRange(20000);
    table.setProtectionRange(5300);
    // VN and VNQ tables get three zones an area, those of the other models one.
    table.setRegionCount(
        model == SensorTypeInformation::VN || model == SensorTypeInformation::VNQ ? 3 : 1);
    table.setMutingEnabled(muting);
    table.setItemCount(TableRows);
    table.endUpdate();
    table.updateAreaTypes(false);
}

QStringList AreaFuzzing::tableContents(const AreaTableModel &table)
{
    // Row r fills entries 2r (local) and 2r + 1 (sensor), so three rows give six texts and a
    // change in either copy shows.
    QStringList contents;
    for (int row = 0; row < table.rowCount(); ++row)
        contents << table.localContent(row) << table.remoteContent(row);
    return contents;
}

void AreaFuzzing::checkTableBounds(const AreaTableModel &table)
{
    if (table.rowCount() > MaximumAreas)
        qFatal("the table grew to %d areas", table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row) {
        // A row may lack one of its copies; a null one is passed over.
        for (const auto &area : { table.localArea(row), table.remoteArea(row) }) {
            if (area && area->regionCount() > MaximumZones)
                qFatal("area %d holds %d zones", row, area->regionCount());
        }
    }
}
