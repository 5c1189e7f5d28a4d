/*
 * Turns the sensor's settings, the profile's flags and the sensor model into a tree of
 * FunctionItem rows. addSettingRows makes the three top groups and fills Sensing and Function;
 * Area configuration stays empty until addAreaRows is handed that row and an area. Rows are made
 * by addRow, so the order of the calls is the order in which they are appended. Optional rows ask
 * shows(), where an absent flag hides the row. The text methods turn stored codes into the values
 * shown.
 */
#include "monitor/functiontreerows.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "monitor/functionitem.h"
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
// Flattens a list of per-zone settings to exactly count flags. A null entry, or a zone the list
// does not reach, reads as disabled, and settings past count are ignored: count 3 with one enabled
// setting gives true, false, false.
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

// Settings and flags are kept as references, not copies, so both must outlive this object; a
// temporary must not be passed for either.
FunctionTreeRows::FunctionTreeRows(const SafetyData::SafetySensorSettings &settings,
                                   const QHash<QString, bool> &flags,
                                   SensorTypeInformation::SensorModel model)
    : m_settings(settings), m_flags(flags), m_model(model)
{ }

// Gives 0 for a null model, an empty table or a table whose rows hold no area, so the result can
// serve directly as a zone count.
int FunctionTreeRows::mostProtectionZones(const AreaTableModel *model)
{
    int most = 0;
    if (!model)
        return most;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = model->remoteArea(row);
        if (area)
            most = qMax(most, area->regionCount(RegionType::ProtectionRegionType));
    }
    return most;
}

// Only the name is lowered, not the keys, so a key stored with capitals is never found. A missing
// key reads as false.
bool FunctionTreeRows::flagOf(const QHash<QString, bool> &flags, const QString &name)
{
    return flags.value(name.toLower(), false);
}

bool FunctionTreeRows::shows(const char *flag) const
{
    return flagOf(m_flags, QLatin1String(flag));
}

// The new row is returned so that callers can hang further rows under it. Without a value the row
// gets an invalid QVariant, which is how the group rows are made.
FunctionItem *FunctionTreeRows::addRow(FunctionItem *parent, const QString &name,
                                       const QVariant &value)
{
    auto *item = new FunctionItem(parent, name, value, parent);
    parent->addChild(item);
    return item;
}

void FunctionTreeRows::addSettingRows(FunctionItem *root, int protectionCount) const
{
    addSensingRows(addRow(root, tr("Sensing")));
    addFunctionRows(addRow(root, tr("Function")), protectionCount);
    addRow(root, tr("Area configuration"));
}

// The setting objects are used without a null check, so the settings must supply each one that is
// read here. Active areas and Area input delay depend on no flag.
void FunctionTreeRows::addSensingRows(FunctionItem *sensing) const
{
    const SensingSetting *setting = m_settings.sensingSetting();
    if (shows("isSensingMinDetectionWidthVisible"))
        addRow(sensing, tr("Min detection width"),
               minDetectionWidthText(setting->minimumDetectionWidth()));
    if (shows("isInputModeTypeVisible"))
        addRow(sensing, SensingSetting::areaInputModeLabel(),
               SensingSetting::inputModeTypeText(setting->inputModeType()));
    addRow(sensing, tr("Active areas"), setting->activeAreas());
    addRow(sensing, tr("Area input delay"), areaInputDelayText(setting->areaInputDelay()));
    if (shows("isSensingLaserOffModeVisible"))
        addRow(sensing, tr("Laser off mode"),
               enabledText(m_settings.laserOffModeSetting()->enabled()));
    if (shows("isOperationModeVisible"))
        addRow(sensing, tr("Operation mode"),
               m_settings.auxiliarySetting()->dualProtectionEnabled()
                   ? tr("Protection1, 2")
                   : tr("Protection1 + Warning1, 2"));
    if (shows("isContamiWarningVisible"))
        addRow(sensing, tr("Contamination warning"),
               contaminationWarningText(setting->contamiWarning()));
    if (shows("isDisplayUpSideVisible")) {
        // The model changes only the caption of this group; the row below it is the same for both
        // kinds of display.
        const bool lcd
            = m_model == SensorTypeInformation::RTV || m_model == SensorTypeInformation::RTVQ;
        FunctionItem *display
            = addRow(sensing, lcd ? QStringLiteral("LCD") : tr("7 segment display"));
        addRow(display, tr("Upside down configuration"),
               enabledText(m_settings.nanoSegDisplaySetting()->enabled()));
    }
    if (shows("isAuxiliaryOutputVisible")) {
        FunctionItem *outputs = addRow(sensing, tr("Auxiliary outputs"));
        const QList<InterlockSetting *> interlocks = m_settings.interlockSettings();
        const QList<MutingSetting *> mutings = m_settings.mutingSettings();
        // With hardware inputs in use, a function counts for an output only if it is enabled and
        // its own input is marked as used: an enabled interlock 1 whose input flag is false gives
        // no reset request. Without them, being enabled is enough. value() covers lists shorter
        // than two entries, giving null or false.
        const bool hardwareInputs = shows("isHwInputUsed");
        for (int n = 1; n <= 2; ++n) {
            const InterlockSetting *interlock = interlocks.value(n - 1);
            const MutingSetting *muting = mutings.value(n - 1);
            bool resetRequest = interlock && interlock->enabled();
            bool mutingOutput = muting && muting->enabled();
            if (hardwareInputs) {
                resetRequest
                    = resetRequest && setting->interlockHardwareInputUsed().value(n - 1, false);
                mutingOutput
                    = mutingOutput && setting->mutingHardwareInputUsed().value(n - 1, false);
            }
            const int code = n == 1 ? setting->auxOutput1() : setting->auxOutput2();
            addRow(outputs, n == 1 ? tr("Auxiliary output1") : tr("Auxiliary output2"),
                   SensingSetting::auxOutputText(code, resetRequest, mutingOutput, n));
        }
    }
}

void FunctionTreeRows::addFunctionRows(FunctionItem *function, int protectionCount) const
{
    // Each per-zone group gets protectionCount flags, however many settings are stored, so EDM,
    // Interlock and Muting list the same zones.
    if (shows("isEdmVisible"))
        addProtectionGroup(function, tr("EDM"),
                           functionTreeEnabledFlags(m_settings.edmSettings(), protectionCount));
    addProtectionGroup(function, tr("Interlock"),
                       functionTreeEnabledFlags(m_settings.interlockSettings(), protectionCount));
    addRow(function, tr("Reference monitor"),
           enabledText(m_settings.referenceMonitorSetting()->enabled()));
    addProtectionGroup(function, tr("Muting"),
                       functionTreeEnabledFlags(m_settings.mutingSettings(), protectionCount));
    addRow(function, tr("Area sequence"),
           enabledText(m_settings.areaSequenceSetting()->isEnabled()));
    if (shows("isMasterSlaveVisible")) {
        const MasterSlaveSetting *masterSlave = m_settings.masterSlaveSetting();
        FunctionItem *row
            = addRow(function, tr("Master slave"), enabledText(masterSlave->enabled()));
        // The detail rows exist only while the function is enabled. Device 0 is the master and
        // gets the slave count; any other number is a slave and gets the output rows, where the
        // transmit row also needs the slave outputs to be in use. The compatibility row applies to
        // both roles.
        if (masterSlave->enabled()) {
            addRow(row, tr("Current device"), currentDeviceText(masterSlave->currentDevice()));
            if (masterSlave->currentDevice() != 0) {
                addRow(row, tr("Use the OSSD output"),
                       enabledText(masterSlave->slaveOutputsUsed()));
                if (shows("isSendSlaveOssdVisible") && masterSlave->slaveOutputsUsed())
                    addRow(row, tr("Transmit slave's output state to master"),
                           enabledText(masterSlave->sendSlaveOssd()));
            } else {
                addRow(row, tr("Slave count"), masterSlave->slaveCount());
            }
            if (shows("isVNCompatibleModeVisible"))
                addRow(row, MasterSlaveSetting::compatibilityModeLabel(),
                       enabledText(masterSlave->vnCompatibleModeEnabled()));
        }
    }
    if (shows("isEncoderVisible"))
        addRow(function, tr("Encoder input"),
               enabledText(m_settings.encoderInputSetting()->enabled()));
}

// Collapses to a single Disabled row when no zone is enabled, which includes an empty list.
// Otherwise each zone gets its row, disabled ones too: false, true gives Protection1 Disabled and
// Protection2 Enabled.
void FunctionTreeRows::addProtectionGroup(FunctionItem *parent, const QString &name,
                                          const QVector<bool> &enabled) const
{
    if (!enabled.contains(true)) {
        addRow(parent, name, tr("Disabled"));
        return;
    }
    FunctionItem *group = addRow(parent, name);
    for (int i = 0; i < enabled.size(); ++i)
        addRow(group, tr("Protection") + QString::number(i + 1),
               enabledText(functionTreeSettingEnabled(enabled, i)));
}

void FunctionTreeRows::addAreaRows(FunctionItem *configuration, const AreaObject &area) const
{
    if (shows("isScanSkipCountVisible"))
        addRow(configuration, tr("Scan skip count"), area.scanSkipCount());
    const bool rainFilter = shows("isRainFilterVisible");
    const bool widths = shows("isAreaConfigMinDetectionWidthVisible");
    const int protections = area.regionCount(RegionType::ProtectionRegionType);
    for (int i = 0; i < protections; ++i) {
        const auto *region
            = qobject_cast<const RegionObject *>(area.region(RegionType::ProtectionRegionType, i));
        // A skipped region leaves a gap in the numbering, since captions come from the index: if
        // the second of three is skipped, the rows read Protection1 and Protection3.
        if (!region)
            continue;
        FunctionItem *row = addRow(configuration, tr("Protection") + QString::number(i + 1));
        if (rainFilter)
            addRow(row, tr("Rain/Dist filter"), enabledText(region->isRainFilterEnable()));
        if (widths)
            addRow(row, tr("Min detection width"),
                   minDetectionWidthText(region->minDetectionWidth()));
        addResponseTimeRows(row, region->onDelay(), region->offDelay());
    }
    // This flag governs the warning zones as a whole, not just their response times.
    if (shows("isWarningResponseTimeVisible")) {
        const bool warningWidths = shows("isAreaConfigMinDetectionWidthWarningVisible");
        const int warnings = area.regionCount(RegionType::WarningRegionType);
        for (int j = 0; j < warnings; ++j) {
            const auto *region
                = qobject_cast<const RegionObject *>(area.region(RegionType::WarningRegionType, j));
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

// Delays are counted in scans. When the slave's outputs are transmitted, the master's time is two
// scans longer than the slave's: an onDelay of 4 gives 120 ms for the slave and 180 ms for the
// master, before any offset from responseTimeText. Otherwise On and Off are plain rows without a
// split.
void FunctionTreeRows::addResponseTimeRows(FunctionItem *parent, int onDelay, int offDelay) const
{
    if (m_settings.masterSlaveSetting()->slaveOssdTransmitted()) {
        //: Response time of the safety outputs when they switch on (Off: when they switch off).
        FunctionItem *on = addRow(parent, tr("On"));
        addRow(on, tr("Slave"), responseTimeText(onDelay));
        addRow(on, tr("Master"), responseTimeText(onDelay + 2));
        FunctionItem *off = addRow(parent, tr("Off"));
        addRow(off, tr("Slave"), responseTimeText(offDelay));
        addRow(off, tr("Master"), responseTimeText(offDelay + 2));
        return;
    }
    addRow(parent, tr("On") + QLatin1Char(':'), responseTimeText(onDelay));
    addRow(parent, tr("Off") + QLatin1Char(':'), responseTimeText(offDelay));
}

QString FunctionTreeRows::enabledText(bool enabled)
{
    return enabled ? tr("Enabled") : tr("Disabled");
}

QString FunctionTreeRows::minDetectionWidthText(int index)
{
    // The position in the table is the stored index, so the entries must not be sorted by width:
    // 40 mm belongs to index 4. Negative indexes read as 0, and those from 5 up give an empty
    // text.
    static const char *const widths[] = { "30 [mm]", "50 [mm]", "70 [mm]", "150 [mm]", "40 [mm]" };
    if (index <= 0)
        return QLatin1String(widths[0]);
    return index < 5 ? QLatin1String(widths[index]) : QString();
}

// Index 0 and unknown values both fall to the default of 30 ms.
QString FunctionTreeRows::areaInputDelayText(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("120 [ms]");
    case 2:
        return QStringLiteral("270 [ms]");
    case 3:
        return QStringLiteral("1 ") + tr("[sec]");
    case 4:
        return QStringLiteral("2 ") + tr("[sec]");
    default:
        return QStringLiteral("30 [ms]");
    }
}

// Values other than 1 and 2 read as Low.
QString FunctionTreeRows::contaminationWarningText(int value)
{
    if (value == 1)
        return tr("Medium");
    if (value == 2)
        return tr("High");
    return tr("Low");
}

QString FunctionTreeRows::currentDeviceText(int device)
{
    return device == 0 ? tr("Master") : tr("Slave %1").arg(device);
}

// One scan counts as 30 ms, and the profile may add a fixed 20 ms once per time, not per scan: 2
// scans give 60 ms, or 80 ms with the offset. Reading that flag is why this method needs an
// object.
QString FunctionTreeRows::responseTimeText(int scans) const
{
    const int offset = shows("isResponseTimeOffset") ? 20 : 0;
    return QString::number(scans * 30 + offset) + QStringLiteral(" [ms]");
}
