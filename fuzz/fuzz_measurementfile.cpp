// A scan log opened for replay as the log player opens it: the header, the project section,
// the background record count, then every record in turn and a few positions. The first byte
// chooses the model variant (bits 0-2), scrambling (bit 3) and the kind (bit 4: dslx); the
// rest is the file.
#include "fuzzapplication.h"
#include "fuzzregistry.h"
#include "logs/measurementmanager.h"
#include "protocol/measurementresponse.h"
#include "settings/safetyoperatingstatus.h"

VAROLAN_FUZZ_TARGET(measurementfile)
{
    if (size < 1)
        return 0;
    static const int variants[][2] = { { 0, 3 }, { 1, 0 }, { 2, 0 }, { 2, 4 }, { 3, 0 } };
    const uint8_t setup = data[0];
    const auto &variant = variants[(setup & 0x07) % 5];
    const QString name = FuzzApplication::writeInput(
        QStringLiteral("input.") + QLatin1String(setup & 0x10 ? "dslx" : "dsx"),
        FuzzApplication::bytes(data + 1, size - 1));
    if (name.isEmpty())
        return 0;

    MeasurementManager manager(nullptr, FirmwareProfile());
    manager.setFileVariant(variant[0], variant[1]);
    if (!manager.open(name, setup & 0x08))
        return 0;
    MeasurementResponse response;
    SafetyData::SafetyOperatingStatus status;
    // Each call reads one record or fails: a bounded number of calls covers the file.
    for (int i = 0; i <= manager.totalRecords() + 1; ++i)
        manager.readNext(&response, &status);
    manager.setPosition(manager.totalRecords() / 2);
    manager.readNext(&response, &status);
    manager.setPosition(-1);
    manager.close(MeasurementManager::ReadFile);
    return 0;
}
