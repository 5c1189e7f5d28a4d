#include "reportgenerations.h"

namespace {
using F = ReportForms;

template<typename Change> ReportForms changed(ReportForms forms, int versionType, Change change)
{
    forms.versionType = versionType;
    change(forms);
    return forms;
}

// The low-cost lines have no Ethernet port and no encoder inputs.
void withoutEthernetAndEncoders(ReportForms &forms)
{
    forms.ethernetRows = false;
    forms.encoderSupported = false;
}

// What the two fieldbus models share: functions per protection zone, no EDM and no
// master/slave, the FSoE address, the LCD and the UDP output.
void fieldbusForms(ReportForms &forms)
{
    forms.ethernetRows = false;
    forms.fsoeAddressRow = true;
    forms.operationModeRow = false;
    forms.laserOffRow = false;
    forms.displayRow = F::LcdRow;
    forms.auxiliaryRows = F::HardwareInputAuxiliaryRows;
    forms.udpRows = true;
    forms.edmSupported = false;
    forms.masterSlaveSupported = false;
    forms.functions = F::PerZone;
    forms.interlockCommErrorRows = false;
    forms.detection = F::ZoneOutputs;
}
} // namespace

namespace ReportGenerations {

ReportForms vn05()
{
    return ReportForms();
}

ReportForms vn20()
{
    return changed(vn05(), 2, [](F &f) {
        f.laserOffRow = true;
        f.displayRow = F::SegmentDisplayRow;
        f.area = F::ScanSkipAndResponseTimes;
        f.detection = F::OwnOutputsAndSlaves;
    });
}

ReportForms vn21()
{
    return changed(vn20(), 3, [](F &f) { f.reference = F::ToleranceAndResponseTime; });
}

ReportForms vn23()
{
    return changed(vn21(), 5, [](F &f) { f.timedErrorLog = true; });
}

ReportForms vn23LowCost()
{
    return changed(vn23(), 6, withoutEthernetAndEncoders);
}

ReportForms vn24()
{
    return changed(vn23(), 7, [](F &f) {
        f.interlockCommErrorRows = true;
        f.auxiliaryRows = F::FunctionAuxiliaryRows;
        f.staticPattern = F::IndependentCheckRow;
    });
}

ReportForms vn24LowCost()
{
    return changed(vn24(), 8, withoutEthernetAndEncoders);
}

ReportForms rtv()
{
    ReportForms forms = changed(vn24(), 1, [](F &f) {
        fieldbusForms(f);
        f.reference = F::ReferenceZoneTolerance;
        f.area = F::WarningZones;
        f.timedErrorLog = false;
    });
    forms.sensorModel = 1;
    return forms;
}

ReportForms vnq10x()
{
    ReportForms forms = changed(vn24(), 1, [](F &f) {
        f.minDetectionWidthRow = false;
        f.contaminationRow = true;
        f.area = F::ZoneWidths;
        f.staticPattern = F::CommentAndIndependentCheck;
        f.patternComments = true;
    });
    forms.sensorModel = 2;
    return forms;
}

ReportForms vnq11x()
{
    return changed(vnq10x(), 1, [](F &f) {
        f.tcpRetransmissionRow = true;
        f.areaInputModeRow = true;
        f.masterSlave = F::CompatibilityMode;
    });
}

ReportForms vnq12x()
{
    return changed(vnq11x(), 1, [](F &f) {
        f.area = F::ZoneWidthsAndDevices;
        f.masterSlave = F::SlaveOutputTransmission;
    });
}

// Built on the first VN report, not on the later generations.
ReportForms rtvq()
{
    ReportForms forms = changed(vn05(), 1, [](F &f) {
        fieldbusForms(f);
        f.minDetectionWidthRow = false;
        f.contaminationRow = true;
        f.encoderTable = F::ZebAndFsoeEncoders;
        f.patternComments = true;
        f.staticPattern = F::ZebAndFsoeVelocities;
        f.reference = F::ToleranceAndResponseTime;
        f.area = F::ZoneAndWarningWidths;
        f.timedErrorLog = true;
    });
    forms.sensorModel = 3;
    return forms;
}

} // namespace ReportGenerations
