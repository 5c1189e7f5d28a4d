/*
 * Imports areas with extended comments and then makes their warning zones follow the first
 * protection zone. The lists are built first; the closing step copies the detection width in every
 * mode and the delays in one master/slave mode only. Both copies share one walk over the area
 * table, bounded by the inherited warning zone limit.
 */
#include "xmlimportsensormodel_vnq.h"

#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "settings/commentfilter.h"
#include "xmlimportareamodel_scanskip.h"

#include <functional>

namespace {
// Calls `apply` with the first protection zone and each warning zone up to `warnings` of
// every switchable local area that has a first protection zone.
void forWarningsOfFirstProtection(
    AreaTableModel *table, int warnings,
    const std::function<void(AbstractRegionObject *, AbstractRegionObject *)> &apply)
{
    // Starts at 1, so the area in row 0 stays as imported.
    for (int row = 1; row < table->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = table->localArea(row);
        AbstractRegionObject *protection = area->region(RegionType::ProtectionRegionType, 0);
        if (!protection)
            continue;
        // The bound is exclusive: 2 visits ids 0 and 1, and the 0 of dual protection copies
        // nothing.
        for (int id = 0; id < warnings; ++id) {
            if (AbstractRegionObject *warning = area->region(RegionType::WarningRegionType, id))
                apply(protection, warning);
        }
    }
}
} // namespace

void XmlImportSensorModel_VNQ::createImportModels()
{
    ListLayout layout;
    layout.commentMode = ExtendedCommentMode;
    layout.warningDelays = true;
    layout.protectionWidth = true;
    createLists(layout, new XmlImportAreaModel_ScanSkip);
}

void XmlImportSensorModel_VNQ::finishImport()
{
    copyProtectionMinDetectionWidth();
    copyProtectionDelays();
}

void XmlImportSensorModel_VNQ::copyProtectionMinDetectionWidth()
{
    forWarningsOfFirstProtection(
        m_table, m_maxWarningIndex,
        [](AbstractRegionObject *protection, AbstractRegionObject *warning) {
            warning->setMinDetectionWidth(protection->minDetectionWidth());
        });
}

void XmlImportSensorModel_VNQ::copyProtectionDelays()
{
    if (!m_table->getMasterSlaveEnabled() || !m_table->getMasterSlave_VNCompatibleModeEnabled())
        return;
    forWarningsOfFirstProtection(
        m_table, m_maxWarningIndex,
        [](AbstractRegionObject *protection, AbstractRegionObject *warning) {
            const auto *source = qobject_cast<RegionObject *>(protection);
            // The delays are read through RegionObject; a protection zone of another class leaves
            // the warning zone's delays unchanged.
            if (!source)
                return;
            warning->setOnDelay(source->onDelay());
            warning->setOffDelay(source->offDelay());
        });
}
