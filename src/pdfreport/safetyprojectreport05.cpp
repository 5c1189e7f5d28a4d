/*
 * Turns the configuration into the rows of the report's leading tables: the application, the
 * product and sensor, and the function settings. Each public method starts with an empty
 * ReportRows and hands it by reference through the add...Rows() helpers, which only append, so the
 * order of the calls is the order on the page. A row of kind 1 is a heading and the rows of kind 0
 * after it belong to it. The flags in m_forms decide which optional rows appear, while the values
 * come from settings(). A helper whose block is switched off returns before its heading, so no
 * heading is left without rows.
 */
#include "safetyprojectreport05.h"

#include "reportgenerations.h"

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

// Delegates to the constructor below, so the forms are set in one place only.
SafetyProjectReport05::SafetyProjectReport05(QObject *parent)
    : SafetyProjectReport05(parent, ReportGenerations::vn05())
{ }

SafetyProjectReport05::SafetyProjectReport05(QObject *parent, const ReportForms &forms)
    : SafetyProjectReport(parent), m_forms(forms)
{ }

ReportRows SafetyProjectReport05::applicationInformationRows() const
{
    ReportRows rows;
    addRow(QObject::tr("Application information"), rows, 1);
    addRow(QObject::tr("Application name"), QCoreApplication::applicationName(), rows, 0);
    addRow(QObject::tr("Application version"), QCoreApplication::applicationVersion(), rows, 0);
    // The dashes stay for a report of project data only, whatever the connection type, and for a
    // type other than 1 or 2. With m_projectDataOnly set and type 2, for example, the row still
    // shows "--".
    QString interface = QStringLiteral("--");
    if (!m_projectDataOnly) {
        if (m_connectionType == 1)
            interface = QObject::tr("Serial connection");
        else if (m_connectionType == 2)
            interface = QObject::tr("Ethernet connection");
    }
    addRow(QObject::tr("Interface"), interface, rows, 0);
    return rows;
}

// The three blocks share one table and are told apart by their heading rows alone. The last one
// may add nothing, depending on the forms.
ReportRows SafetyProjectReport05::generalSettingRows() const
{
    ReportRows rows;
    addProductInformationRows(rows);
    addSensorInformationRows(rows);
    addEthernetInformationRows(rows);
    return rows;
}

void SafetyProjectReport05::addProductInformationRows(ReportRows &rows) const
{
    const GeneralSetting *general = settings()->generalSetting();
    addRow(GeneralSetting::productInformationLabel(), rows, 1);
    addRow(GeneralSetting::productIdentityLabel(), general->productID(), rows, 0);
    addRow(GeneralSetting::userNameLabel(), general->userName(), rows, 0);
    addRow(GeneralSetting::dateLabel(), general->date(), rows, 0);
    if (m_forms.fsoeAddressRow)
        addRow(GeneralSetting::fsoeAddressLabel(), hexText(general->slaveAddress(), 4), rows, 0);
    addRow(GeneralSetting::configurationIdLabel(), general->configurationID(), rows, 0);
    addRow(GeneralSetting::configurationIdWithoutIpLabel(), general->configurationIDNotFull(), rows,
           0);
}

void SafetyProjectReport05::addSensorInformationRows(ReportRows &rows) const
{
    const GeneralSetting *general = settings()->generalSetting();
    addRow(GeneralSetting::sensorInformationLabel(), rows, 1);
    // This is the model text held in the settings. The catalogue name in m_productName is not used
    // here.
    addRow(GeneralSetting::productNameLabel(), general->sensorModel(), rows, 0);
    addRow(GeneralSetting::firmwareVersionLabel(), general->firmwareVersion(), rows, 0);
    addRow(GeneralSetting::serialNumberLabel(), general->serialNumber(), rows, 0);
}

void SafetyProjectReport05::addEthernetInformationRows(ReportRows &rows) const
{
    // Leaves before the heading is written. It also means that tcpRetransmissionRow has no effect
    // unless ethernetRows is set.
    if (!m_forms.ethernetRows)
        return;
    const IPAddressSetting *address = settings()->ipAddressSetting();
    addRow(IPAddressSetting::sectionLabel(), rows, 1);
    addRow(IPAddressSetting::ipAddressLabel(), address->ipAddress(), rows, 0);
    addRow(IPAddressSetting::subnetMaskLabel(), address->subnetMask(), rows, 0);
    addRow(IPAddressSetting::defaultGatewayLabel(), address->defaultGateway(), rows, 0);
    if (m_forms.tcpRetransmissionRow)
        addRow(IPAddressSetting::tcpRetransmissionTimeLabel(),
               IPAddressSetting::tcpReTransmissionTimeText(address->tcpReTransmissionTime()), rows,
               0);
}

ReportRows SafetyProjectReport05::functionSettingRows() const
{
    ReportRows rows;
    addSensingRows(rows);
    addUdpSettingRows(rows);
    // This heading has to follow the two helper calls, since each of them writes headings of its
    // own. Moved above them, it would leave the function rows under the sensing or UDP heading.
    addRow(functionSettingsLabel(), rows, 1);
    // Support and use are separate questions: a function the forms do not support has no row,
    // while a supported one that is switched off keeps its row with the text for disabled.
    // Interlock, muting, area sequence and reference monitor have no support flag here and are
    // listed in every case.
    if (isEdmSupported())
        addRow(EDMSetting::sectionLabel(), enabledText(isEdmUsed()), rows, 0);
    addRow(InterlockSetting::sectionLabel(), enabledText(isInterlockUsed()), rows, 0);
    addRow(MutingSetting::sectionLabel(), enabledText(isMutingUsed()), rows, 0);
    addRow(AreaSequenceSetting::sectionLabel(), enabledText(isAreaSequenceUsed()), rows, 0);
    if (isMasterSlaveSupported())
        addRow(MasterSlaveSetting::sectionLabel(), enabledText(isMasterSlaveUsed()), rows, 0);
    if (isEncoderSupported())
        addRow(EncoderInputSetting::encoderInputSettingsLabel(), enabledText(isEncoderUsed()), rows,
               0);
    addRow(ReferenceMonitorSetting::sectionLabel(), enabledText(isReferenceMonitorUsed()), rows, 0);
    return rows;
}

void SafetyProjectReport05::addSensingRows(ReportRows &rows) const
{
    const SensingSetting *sensing = settings()->sensingSetting();
    const AuxiliarySetting *auxiliary = settings()->auxiliarySetting();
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
               enabledText(settings()->laserOffModeSetting()->enabled()), rows, 0);
    if (m_forms.operationModeRow) {
        // Both warning outputs in use leave no output for a second protection.
        const bool bothWarnings = auxiliary->warning1Enabled() && auxiliary->warning2Enabled();
        // Dual protection counts only while at least one warning output is free. With dual
        // protection enabled and just warning 1 on, true is passed; with warnings 1 and 2 both on,
        // false is passed although the dual setting itself is still enabled.
        addRow(SensingSetting::operationModeLabel(),
               SensingSetting::zoneCombinationText(!bothWarnings
                                                   && auxiliary->dualProtectionEnabled()),
               rows, 0);
    }
    // Both kinds of display row read the same setting and differ in the label only. A value other
    // than NoDisplayRow and LcdRow gets the segment display label.
    if (m_forms.displayRow != ReportForms::NoDisplayRow) {
        const QString label = m_forms.displayRow == ReportForms::LcdRow
            ? SensingSetting::lcdLabel()
            : SensingSetting::segmentDisplayLabel();
        addRow(label,
               SensingSetting::displayDirectionText(settings()->nanoSegDisplaySetting()->enabled()),
               rows, 0);
    }
    // Writes no heading, so its rows continue the sensing block and must come before another
    // heading is added.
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
    // A protection without a setting object counts as not using the function, so callers may pass
    // the pointer unchecked.
    if (!setting || !setting->enabled())
        return false;
    // An index past the end of the list counts as not wired. With the list { true }, protection 0
    // can count but protection 1 cannot, even if its setting is enabled.
    return !needsHardwareInput || (i < hardwareInputs.size() && hardwareInputs.at(i));
}
} // namespace

void SafetyProjectReport05::addAuxiliaryOutputRows(ReportRows &rows) const
{
    if (m_forms.auxiliaryRows == ReportForms::NoAuxiliaryRows)
        return;
    const bool hardware = m_forms.auxiliaryRows == ReportForms::HardwareInputAuxiliaryRows;
    const SensingSetting *sensing = settings()->sensingSetting();
    bool reset[2];
    bool muting[2];
    // Both arrays start uninitialised and are filled completely here before they are read below.
    // Index 0 stands for the first protection and feeds output 1, index 1 feeds output 2; a change
    // to the number of outputs has to touch the arrays, the loop and the rows together.
    for (int i = 0; i < 2; ++i) {
        reset[i] = auxiliaryFunctionUsed(settings()->interlockSetting(i),
                                         sensing->interlockHardwareInputUsed(), i, hardware);
        muting[i] = auxiliaryFunctionUsed(settings()->mutingSetting(i),
                                          sensing->mutingHardwareInputUsed(), i, hardware);
    }
    addRow(SensingSetting::auxiliaryOutputLabel(1),
           SensingSetting::auxOutput1Text(sensing->auxOutput1(), reset[0], muting[0]), rows, 0);
    addRow(SensingSetting::auxiliaryOutputLabel(2),
           SensingSetting::auxOutput2Text(sensing->auxOutput2(), reset[1], muting[1]), rows, 0);
}

void SafetyProjectReport05::addUdpSettingRows(ReportRows &rows) const
{
    if (!m_forms.udpRows)
        return;
    const UdpCommunicationSetting *udp = settings()->udpCommunicationSetting();
    addRow(UdpCommunicationSetting::sectionLabel(), rows, 1);
    addRow(UdpCommunicationSetting::communicationModeLabel(),
           UdpCommunicationSetting::communicationModeText(udp), rows, 0);
    // With UDP switched off the block ends after the mode row, because the remaining values
    // describe a transmission that does not take place.
    if (!udp->enabled())
        return;
    // The destination address and port are listed in target mode only; cycle and data type follow
    // for every enabled mode.
    if (udp->communicationMode() == UdpCommunicationSetting::TargetMode) {
        addRow(UdpCommunicationSetting::ipAddressLabel(), udp->ipAddress(), rows, 0);
        addRow(UdpCommunicationSetting::portNumberLabel(), QString::number(udp->portNumber()), rows,
               0);
    }
    addRow(UdpCommunicationSetting::cycleLabel(), QString::number(udp->interval()), rows, 0);
    addRow(UdpCommunicationSetting::dataTypeLabel(),
           UdpCommunicationSetting::communicationDataText(udp->communicationData()), rows, 0);
}
