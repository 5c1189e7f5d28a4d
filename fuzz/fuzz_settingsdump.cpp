// A settings dump loaded as the SD-card (zeb) or file-transfer (foe) manager loads it, after the
// analyzers have looked at it. The first byte: bit 0 foe, bits 1-2 the model of the table, bit 3
// the rest is the whole file as it stands; otherwise the rest is the plain body, which the
// target scrambles and gives its trailer, so that mutations reach the records and frames.
#include "areafuzzing.h"
#include "areas/areatablemodel.h"
#include "files/fileanalyzermanager.h"
#include "files/foeprojectmanager.h"
#include "fuzzapplication.h"
#include "fuzzregistry.h"
#include "loadwatch.h"
#include "protocol/settingsimage.h"
#include "protocol/settingsimagekey.h"
#include "settings/safetysensorsettings.h"

#include <memory>

VAROLAN_FUZZ_TARGET(settingsdump)
{
    if (size < 1)
        return 0;
    const uint8_t setup = data[0];
    const bool foe = setup & 0x01;
    QByteArray dump = FuzzApplication::bytes(data + 1, size - 1);
    if (!(setup & 0x08)) {
        for (char &byte : dump)
            byte = char(quint8(byte) ^ settingsImageKey());
        dump += SettingsImage::crcText(dump);
    }
    const QString name = FuzzApplication::writeInput(
        foe ? QStringLiteral("input.foe") : QStringLiteral("input.zeb"), dump);
    if (name.isEmpty())
        return 0;

    FileAnalyzerManager analyzers;
    analyzers.analyze(name);

    AreaTableModel table;
    AreaFuzzing::setUpTable(table, (setup >> 1) & 0x03, false);
    SafetyData::SafetySensorSettings settings(nullptr, table.profile());
    std::unique_ptr<SdProjectManager> manager(foe ? new FoEProjectManager : new SdProjectManager);
    manager->setAreaModel(&table);
    manager->setSensorSettings(&settings);
    const LoadWatch watch(manager.get(), table);
    int flags = 0;
    const int result = manager->load(name, &flags);
    watch.check(result);
    if (result != ProjectManager::NoError && flags != 0)
        qFatal("a refused dump reported corrections %x", flags);
    return 0;
}
