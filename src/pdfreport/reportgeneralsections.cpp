/*
 * Builds the rows for the application, the product and sensor, and the function settings. Each
 * public method fills a fresh ReportRows and returns it; the private add methods append to that
 * list by reference, so the sequence of calls is the sequence in the report. Values come from
 * m_settings, while m_forms decides which optional rows a model has. functionSettingRows asks
 * ReportFunctionSections whether a function is used instead of working it out here. The number
 * passed after the list is 1 for a heading and 0 for a value row.
 */
#include "reportgeneralsections.h"

#include "reportfunctionsections.h"

#include "settings/areasequencesetting.h"
#include "settings/auxiliarysetting.h"
#include "settings/edmsetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/generalsetting.h"
#include "settings/interlocksetting.h"
#include "settings/ipaddresssetting.h"
#include "settings/laseroffmodesetting.h"
#include "settings/masterslavesetting.h"
#include "settings/mutingsetting.h"
#include "settings/nanosegdisplaysetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "settings/settingtexts.h"
#include "settings/udpcommunicationsetting.h"

#include <QCoreApplication>

// Needs no settings object: the rows come from the two arguments and from the name and version
// QCoreApplication holds at the time of the call.
ReportRows ReportGeneralSections::applicationInformationRows(int connectionType,
                                                             bool projectDataOnly)
{
    ReportRows rows;
    addRow(QObject::tr("Application information"), rows, 1);
    addRow(QObject::tr("Application name"), QCoreApplication::applicationName(), rows, 0);
    addRow(QObject::tr("Application version"), QCoreApplication::applicationVersion(), rows, 0);
    // The dashes remain for a connection type other than 1 or 2 and for project data of any type:
    // connectionType 2 with projectDataOnly true still prints "--".
    QString interface = QStringLiteral("--");
    if (!projectDataOnly) {
        if (connectionType == 1)
            interface = QObject::tr("Serial connection");
        else if (connectionType == 2)
            interface = QObject::tr("Ethernet connection");
    }
    addRow(QObject::tr("Interface"), interface, rows, 0);
    return rows;
}

ReportRows ReportGeneralSections::generalSettingRows() const
{
    ReportRows rows;
    addProductInformationRows(rows);
    addSensorInformationRows(rows);
    addEthernetInformationRows(rows);
    return rows;
}

void ReportGeneralSections::addProductInformationRows(ReportRows &rows) const
{
    const GeneralSetting *general = m_settings->generalSetting();
    addRow(GeneralSetting::productInformationLabel(), rows, 1);
    addRow(GeneralSetting::productIdentityLabel(), general->productID(), rows, 0);
    addRow(GeneralSetting::userNameLabel(), general->userName(), rows, 0);
    addRow(GeneralSetting::dateLabel(), general->date(), rows, 0);
    // The fieldbus forms set this flag, and they clear ethernetRows with it, so those reports show
    // this address in place of the IP section.
    if (m_forms.fsoeAddressRow)
        addRow(GeneralSetting::fsoeAddressLabel(), hexText(general->slaveAddress(), 4), rows, 0);
    addRow(GeneralSetting::configurationIdLabel(), general->configurationID(), rows, 0);
    addRow(GeneralSetting::configurationIdWithoutIpLabel(), general->configurationIDNotFull(), rows,
           0);
}

void ReportGeneralSections::addSensorInformationRows(ReportRows &rows) const
{
    const GeneralSetting *general = m_settings->generalSetting();
    addRow(GeneralSetting::sensorInformationLabel(), rows, 1);
    addRow(GeneralSetting::productNameLabel(), general->sensorModel(), rows, 0);
    addRow(GeneralSetting::firmwareVersionLabel(), general->firmwareVersion(), rows, 0);
    addRow(GeneralSetting::serialNumberLabel(), general->serialNumber(), rows, 0);
}

// Appends nothing, not even the heading, when the forms have no Ethernet rows, so
// generalSettingRows can call it for every model.
void ReportGeneralSections::addEthernetInformationRows(ReportRows &rows) const
{
    if (!m_forms.ethernetRows)
        return;
    const IPAddressSetting *address = m_settings->ipAddressSetting();
    addRow(IPAddressSetting::sectionLabel(), rows, 1);
    addRow(IPAddressSetting::ipAddressLabel(), address->ipAddress(), rows, 0);
    addRow(IPAddressSetting::subnetMaskLabel(), address->subnetMask(), rows, 0);
    addRow(IPAddressSetting::defaultGatewayLabel(), address->defaultGateway(), rows, 0);
    // Off until the vnq11x forms turn it on; vnq12x inherits it from them.
    if (m_forms.tcpRetransmissionRow)
        addRow(IPAddressSetting::tcpRetransmissionTimeLabel(),
               IPAddressSetting::tcpReTransmissionTimeText(address->tcpReTransmissionTime()), rows,
               0);
}

// Sensing and UDP come first under their own headings, then the list of functions with their used
// state. A function the model lacks gets no row at all, which keeps it distinct from one that is
// supported but not in use.
ReportRows ReportGeneralSections::functionSettingRows() const
{
    // Given the same settings, forms and protection count as this object, so its answers refer to
    // the same configuration and model as the rows around them.
    const ReportFunctionSections functions(m_settings, m_forms, m_protectionCount);
    ReportRows rows;
    addSensingRows(rows);
    addUdpSettingRows(rows);
    addRow(functionSettingsLabel(), rows, 1);
    if (m_forms.edmSupported)
        addRow(EDMSetting::sectionLabel(), enabledText(functions.edmUsed()), rows, 0);
    addRow(InterlockSetting::sectionLabel(), enabledText(functions.interlockUsed()), rows, 0);
    addRow(MutingSetting::sectionLabel(), enabledText(functions.mutingUsed()), rows, 0);
    addRow(AreaSequenceSetting::sectionLabel(), enabledText(functions.areaSequenceUsed()), rows, 0);
    if (m_forms.masterSlaveSupported)
        addRow(MasterSlaveSetting::sectionLabel(), enabledText(functions.masterSlaveUsed()), rows,
               0);
    if (m_forms.encoderSupported)
        addRow(EncoderInputSetting::encoderInputSettingsLabel(),
               enabledText(functions.encoderUsed()), rows, 0);
    addRow(ReferenceMonitorSetting::sectionLabel(), enabledText(functions.referenceMonitorUsed()),
           rows, 0);
    return rows;
}

// Mixes rows every model has (active areas, input delay) with rows switched by m_forms. A new
// optional row needs its flag in ReportForms and a place here that matches its printed position.
void ReportGeneralSections::addSensingRows(ReportRows &rows) const
{
    const SensingSetting *sensing = m_settings->sensingSetting();
    const AuxiliarySetting *auxiliary = m_settings->auxiliarySetting();
    addRow(SensingSetting::sectionLabel(), rows, 1);
    if (m_forms.areaInputModeRow)
        addRow(SensingSetting::areaInputModeLabel(),
               SensingSetting::inputModeTypeText(sensing->inputModeType()), rows, 0);
    if (m_forms.minDetectionWidthRow)
        addRow(SensingSetting::minDetectionWidthLabel(),
               SensingSetting::detectionWidthText(sensing->minimumDetectionWidth()), rows, 0);
    addRow(SensingSetting::activeAreasLabel(), QString::number(sensing->activeAreas()), rows, 0);
    addRow(SensingSetting::areaInputDelayLabel(),
           SensingSetting::areaInputDelayText(sensing->areaInputDelay()), rows, 0);
    if (m_forms.laserOffRow)
        addRow(SensingSetting::laserOffModeLabel(),
               enabledText(m_settings->laserOffModeSetting()->enabled()), rows, 0);
    if (m_forms.operationModeRow) {
        // Both warning outputs in use leave no output for a second protection.
        const bool bothWarnings = auxiliary->warning1Enabled() && auxiliary->warning2Enabled();
        // The dual protection flag alone is not enough. With it set and both warnings enabled the
        // argument is false; with it set and one warning enabled it is true.
        addRow(SensingSetting::operationModeLabel(),
               SensingSetting::zoneCombinationText(!bothWarnings
                                                   && auxiliary->dualProtectionEnabled()),
               rows, 0);
    }
    if (m_forms.displayRow != ReportForms::NoDisplayRow) {
        // The display kind changes the label only. The direction is read from
        // nanoSegDisplaySetting for the LCD as well as for the segment display.
        const QString label = m_forms.displayRow == ReportForms::LcdRow
            ? SensingSetting::lcdLabel()
            : SensingSetting::segmentDisplayLabel();
        addRow(label,
               SensingSetting::displayDirectionText(m_settings->nanoSegDisplaySetting()->enabled()),
               rows, 0);
    }
    // Placed here so that the auxiliary outputs print after the display row and before the
    // contamination warning.
    addAuxiliaryOutputRows(rows);
    if (m_forms.contaminationRow)
        addRow(SensingSetting::contaminationWarningLabel(),
               SensingSetting::contamiWarningText(sensing->contamiWarning()), rows, 0);
}

namespace {
// Whether a function of protection i counts for an auxiliary output: enabled, and on the
// fieldbus models also wired to the hardware input.
template<typename Setting>
bool auxiliaryFunctionUsed(const Setting *setting, const QList<bool> &hardwareInputs, int i,
                           bool needsHardwareInput)
{
    // A missing setting counts as not used, so callers may pass the pointer for a protection
    // without checking it first.
    if (!setting || !setting->enabled())
        return false;
    // The list may be shorter than the number of protections. With one element and i = 1 the test
    // 1 < 1 fails, at() is not reached, and the function counts as not used. Without
    // needsHardwareInput the list is ignored.
    return !needsHardwareInput || (i < hardwareInputs.size() && hardwareInputs.at(i));
}
} // namespace

// Pairs each auxiliary output with one protection: output 1 with index 0, output 2 with index 1.
// The text methods receive the stored output setting together with whether that protection's
// interlock and muting are in use.
void ReportGeneralSections::addAuxiliaryOutputRows(ReportRows &rows) const
{
    if (m_forms.auxiliaryRows == ReportForms::NoAuxiliaryRows)
        return;
    // FunctionAuxiliaryRows leaves this false, and then an enabled function is enough.
    // HardwareInputAuxiliaryRows also demands the wired input.
    const bool hardware = m_forms.auxiliaryRows == ReportForms::HardwareInputAuxiliaryRows;
    const SensingSetting *sensing = m_settings->sensingSetting();
    // Neither array has initial values; the loop has to fill both elements before the rows below
    // read them.
    bool reset[2];
    bool muting[2];
    for (int i = 0; i < 2; ++i) {
        reset[i] = auxiliaryFunctionUsed(m_settings->interlockSetting(i),
                                         sensing->interlockHardwareInputUsed(), i, hardware);
        muting[i] = auxiliaryFunctionUsed(m_settings->mutingSetting(i),
                                          sensing->mutingHardwareInputUsed(), i, hardware);
    }
    // Labels count from 1 while the arrays count from 0, and the two outputs have separate text
    // methods, so the rows are written out instead of looped.
    addRow(SensingSetting::auxiliaryOutputLabel(1),
           SensingSetting::auxOutput1Text(sensing->auxOutput1(), reset[0], muting[0]), rows, 0);
    addRow(SensingSetting::auxiliaryOutputLabel(2),
           SensingSetting::auxOutput2Text(sensing->auxOutput2(), reset[1], muting[1]), rows, 0);
}

// The section grows with the setting: nothing without udpRows, heading and mode when UDP is
// disabled, cycle and data type when enabled, and the destination in between for TargetMode.
void ReportGeneralSections::addUdpSettingRows(ReportRows &rows) const
{
    if (!m_forms.udpRows)
        return;
    const UdpCommunicationSetting *udp = m_settings->udpCommunicationSetting();
    addRow(UdpCommunicationSetting::sectionLabel(), rows, 1);
    addRow(UdpCommunicationSetting::communicationModeLabel(),
           UdpCommunicationSetting::communicationModeText(udp), rows, 0);
    // Checked after the mode row, so a disabled output still appears in the report with its mode
    // text.
    if (!udp->enabled())
        return;
    // Other modes skip the address and port but still reach the cycle and data type below.
    if (udp->communicationMode() == UdpCommunicationSetting::TargetMode) {
        addRow(UdpCommunicationSetting::ipAddressLabel(), udp->ipAddress(), rows, 0);
        addRow(UdpCommunicationSetting::portNumberLabel(), QString::number(udp->portNumber()), rows,
               0);
    }
    addRow(UdpCommunicationSetting::cycleLabel(), QString::number(udp->interval()), rows, 0);
    addRow(UdpCommunicationSetting::dataTypeLabel(),
           UdpCommunicationSetting::communicationDataText(udp->communicationData()), rows, 0);
}
