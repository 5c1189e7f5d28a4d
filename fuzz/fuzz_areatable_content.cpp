// The whole-table text of the area table (area page, area sheet), and copy and paste of one
// area out of it. The first byte chooses the model (bits 0-1), muting (bit 2) and the regions
// the sensor can still take for a paste (bits 3-5); the rest is the text.
#include "areafuzzing.h"
#include "areas/areatablemodel.h"
#include "fuzzregistry.h"

VAROLAN_FUZZ_TARGET(areatable_content)
{
    if (size < 1)
        return 0;
    const uint8_t setup = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1));

    AreaTableModel table;
    AreaFuzzing::setUpTable(table, setup & 0x03, setup & 0x04);
    table.setLocalContent(text);
    table.setRemoteContent(text);
    table.setRestRegions((setup >> 3) & 0x07);
    for (int row = 1; row < AreaFuzzing::TableRows; ++row) {
        table.setEnabled(row, true);
        table.copyArea(row);
        table.pasteArea(AreaFuzzing::TableRows - row);
    }
    table.setLocalContent(table.localContent());
    return 0;
}
