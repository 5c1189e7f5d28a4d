// Decoders of the setting read replies of the first message set. Each keeps the reply as the
// last read data (write verification compares with it), decodes into the protocol's own
// settings objects and announces them. Fields run in the order of the matching write payload.
#include "protocol/commands/generatorshortname.h"
#include "safetyprotocol_t05.h"

#include "readflagfields.h"
#include "replyfieldreader.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "settings/safetysensorsettings.h"

namespace {
constexpr int Records = 2; // EDM, interlock and muting records of this message set
constexpr int BlockAreas = 32; // areas of one comment, sequence or response-time block

// Rows 1 to count of the model's sensor-side areas that exist.
template<typename Apply> void forAreaRows(const SafetyProtocol &protocol, int count, Apply apply)
{
    for (int row = 1; row <= count && row < protocol.areaCount(); ++row) {
        if (const QSharedPointer<AreaObject> area = protocol.areaAt(row))
            apply(*area);
    }
}
} // namespace

int SafetyProtocol_t05::settingIndex(int (SafetyCommandGenerator::*lookup)(int, int) const,
                                     int code) const
{
    const SafetyCommandGenerator *generator = commandGenerator();
    return generator ? (generator->*lookup)(code, G::Sensor_To_Application) : 0;
}

void SafetyProtocol_t05::onEdmReadCommandReady(const QByteArray &data)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    if (!settings)
        return;
    ReplyFieldReader fields(data);
    ReadFlagFields::Corrections corrections;
    for (int i = 0; i < Records; ++i) {
        EDMSetting *edm = settings->edmSetting(i);
        const bool enabled = ReadFlagFields::edmEnabled(corrections, i + 1, fields.value(2));
        const int onCode = fields.value(G::EDMDelay_Size);
        const int offCode = fields.value(G::EDMDelay_Size);
        if (!edm)
            continue;
        edm->init();
        edm->setEnabled(enabled);
        edm->setOnDelay(settingIndex(&G::edmOnDelayCode, onCode));
        edm->setOffDelay(settingIndex(&G::edmOffDelayCode, offCode));
        settings->setEdmSetting(i, edm);
    }
    settings->setReadCorrections(G::EDM, corrections);
    emit edmReady(settings->edmSettings());
}

void SafetyProtocol_t05::onInterlockReadCommandReady(const QByteArray &data)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    if (!settings)
        return;
    ReplyFieldReader fields(data);
    ReadFlagFields::Corrections corrections;
    for (int i = 0; i < Records; ++i) {
        InterlockSetting *interlock = settings->interlockSetting(i);
        const bool enabled
            = ReadFlagFields::interlockEnabled(corrections, i + 1, fields.value(G::Enable_Size));
        const bool manualRestart = ReadFlagFields::manualRestart(
            corrections, i + 1, fields.value(G::RestartInterlockEnable_Size));
        const int delayCode = fields.value(G::RestartDelay_Size);
        if (!interlock)
            continue;
        interlock->init();
        // The first field alone says whether the interlock is used; the restart flag is kept
        // also for an interlock that is off, so that a write gives the record back as held.
        interlock->setEnabled(enabled);
        interlock->setStartRestartMode(manualRestart ? InterlockSetting::StartManualRestartManual
                                                     : InterlockSetting::StartManualRestartAuto);
        interlock->setDelay(settingIndex(&G::restartDelayCode, delayCode));
        settings->setInterlockSetting(i, interlock);
    }
    settings->setReadCorrections(G::Interlock, corrections);
    emit interlockReady(settings->interlockSettings());
}

void SafetyProtocol_t05::onMutingReadCommandReady(const QByteArray &data)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    if (!settings)
        return;
    ReplyFieldReader fields(data);
    ReadFlagFields::Corrections corrections;
    for (int i = 0; i < Records; ++i) {
        MutingSetting *muting = settings->mutingSetting(i);
        const bool enabled
            = ReadFlagFields::mutingEnabled(corrections, i + 1, fields.value(G::Enable_Size));
        const int sequence = fields.value(G::MutingSequence_Size);
        const int difference = fields.value(G::MutingInputInterval_Size);
        const int mutingPeriod = fields.value(G::MaxMutingPeriod_Size);
        const int overridePeriod = fields.value(G::MaxOverridePeriod_Size);
        if (!muting)
            continue;
        muting->init();
        muting->setEnabled(enabled);
        muting->setInputSequence(sequence);
        muting->setInputTimeDifference(settingIndex(&G::inputTimeDifferenceCode, difference));
        muting->setMaximumMutingPeriod(settingIndex(&G::maximumMutingPeriodCode, mutingPeriod));
        muting->setMaximumOverridePeriod(
            settingIndex(&G::maximumOverridePeriodCode, overridePeriod));
        settings->setMutingSetting(i, muting);
    }
    settings->setReadCorrections(G::Muting, corrections);
    const QList<MutingSetting *> mutings = settings->mutingSettings();
    setMutingSettings(mutings);
    // The muting write payload follows the auxiliary muting flag: without it a configuration
    // read and written back would switch the sensor's muting off.
    if (AuxiliarySetting *auxiliary = settings->auxiliarySetting())
        auxiliary->setMutingEnabled(isAnyMutingEnabled());
    emit mutingReady(mutings);
}

void SafetyProtocol_t05::onMasSlaReadCommandReady(const QByteArray &data)
{
    decodeMasterSlave(data, NoTail);
}

void SafetyProtocol_t05::decodeMasterSlave(const QByteArray &data, MasterSlaveTail tail)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    MasterSlaveSetting *masterSlave = settings ? settings->masterSlaveSetting() : nullptr;
    if (!masterSlave)
        return;
    ReplyFieldReader fields(data);
    masterSlave->init();
    ReadFlagFields::Corrections corrections;
    masterSlave->setEnabled(
        ReadFlagFields::masterSlaveEnabled(corrections, fields.value(G::Enable_Size)));
    // A sensor whose coupling is off keeps its device, count and flags for when it is switched
    // on again, and a write gives them back.
    if (!fields.atEnd()) {
        masterSlave->setCurrentDevice(fields.value(G::MasterOrSlaveNumber_Size));
        masterSlave->setSlaveCount(fields.value(G::SlaveCount_Size));
        masterSlave->setSlaveOutputsUsed(
            ReadFlagFields::slaveOutputsUsed(corrections, fields.value(G::SlaveOutputEnable_Size)));
        // A VNQ record holds both switches' places, also where the firmware offers neither
        // (1.0) or only the first (1.1); the write gives 0 there.
        const bool compatible = tail == CompatibleTail || tail == SendOssdTail;
        if (!fields.atEnd())
            masterSlave->setVNCompatibleModeEnabled(
                ReadFlagFields::vnCompatibleModeEnabled(corrections, fields.value(1), compatible));
        if (!fields.atEnd())
            masterSlave->setSendSlaveOssd(
                ReadFlagFields::sendSlaveOssd(corrections, fields.value(1), tail == SendOssdTail));
    }
    settings->setReadCorrections(G::MasterSlave, corrections);
    publishMasterSlave(masterSlave);
    emit masterSlaveReady(masterSlave);
}

void SafetyProtocol_t05::publishMasterSlave(MasterSlaveSetting *masterSlave)
{
    // The catalogue picks its response-time tables by these values.
    if (PluginsManager *tables = catalogue()) {
        tables->setMasterSlaveEnabled(masterSlave->enabled());
        tables->setCurrentDevice(masterSlave->currentDevice());
        tables->setSlaveOutputsUsed(masterSlave->slaveOutputsUsed());
        tables->setVNCompatibleModeEnabled(masterSlave->vnCompatibleModeEnabled());
    }
    if (AreaTableModel *model = areaModel()) {
        model->setMasterSlaveEnabled(masterSlave->enabled());
        model->setMasterSlaveCurrentDevice(masterSlave->currentDevice());
        model->setMasterSlave_SlaveOutputsUsed(masterSlave->slaveOutputsUsed());
        model->setMasterSlave_VNCompatibleModeEnabled(masterSlave->vnCompatibleModeEnabled());
    }
}

void SafetyProtocol_t05::onSensingReadCommandReady(const QByteArray &data)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    AuxiliarySetting *auxiliary = settings ? settings->auxiliarySetting() : nullptr;
    if (!sensing || !auxiliary)
        return;
    ReplyFieldReader fields(data);
    sensing->init();
    sensing->setMinimumDetectionWidth(fields.value(G::MinDetectionWidth_Size));
    ReadFlagFields::Corrections corrections;
    sensing->setActiveAreas(ReadFlagFields::activeAreas(
        corrections, fields.value(G::MaxUserArea_Size), firmwareAreas()));
    sensing->setAreaInputDelay(
        settingIndex(&G::areaInputDelayCode, fields.value(G::InputDelay_Size)));
    const bool dual = ReadFlagFields::dualProtectionEnabled(
        corrections, fields.value(G::DualProtectionEnable_Size));
    settings->setReadCorrections(G::Sensing, corrections);
    applySensing(sensing, auxiliary, dual);
}

void SafetyProtocol_t05::applySensing(SensingSetting *sensing, AuxiliarySetting *auxiliary,
                                      bool dualProtection)
{
    setActiveAreaCount(sensing->activeAreas());
    const int activeAreas = m_activeAreaCount;
    // Every sensing reply starts the sensor's areas afresh.
    if (AreaTableModel *model = areaModel()) {
        model->updateRegionFactory();
        model->setItemCount(activeAreas + 1);
        model->loadMinDetectionWidth(sensing->minimumDetectionWidth());
        model->setMutingEnabled(false);
    }
    emit sensingSettingReady(sensing);

    auxiliary->init();
    if (dualProtection) {
        forAreaRows(*this, activeAreas, [](AreaObject &area) { area.setProtectionCount(2); });
        auxiliary->setDualProtectionEnabled(true);
    } else {
        forAreaRows(*this, activeAreas, [](AreaObject &area) { area.setProtectionCount(1); });
        forAreaRows(*this, activeAreas, [](AreaObject &area) { area.setWarningCount(2); });
        auxiliary->setWarning1Enabled(true);
        auxiliary->setWarning2Enabled(true);
    }
    setDualProtection(auxiliary->dualProtectionEnabled());
    emit auxiliarySettingReady(auxiliary);
}

void SafetyProtocol_t05::onAreaSeqReadCommandReady(const QByteArray &data)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    AreaSequenceSetting *sequence = settings ? settings->areaSequenceSetting() : nullptr;
    if (!sequence)
        return;
    ReplyFieldReader fields(data);
    sequence->init();
    sequence->setAreaCount(BlockAreas);
    ReadFlagFields::Corrections corrections;
    sequence->setEnabled(
        ReadFlagFields::areaSequenceChecked(corrections, fields.value(G::Enable_Size)));
    QVector<AreaSequenceDestination> rows;
    for (int source = 0; source < BlockAreas; ++source) {
        QVector<int> targets;
        for (int target = 0; target < BlockAreas; ++target) {
            // The diagonal is no destination: an area may always stay.
            const int found = fields.value(G::AreaSequence_Size);
            if (ReadFlagFields::mayFollow(corrections, source, target, found) && target != source)
                targets.append(target);
        }
        if (targets.isEmpty())
            continue;
        AreaSequenceDestination row;
        row.setAreaId(source);
        row.setDestination(targets);
        if (targets.size() == BlockAreas - 1)
            row.setAllAssigned(true);
        rows.append(row);
    }
    sequence->setDestination(rows);
    settings->setReadCorrections(G::AreaSequence, corrections);
    emit areaSequenceReady(sequence);
    // The read machine collects the form with the first area: the whole sequence is one part.
    emit areaSequenceReady(sequence, 0);
}

void SafetyProtocol_t05::onProjInfoReadCommandReady(const QByteArray &data, FromAreaType first)
{
    setReadData(data);
    ReplyFieldReader fields(data);
    if (first == 0) {
        if (GeneralSetting *general = resetGeneralSetting()) {
            general->setProductID(fields.text(G::ConfigurationName_Size));
            general->setDate(fields.text(G::ConfigurationDate_Size));
            general->setUserName(fields.text(G::ConfigurationBy_Size));
            emit generalSettingReady(general);
        } else {
            fields.skip(G::ConfigurationName_Size + G::ConfigurationDate_Size
                        + G::ConfigurationBy_Size);
        }
    }
    QStringList comments;
    for (int i = 0; i < BlockAreas; ++i)
        comments.append(fields.text(G::AreaInformation_Size));
    takeAreaComments(int(first), comments);
}

void SafetyProtocol_t05::onRespTimeReadCommandDone(const QByteArray &data)
{
    decodeResponseTimes(data, BlockAreas);
}

void SafetyProtocol_t05::decodeResponseTimes(const QByteArray &data, int areas)
{
    setReadData(data);
    // The delays of areas beyond the active count and of a second zone without dual protection
    // are the sensor's own: a write gives them back from the record as read.
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    if (GeneralSetting *general = settings ? settings->generalSetting() : nullptr)
        general->setHeldAreaRecord(G::ResponseTime, data);
    ReplyFieldReader fields(data);
    // Off and on delays of the first protection zone, then of the second.
    QVector<int> lists[4];
    static const int defaults[4] = { AreaObject::DefaultOffDelay, AreaObject::DefaultOnDelay,
                                     AreaObject::DefaultOffDelay, AreaObject::DefaultOnDelay };
    for (int list = 0; list < 4; ++list) {
        const bool used = list < 2 || m_dualProtection;
        for (int i = 0; i < areas; ++i) {
            const int value = fields.value(G::ResponseTime_Size);
            lists[list].append(used && i < m_activeAreaCount ? value : defaults[list]);
        }
    }
    const auto setDelays = [](AbstractRegionObject *region, int offDelay, int onDelay) {
        if (!region)
            return;
        region->setOffDelay(offDelay);
        region->setOnDelay(onDelay);
    };
    for (int i = 0; i < areas && i + 1 < areaCount(); ++i) {
        const QSharedPointer<AreaObject> area = areaAt(i + 1);
        if (!area)
            continue;
        setDelays(area->region(RegionType::ProtectionRegionType, 0), lists[0][i], lists[1][i]);
        if (m_dualProtection) {
            setDelays(area->region(RegionType::ProtectionRegionType, 1), lists[2][i], lists[3][i]);
        } else {
            // The warning zones take the first protection zone's delays.
            for (int warning = 0; warning < 2; ++warning)
                setDelays(area->region(RegionType::WarningRegionType, warning), lists[0][i],
                          lists[1][i]);
        }
    }
    emit responseTimeReady();
}
