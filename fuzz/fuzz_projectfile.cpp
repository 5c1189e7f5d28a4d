// A project file opened as the project managers open it: the acceptance test, the settings
// sections, then the areas into an area table. The first byte chooses the kind (bits 0-1:
// dsx, which is always accepted, kzx, ksx, kzcx), scrambling (bit 2) and the model of the
// table (bits 3-4); the rest is the file.
#include "areafuzzing.h"
#include "areas/areatablemodel.h"
#include "files/safetyprojectfile05.h"
#include "fuzzapplication.h"
#include "fuzzregistry.h"

VAROLAN_FUZZ_TARGET(projectfile)
{
    if (size < 1)
        return 0;
    static const char *const suffixes[] = { "dsx", "kzx", "ksx", "kzcx" };
    const uint8_t setup = data[0];
    const QString name = FuzzApplication::writeInput(QStringLiteral("input.")
                                                         + QLatin1String(suffixes[setup & 0x03]),
                                                     FuzzApplication::bytes(data + 1, size - 1));
    if (name.isEmpty())
        return 0;

    AreaTableModel table;
    AreaFuzzing::setUpTable(table, (setup >> 3) & 0x03, false);
    SafetyProjectFile05 project(SafetyProjectFile05::ReadMode, nullptr, table.profile());
    if (project.open(name, setup & 0x04)) {
        project.readSettings();
        project.setAreaTableModel(&table);
        project.readAreas();
        project.close();
    }
    return 0;
}
