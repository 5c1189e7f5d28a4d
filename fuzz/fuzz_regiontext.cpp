// The text of one zone (region editor undo, zone clipboard, one line of an area text). The
// first byte chooses the model (bits 0-1), the zone type (bits 2-4: protection, warning,
// reference, muting following a protection zone, polygon) and "preserve" (bit 5), as a paste
// passes it. The rest is the zone text.
#include "areafuzzing.h"
#include "areas/abstractregionfactory.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "fuzzregistry.h"

#include <QScopedPointer>

VAROLAN_FUZZ_TARGET(regiontext)
{
    if (size < 1)
        return 0;
    static const RegionType::RegionTypeEnum types[] = {
        RegionType::ProtectionRegionType, RegionType::WarningRegionType,
        RegionType::ReferenceRegionType,  RegionType::MutingRegionType,
        RegionType::PolygonRegionType,
    };
    const uint8_t setup = data[0];
    const RegionType::RegionTypeEnum type = types[((setup >> 2) & 0x07) % 5];
    const QStringList exceptions
        = setup & 0x20 ? QStringList { QStringLiteral("preserve") } : QStringList();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1));
    AreaFuzzing::useModel(setup & 0x03);

    QScopedPointer<AbstractRegionFactory> factory(
        PluginsManager::instance()->createRegionFactory(nullptr));
    const QSharedPointer<AbstractRegionObject> master(
        factory->createRegion(0, RegionType::ProtectionRegionType));
    const QSharedPointer<AbstractRegionObject> zone(factory->createRegion(0, type));
    auto *region = qobject_cast<RegionObject *>(zone.data());
    if (!master || !region)
        return 0;
    if (type == RegionType::MutingRegionType)
        region->setMasterRegion(master);

    region->setContent(text, exceptions);
    const QString written = region->content();
    QStringList errors;
    region->validate(&errors);
    region->path();
    region->setContent(written, exceptions);
    return 0;
}
