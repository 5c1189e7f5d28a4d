// An XML area file read, checked and imported as the XML project manager does, whatever the
// warnings; any nesting is read without a crash (deep ones are refused before the parser). The
// first byte chooses the table: bits 0-1 the model, bit 2 the later firmware generation, bit 3
// muting; the rest is the file.
#include "areafuzzing.h"
#include "areas/areatablemodel.h"
#include "files/xmlcheckmanager.h"
#include "files/xmlhandler_createxmldetails.h"
#include "files/xmlimportmanager.h"
#include "fuzzapplication.h"
#include "fuzzregistry.h"

#include <QBuffer>

namespace {

// Aborts when a zone was kept under another kind or index than its own, or beyond the largest
// index. The zones that fill gaps in the numbering have no type of their own.
void checkDetails(const XmlAreaDetails &details)
{
    details.forEachArea([](const XmlAreaDetail &area) {
        for (auto kind = area.zones.cbegin(); kind != area.zones.cend(); ++kind) {
            for (auto zone = kind->cbegin(); zone != kind->cend(); ++zone) {
                if (zone.key() > XmlZoneDetail::MaximumIndex || zone->index != zone.key()
                    || (zone->type != kind.key() && zone->type != -1))
                    qFatal("zone %d of kind %d kept as %d of kind %d", zone->index, zone->type,
                           zone.key(), kind.key());
            }
        }
    });
}

} // namespace

VAROLAN_FUZZ_TARGET(xmlareas)
{
    if (size < 1)
        return 0;
    const uint8_t setup = data[0];
    const int model = setup & 0x03;
    const int version = setup & 0x04 ? (model == 0 ? 7 : 1) : 0;
    AreaTableModel table;
    AreaFuzzing::setUpTable(table, model, setup & 0x08, version);

    QBuffer buffer;
    buffer.setData(FuzzApplication::bytes(data + 1, size - 1));
    buffer.open(QIODevice::ReadOnly);
    // A document that does not parse leaves what the caller held.
    XmlAreaDetails details;
    details.complete = -1;
    if (XmlHandler_CreateXmlDetails::read(&buffer, &details)
        != XmlHandler_CreateXmlDetails::ReadResult::Read) {
        if (details.complete != -1 || !details.areas.isEmpty())
            qFatal("a refused document changed the details");
        return 0;
    }
    checkDetails(details);

    const QStringList before = AreaFuzzing::tableContents(table);
    XmlCheckManager checks;
    checks.check(&table, details);
    if (AreaFuzzing::tableContents(table) != before)
        qFatal("the checks changed the table");
    if (checks.errors() != 0)
        return 0;
    XmlImportManager importer;
    importer.import(&table, details);
    if (table.rowCount() != AreaFuzzing::TableRows)
        qFatal("the import changed the row count to %d", table.rowCount());
    AreaFuzzing::checkTableBounds(table);
    return 0;
}
