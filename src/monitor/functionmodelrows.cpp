// The rows of the function tree: which show, with which captions and value texts.
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "monitor/functionitem.h"
#include "monitor/functionmodel.h"
#include "settings/areasequencesetting.h"
#include "settings/auxiliarysetting.h"
#include "settings/edmsetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/interlocksetting.h"
#include "settings/laseroffmodesetting.h"
#include "settings/masterslavesetting.h"
#include "settings/mutingsetting.h"
#include "settings/nanosegdisplaysetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"

namespace {
// Gives exactly count flags, whatever the length of the settings list. With count 3 and two
// settings, enabled and disabled, the result is true, false, false; a null setting also counts as
// false and surplus settings are ignored.
template<typename Setting>
QVector<bool> functionTreeEnabledFlags(const QList<Setting *> &settings, int count)
{
    QVector<bool> flags(count, false);
    for (int i = 0; i < count && i < settings.size(); ++i)
        flags[i] = settings.at(i) && settings.at(i)->enabled();
    return flags;
}

bool functionTreeSettingEnabled(const QVector<bool> &flags, int index)
{
    return flags.value(index, false);
}
} // namespace

// Takes the largest number of protection zones found in one area, not the sum: areas with 1, 3 and
// 2 zones give 3. Without an area model the count is 0, which turns each protection group into a
// single "Disabled" row.
void FunctionModel::computeProtectionCount()
{
    m_protectionCount = 0;
    if (!m_areaModel)
        return;
    for (int row = 0; row < m_areaModel->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = m_areaModel->remoteArea(row);
        if (area)
            m_protectionCount = qMax(m_protectionCount,
                                     area->regionCount(RegionType::ProtectionRegionType));
    }
}

void FunctionModel::updateFunctionRows()
{
    if (!m_root || !m_settings)
        return;
    // Must precede addFunctionRows, which sizes its per-zone flags by this count.
    computeProtectionCount();
    releaseRows(m_root);
    addSensingRows(addRow(m_root, tr("Sensing")));
    addFunctionRows(addRow(m_root, tr("Function")));
    // Added last and left empty: updateAreaConfiguration finds this row by its position as the
    // last child and fills it.
    addRow(m_root, tr("Area configuration"));
}

// Active areas and the input delay are shown in every profile; the other rows each depend on a
// visibility flag. Settings are read once as the rows are built, so a later change shows after
// another rebuild.
void FunctionModel::addSensingRows(FunctionItem *sensing)
{
    const SensingSetting *setting = m_settings->sensingSetting();
    if (visibleFlag(QStringLiteral("isSensingMinDetectionWidthVisible")))
        addRow(sensing, tr("Min detection width"),
               minDetectionWidthText(setting->minimumDetectionWidth()));
    if (visibleFlag(QStringLiteral("isInputModeTypeVisible")))
        addRow(sensing, SensingSetting::areaInputModeLabel(),
               SensingSetting::inputModeTypeText(setting->inputModeType()));
    addRow(sensing, tr("Active areas"), setting->activeAreas());
    addRow(sensing, tr("Area input delay"), areaInputDelayText(setting->areaInputDelay()));
    if (visibleFlag(QStringLiteral("isSensingLaserOffModeVisible")))
        addRow(sensing, tr("Laser off mode"),
               enabledText(m_settings->laserOffModeSetting()->enabled()));
    if (visibleFlag(QStringLiteral("isOperationModeVisible")))
        addRow(sensing, tr("Operation mode"),
               m_settings->auxiliarySetting()->dualProtectionEnabled()
                       ? tr("Protection1, 2")
                       : tr("Protection1 + Warning1, 2"));
    if (visibleFlag(QStringLiteral("isContamiWarningVisible")))
        addRow(sensing, tr("Contamination warning"),
               contaminationWarningText(setting->contamiWarning()));
    if (visibleFlag(QStringLiteral("isDisplayUpSideVisible"))) {
        // The sensor model decides the caption alone; the row beneath it is the same for both
        // kinds of display.
        const bool lcd = m_model == SensorTypeInformation::RTV
                || m_model == SensorTypeInformation::RTVQ;
        FunctionItem *display =
                addRow(sensing, lcd ? QStringLiteral("LCD") : tr("7 segment display"));
        addRow(display, tr("Upside down configuration"),
               enabledText(m_settings->nanoSegDisplaySetting()->enabled()));
    }
    if (visibleFlag(QStringLiteral("isAuxiliaryOutputVisible"))) {
        FunctionItem *outputs = addRow(sensing, tr("Auxiliary outputs"));
        const QList<InterlockSetting *> interlocks = m_settings->interlockSettings();
        const QList<MutingSetting *> mutings = m_settings->mutingSettings();
        const bool hardwareInputs = visibleFlag(QStringLiteral("isHwInputUsed"));
        for (int n = 1; n <= 2; ++n) {
            // value() gives null when the list is shorter than two, and the null tests below then
            // treat that function as disabled.
            const InterlockSetting *interlock = interlocks.value(n - 1);
            const MutingSetting *muting = mutings.value(n - 1);
            bool resetRequest = interlock && interlock->enabled();
            bool mutingOutput = muting && muting->enabled();
            // Where hardware inputs are in use, an enabled function counts only if its own input
            // is used as well. With interlock 2 enabled but just one entry in the input list,
            // position 1 is absent, reads as false and clears the reset request.
            if (hardwareInputs) {
                resetRequest = resetRequest
                        && setting->interlockHardwareInputUsed().value(n - 1, false);
                mutingOutput =
                        mutingOutput && setting->mutingHardwareInputUsed().value(n - 1, false);
            }
            const int code = n == 1 ? setting->auxOutput1() : setting->auxOutput2();
            addRow(outputs, n == 1 ? tr("Auxiliary output1") : tr("Auxiliary output2"),
                   SensingSetting::auxOutputText(code, resetRequest, mutingOutput, n));
        }
    }
}

// Functions set per protection zone go through addProtectionGroup, which may give a group of rows;
// the rest get one row with their state. The order of the calls is the order shown in the tree.
void FunctionModel::addFunctionRows(FunctionItem *function)
{
    if (visibleFlag(QStringLiteral("isEdmVisible")))
        addProtectionGroup(function, tr("EDM"),
                           functionTreeEnabledFlags(m_settings->edmSettings(), m_protectionCount));
    addProtectionGroup(function, tr("Interlock"),
                       functionTreeEnabledFlags(m_settings->interlockSettings(),
                                                m_protectionCount));
    addRow(function, tr("Reference monitor"),
           enabledText(m_settings->referenceMonitorSetting()->enabled()));
    addProtectionGroup(function, tr("Muting"),
                       functionTreeEnabledFlags(m_settings->mutingSettings(), m_protectionCount));
    addRow(function, tr("Area sequence"),
           enabledText(m_settings->areaSequenceSetting()->isEnabled()));
    if (visibleFlag(QStringLiteral("isMasterSlaveVisible"))) {
        const MasterSlaveSetting *masterSlave = m_settings->masterSlaveSetting();
        FunctionItem *row = addRow(function, tr("Master slave"), enabledText(masterSlave->enabled()));
        // The details appear only while the function is enabled; otherwise its row has no
        // children.
        if (masterSlave->enabled()) {
            addRow(row, tr("Current device"), currentDeviceText(masterSlave->currentDevice()));
            // Device 0 shows the number of slaves, any other device shows how its outputs are
            // used.
            if (masterSlave->currentDevice() != 0) {
                addRow(row, tr("Use the OSSD output"),
                       enabledText(masterSlave->slaveOutputsUsed()));
                // Needs both the profile's flag and the use of the slave outputs, so the row
                // disappears when those outputs are not used.
                if (visibleFlag(QStringLiteral("isSendSlaveOssdVisible"))
                    && masterSlave->slaveOutputsUsed())
                    addRow(row, tr("Transmit slave's output state to master"),
                           enabledText(masterSlave->sendSlaveOssd()));
            } else {
                addRow(row, tr("Slave count"), masterSlave->slaveCount());
            }
            if (visibleFlag(QStringLiteral("isVNCompatibleModeVisible")))
                addRow(row, MasterSlaveSetting::compatibilityModeLabel(),
                       enabledText(masterSlave->vnCompatibleModeEnabled()));
        }
    }
    if (visibleFlag(QStringLiteral("isEncoderVisible")))
        addRow(function, tr("Encoder input"),
               enabledText(m_settings->encoderInputSetting()->enabled()));
}

// Folds a function that is off in all zones into one "Disabled" row. Flags false, true give a
// group with Protection1 disabled and Protection2 enabled, while false, false or an empty list
// give the single row.
void FunctionModel::addProtectionGroup(FunctionItem *parent, const QString &name,
                                       const QVector<bool> &enabled)
{
    if (!enabled.contains(true)) {
        addRow(parent, name, tr("Disabled"));
        return;
    }
    // The group row has no value of its own; the states stand in its children.
    FunctionItem *group = addRow(parent, name);
    for (int i = 0; i < enabled.size(); ++i)
        addRow(group, tr("Protection") + QString::number(i + 1),
               enabledText(functionTreeSettingEnabled(enabled, i)));
}

// Replaces the rows of the current area and leaves the rest of the tree alone. It needs the
// top-level rows from updateFunctionRows and returns without a signal when there are none.
void FunctionModel::updateAreaConfiguration()
{
    if (!m_root || !m_settings || !m_root->hasChildren())
        return;
    FunctionItem *configuration = m_root->child(m_root->childCount() - 1);
    QSharedPointer<AreaObject> area;
    // The area number is used as a row of the area model, so -1 (no area yet) and numbers past the
    // end find nothing.
    if (m_areaModel && m_currentArea >= 0 && m_currentArea < m_areaModel->rowCount())
        area = m_areaModel->remoteArea(m_currentArea);
    if (area) {
        // Released only once an area has been found, so an unknown area keeps the rows shown
        // before.
        releaseRows(configuration);
        if (visibleFlag(QStringLiteral("isScanSkipCountVisible")))
            addRow(configuration, tr("Scan skip count"), area->scanSkipCount());
        const bool rainFilter = visibleFlag(QStringLiteral("isRainFilterVisible"));
        const bool widths = visibleFlag(QStringLiteral("isAreaConfigMinDetectionWidthVisible"));
        const int protections = area->regionCount(RegionType::ProtectionRegionType);
        for (int i = 0; i < protections; ++i) {
            const auto *region = qobject_cast<const RegionObject *>(
                    area->region(RegionType::ProtectionRegionType, i));
            // A zone that is missing or of another class is skipped without renumbering: if the
            // second of three is skipped, the rows read Protection1 and Protection3.
            if (!region)
                continue;
            FunctionItem *row = addRow(configuration, tr("Protection") + QString::number(i + 1));
            if (rainFilter)
                addRow(row, tr("Rain/Dist filter"), enabledText(region->isRainFilterEnable()));
            if (widths)
                addRow(row, tr("Min detection width"),
                       minDetectionWidthText(region->minDetectionWidth()));
            // The delays come after the optional rows, so they close each zone's list whatever the
            // flags are.
            addResponseTimeRows(row, region->onDelay(), region->offDelay());
        }
        // One flag hides the warning zones as a whole; the width flag inside has an effect only
        // when they are shown. It is separate from the flag for protection zones.
        if (visibleFlag(QStringLiteral("isWarningResponseTimeVisible"))) {
            const bool warningWidths =
                    visibleFlag(QStringLiteral("isAreaConfigMinDetectionWidthWarningVisible"));
            const int warnings = area->regionCount(RegionType::WarningRegionType);
            for (int j = 0; j < warnings; ++j) {
                const auto *region = qobject_cast<const RegionObject *>(
                        area->region(RegionType::WarningRegionType, j));
                if (!region)
                    continue;
                FunctionItem *row = addRow(configuration, tr("Warning") + QString::number(j + 1));
                if (warningWidths)
                    addRow(row, tr("Min detection width"),
                           minDetectionWidthText(region->minDetectionWidth()));
                addResponseTimeRows(row, region->onDelay(), region->offDelay());
            }
        }
    }
    // Sent even when no area was found and the rows stayed as they were.
    emit responseTimeUpdated();
}

// Shows a zone's delays in one of two shapes. When the slave's output state is sent on, On and Off
// become groups with a Slave and a Master row; otherwise each is a single row with the delay as
// its value.
void FunctionModel::addResponseTimeRows(FunctionItem *parent, int onDelay, int offDelay)
{
    if (m_settings->masterSlaveSetting()->sendSlaveOssd()) {
        //: Response time of the safety outputs when they switch on (Off: when they switch off).
        FunctionItem *on = addRow(parent, tr("On"));
        addRow(on, tr("Slave"), responseTimeText(onDelay));
        // The master's figure is the slave's plus 2: an on delay of 4 is passed on as 4 for the
        // slave and 6 for the master. The off delay gets the same addition.
        addRow(on, tr("Master"), responseTimeText(onDelay + 2));
        FunctionItem *off = addRow(parent, tr("Off"));
        addRow(off, tr("Slave"), responseTimeText(offDelay));
        addRow(off, tr("Master"), responseTimeText(offDelay + 2));
        return;
    }
    // The colon marks the flat form, where the value stands beside the caption instead of in child
    // rows.
    addRow(parent, tr("On") + QLatin1Char(':'), responseTimeText(onDelay));
    addRow(parent, tr("Off") + QLatin1Char(':'), responseTimeText(offDelay));
}
