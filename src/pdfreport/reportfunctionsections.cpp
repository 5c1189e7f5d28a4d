/*
 * Answers for each safety function whether it is in use and builds its rows for the project
 * report. The Used methods give a plain yes or no, and the row methods write a title, a status and
 * then the details, which are mostly left out for a disabled function. Interlock and muting come
 * in two layouts chosen by m_forms.functions: one table with a block per protection, or a list of
 * tables with a block per zone, for which both go through zoneTables. The methods only read
 * m_settings and m_forms, so they need no order of calls.
 */
#include "reportfunctionsections.h"

#include "settings/areasequencedestination.h"
#include "settings/areasequencesetting.h"
#include "settings/edmsetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/interlocksetting.h"
#include "settings/masterslavesetting.h"
#include "settings/mutingsetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "settings/settingtexts.h"

namespace {
// Protection 1, and protection 2 when dual protection is on.
template<typename Setting>
bool usedOnFirstProtections(const Setting *first, const Setting *second, bool dualProtection)
{
    // A missing setting counts as disabled. The second setting is ignored while dual protection is
    // off, even if it is enabled, which matches the row methods, since they then write protection
    // 1 alone.
    return (first && first->enabled()) || (dualProtection && second && second->enabled());
}

// Whether the setting of any of the first zones is enabled.
template<typename Getter> bool anyReportZoneEnabled(int zones, Getter setting)
{
    // The getter is called once per zone and may return null, which counts as disabled. The search
    // stops at the first enabled zone, and a zone count of 0 gives false.
    for (int zone = 0; zone < zones; ++zone) {
        const auto *function = setting(zone);
        if (function && function->enabled())
            return true;
    }
    return false;
}
} // namespace

// A form that does not support EDM answers false before any setting is looked at.
bool ReportFunctionSections::edmUsed() const
{
    return m_forms.edmSupported
        && usedOnFirstProtections(m_settings->edmSetting(0), m_settings->edmSetting(1),
                                  dualProtection());
}

// In the form per device only protections 1 and 2 matter, with dual protection deciding on the
// second. In the form per zone dual protection is not asked, and each zone up to zoneCount() is
// checked.
bool ReportFunctionSections::interlockUsed() const
{
    if (m_forms.functions == ReportForms::PerDevice)
        return usedOnFirstProtections(m_settings->interlockSetting(0),
                                      m_settings->interlockSetting(1), dualProtection());
    return anyReportZoneEnabled(zoneCount(),
                                [this](int zone) { return m_settings->interlockSetting(zone); });
}

// Follows the same split as interlockUsed, and the same choice of form is made again in
// mutingTables, so both have to change together.
bool ReportFunctionSections::mutingUsed() const
{
    if (m_forms.functions == ReportForms::PerDevice)
        return usedOnFirstProtections(m_settings->mutingSetting(0), m_settings->mutingSetting(1),
                                      dualProtection());
    return anyReportZoneEnabled(zoneCount(),
                                [this](int zone) { return m_settings->mutingSetting(zone); });
}

// Unlike the settings per protection or zone, this one is used without a null check, so the
// settings object has to provide it. The same holds for the area sequence, master/slave and
// encoder settings below.
bool ReportFunctionSections::referenceMonitorUsed() const
{
    return m_settings->referenceMonitorSetting()->enabled();
}

bool ReportFunctionSections::areaSequenceUsed() const
{
    return m_settings->areaSequenceSetting()->isEnabled();
}

bool ReportFunctionSections::masterSlaveUsed() const
{
    return m_settings->masterSlaveSetting()->enabled();
}

bool ReportFunctionSections::encoderUsed() const
{
    return m_settings->encoderInputSetting()->enabled();
}

// Writes one block per protection. A protection that is disabled or has no setting keeps its
// heading and a status row, so the reader sees that it is off, and just the delays are left out.
ReportRows ReportFunctionSections::edmRows() const
{
    ReportRows rows;
    addRow(EDMSetting::sectionLabel(), rows, 1);
    const int protections = dualProtection() ? 2 : 1;
    for (int protection = 0; protection < protections; ++protection) {
        addRow(protectionLabel(protection), rows, 1, protection == 0 ? 1 : 0);
        const EDMSetting *edm = m_settings->edmSetting(protection);
        const bool enabled = edm && edm->enabled();
        addRow(statusLabel(), enabledText(enabled), rows, 0);
        if (!enabled)
            continue;
        // The flag passed to delayText tells the on delay (true) from the off delay (false), so it
        // must match the getter beside it.
        addRow(EDMSetting::onDelayText(), EDMSetting::delayText(edm->onDelay(), true), rows, 0);
        addRow(EDMSetting::offDelayText(), EDMSetting::delayText(edm->offDelay(), false), rows, 0);
    }
    return rows;
}

// Expects a valid setting, which interlockTables ensures by calling it after the enabled check.
// The restart mode applies to communication errors, so its row appears only when their separate
// handling is switched on.
void ReportFunctionSections::addInterlockCommErrorRows(const InterlockSetting *interlock,
                                                       ReportRows &rows) const
{
    if (!m_forms.interlockCommErrorRows)
        return;
    addRow(InterlockSetting::independentCommErrorLabel(),
           enabledText(interlock->communicationError()), rows, 0);
    if (interlock->communicationError())
        addRow(InterlockSetting::startRestartLabel(),
               InterlockSetting::startRestartModeText(interlock->commErrRestartMode()), rows, 0);
}

// Returns a list because the form per zone can spread over several tables. The form per device
// puts both protections into one table and returns a list with that single entry.
QList<ReportRows> ReportFunctionSections::interlockTables() const
{
    if (m_forms.functions == ReportForms::PerZone)
        return zoneTables(true);
    ReportRows rows;
    addRow(InterlockSetting::sectionLabel(), rows, 1);
    const bool masterSlave = m_settings->masterSlaveSetting()->enabled();
    const int protections = dualProtection() ? 2 : 1;
    for (int protection = 0; protection < protections; ++protection) {
        addRow(protectionLabel(protection), rows, 1, protection == 0 ? 1 : 0);
        const InterlockSetting *interlock = m_settings->interlockSetting(protection);
        const bool enabled = interlock && interlock->enabled();
        addRow(statusLabel(), enabledText(enabled), rows, 0);
        if (!enabled)
            continue;
        addRow(InterlockSetting::startRestartLabel(),
               InterlockSetting::startRestartModeText(interlock->startRestartMode()), rows, 0);
        addRow(InterlockSetting::delayLabel(), InterlockSetting::delayText(interlock->delay()),
               rows, 0);
        // Communication errors concern the link between master and slave devices, so these rows
        // are considered only while that function is enabled.
        if (masterSlave)
            addInterlockCommErrorRows(interlock, rows);
    }
    return { rows };
}

// Built like interlockTables, with one table per device or the split tables from zoneTables.
QList<ReportRows> ReportFunctionSections::mutingTables() const
{
    if (m_forms.functions == ReportForms::PerZone)
        return zoneTables(false);
    ReportRows rows;
    addRow(MutingSetting::sectionLabel(), rows, 1);
    const int protections = dualProtection() ? 2 : 1;
    for (int protection = 0; protection < protections; ++protection) {
        addRow(protectionLabel(protection), rows, 1, protection == 0 ? 1 : 0);
        const MutingSetting *muting = m_settings->mutingSetting(protection);
        const bool enabled = muting && muting->enabled();
        addRow(statusLabel(), enabledText(enabled), rows, 0);
        if (!enabled)
            continue;
        // Protection 1 and protection 2 have different texts for the sequence, for inputs 1 and 2
        // and for inputs 3 and 4, so the text function has to follow the protection index.
        addRow(MutingSetting::inputSequenceLabel(),
               protection == 0 ? MutingSetting::inputSequence12Text(muting->inputSequence())
                               : MutingSetting::inputSequence34Text(muting->inputSequence()),
               rows, 0);
        addRow(MutingSetting::inputIntervalLabel(),
               MutingSetting::inputTimeDifferenceText(muting->inputTimeDifference()), rows, 0);
        addRow(MutingSetting::maxMutingPeriodLabel(),
               MutingSetting::maximumMutingPeriodText(muting->maximumMutingPeriod()), rows, 0);
        addRow(MutingSetting::maxOverridePeriodLabel(),
               MutingSetting::maximumOverridePeriodText(muting->maximumOverridePeriod()), rows, 0);
    }
    return { rows };
}

// An enabled zone weighs 1, five disabled zones together 1; a table ends at 5 (interlock) or
// 4 (muting), so that a table fits its page.
QList<ReportRows> ReportFunctionSections::zoneTables(bool interlocks) const
{
    // Serves interlock and muting alike, with the flag choosing titles, settings and hardware
    // input list. For eight zones that are all enabled, interlock gives tables of five and three
    // zones, and muting gives two tables of four.
    const SensingSetting *sensing = m_settings->sensingSetting();
    const QList<bool> hardwareInputs
        = interlocks ? sensing->interlockHardwareInputUsed() : sensing->mutingHardwareInputUsed();
    const int maxWeight = interlocks ? 5 : 4;
    QList<ReportRows> tables;
    ReportRows rows;
    int weight = 0;
    int disabled = 0;
    for (int zone = 0; zone < zoneCount(); ++zone) {
        // An empty row list means that a new table begins. The section title is then repeated, so
        // each table can be read alone on its page.
        const bool opensTable = rows.isEmpty();
        if (opensTable)
            addRow(interlocks ? InterlockSetting::sectionLabel() : MutingSetting::sectionLabel(),
                   rows, 1);
        addRow(protectionLabel(zone), rows, 1, opensTable ? 1 : 0);
        const InterlockSetting *interlock = m_settings->interlockSetting(zone);
        const MutingSetting *muting = m_settings->mutingSetting(zone);
        // True only if the setting that belongs to this call exists, so the code below may use
        // that pointer without a further check. The other of the two pointers may still be null
        // and must not be touched.
        const bool enabled
            = interlocks ? interlock && interlock->enabled() : muting && muting->enabled();
        addRow(statusLabel(), enabledText(enabled), rows, 0);
        if (enabled) {
            // The list may be shorter than the number of zones. A zone without an entry counts as
            // not using the hardware input.
            const bool hardware = hardwareInputs.value(zone, false);
            if (interlocks) {
                // The source of the signal is printed for the first two zones only. Later zones go
                // straight to the restart mode, and the muting branch treats its override signal
                // in the same way.
                if (zone < 2)
                    addRow(InterlockSetting::resetSignalLabel(),
                           InterlockSetting::inputSourceText(hardware), rows, 0);
                addRow(InterlockSetting::startRestartLabel(),
                       InterlockSetting::startRestartModeText(interlock->startRestartMode()), rows,
                       0);
                addRow(InterlockSetting::delayLabel(),
                       InterlockSetting::delayText(interlock->delay()), rows, 0);
            } else {
                if (zone < 2)
                    addRow(MutingSetting::overrideSignalLabel(),
                           MutingSetting::inputSourceText(hardware), rows, 0);
                addRow(MutingSetting::inputSequenceLabel(),
                       MutingSetting::inputSequence12Text(muting->inputSequence()), rows, 0);
                addRow(MutingSetting::inputIntervalLabel(),
                       MutingSetting::inputTimeDifferenceText(muting->inputTimeDifference()), rows,
                       0);
                addRow(MutingSetting::maxMutingPeriodLabel(),
                       MutingSetting::maximumMutingPeriodText(muting->maximumMutingPeriod()), rows,
                       0);
                addRow(MutingSetting::maxOverridePeriodLabel(),
                       MutingSetting::maximumOverridePeriodText(muting->maximumOverridePeriod()),
                       rows, 0);
            }
            // For muting with three enabled zones followed by five disabled ones, the weight
            // reaches 3, stays there for four zones and becomes 4 at the fifth, which closes a
            // table of eight zones.
            ++weight;
        } else if (++disabled == 5) {
            disabled = 0;
            ++weight;
        }
        // A comparison for equality is enough, because a zone raises the weight by at most 1 and
        // the weight returns to 0 when a table closes.
        if (weight == maxWeight) {
            tables.append(rows);
            rows.clear();
            weight = 0;
        }
    }
    // Adds the last, partly filled table. If the final zone has just closed a table the list is
    // empty, and no blank table is added.
    if (!rows.isEmpty())
        tables.append(rows);
    return tables;
}

// A disabled sequence ends after the title and status rows. Otherwise a second heading names the
// two columns, and one row follows per entry, with the source area on the left and its
// destinations on the right.
ReportRows ReportFunctionSections::areaSequenceRows() const
{
    ReportRows rows;
    const AreaSequenceSetting *sequence = m_settings->areaSequenceSetting();
    addRow(AreaSequenceSetting::sectionLabel(), rows, 1);
    addRow(statusLabel(), enabledText(sequence->isEnabled()), rows, 0);
    if (!sequence->isEnabled())
        return rows;
    addRow(
        QStringList { AreaSequenceSetting::fromAreasLabel(), AreaSequenceSetting::toAreasLabel() },
        rows, 1);
    const QVector<AreaSequenceDestination> destinations = sequence->destination();
    for (const AreaSequenceDestination &entry : destinations)
        addRow(AreaSequenceSetting::fromAreaLabel(entry.areaId()),
               numberRangeText(entry.destination(), 1), rows, 0);
    return rows;
}

// The rows after the status do not depend on whether the function is enabled. They depend on the
// device and the form.
ReportRows ReportFunctionSections::masterSlaveRows() const
{
    ReportRows rows;
    const MasterSlaveSetting *masterSlave = m_settings->masterSlaveSetting();
    addRow(MasterSlaveSetting::sectionLabel(), rows, 1);
    addRow(statusLabel(), enabledText(masterSlave->enabled()), rows, 0);
    addRow(MasterSlaveSetting::currentDeviceLabel(),
           MasterSlaveSetting::deviceName(masterSlave->currentDevice()), rows, 0);
    // Device 0 shows how many slaves it has, and any other device shows whether its outputs are
    // used.
    if (masterSlave->currentDevice() == 0)
        addRow(MasterSlaveSetting::slaveCountLabel(), QString::number(masterSlave->slaveCount()),
               rows, 0);
    else
        addRow(MasterSlaveSetting::useSlaveOutputsLabel(),
               enabledText(masterSlave->slaveOutputsUsed()), rows, 0);
    // Needs the right form, a slave device and slave outputs in use, since without used outputs
    // there is nothing to transmit.
    if (m_forms.masterSlave == ReportForms::SlaveOutputTransmission
        && masterSlave->currentDevice() > 0 && masterSlave->slaveOutputsUsed())
        addRow(MasterSlaveSetting::transmitSlaveOutputLabel(),
               enabledText(masterSlave->sendSlaveOssd()), rows, 0);
    // Applies to both forms other than the plain one. In the SlaveOutputTransmission form, device
    // 2 with its outputs in use therefore gets six rows: title, status, device, use of outputs,
    // transmission and compatibility mode.
    if (m_forms.masterSlave != ReportForms::PlainMasterSlave)
        addRow(MasterSlaveSetting::compatibilityModeLabel(),
               enabledText(masterSlave->vnCompatibleModeEnabled()), rows, 0);
    return rows;
}
