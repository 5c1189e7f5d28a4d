/*
 * Defines the report forms of the models as a chain of functions. Each one takes its parent's
 * forms by value, applies a small change and returns the copy, so no state is shared and a change
 * to a parent reaches its descendants unless they set the same field again. Before editing a
 * generation, follow the calls down from it to see which others inherit the edit.
 */
#include "reportgenerations.h"

namespace {

// The parent's forms with the changed rows; a model code of -1 keeps the parent's model.
template<typename Change>
ReportForms generationWith(ReportForms forms, int versionType, Change change, int model = -1)
{
    // Set on every call, so a child has to pass its own code; unlike the model, the parent's
    // version is not kept.
    forms.versionType = versionType;
    // rtv passes 1, vnq10x 2 and rtvq 3. vnq11x and vnq12x pass nothing and so keep model 2 from
    // vnq10x.
    if (model >= 0)
        forms.sensorModel = model;
    // Runs last, so the change sees the new codes and has the final word on each field.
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
    // Assigns every field outright instead of relying on defaults, because rtv starts from vn24
    // and rtvq from vn05. The laser-off and interlock communication error rows, for example, are
    // on in vn24 and must be cleared here.
    forms.ethernetRows = false;
    forms.fsoeAddressRow = true;
    forms.operationModeRow = false;
    forms.laserOffRow = false;
    forms.displayRow = ReportForms::LcdRow;
    forms.auxiliaryRows = ReportForms::HardwareInputAuxiliaryRows;
    forms.udpRows = true;
    forms.edmSupported = false;
    forms.masterSlaveSupported = false;
    forms.functions = ReportForms::PerZone;
    forms.interlockCommErrorRows = false;
    forms.detection = ReportForms::ZoneOutputs;
}
} // namespace

namespace ReportGenerations {

ReportForms vn05()
{
    // The member defaults of ReportForms are this generation, so a changed default reaches every
    // model that does not override it.
    return ReportForms();
}

ReportForms vn20()
{
    return generationWith(vn05(), 2, [](ReportForms &f) {
        f.laserOffRow = true;
        f.displayRow = ReportForms::SegmentDisplayRow;
        f.area = ReportForms::ScanSkipAndResponseTimes;
        f.detection = ReportForms::OwnOutputsAndSlaves;
    });
}

ReportForms vn21()
{
    return generationWith(
        vn20(), 3, [](ReportForms &f) { f.reference = ReportForms::ToleranceAndResponseTime; });
}

ReportForms vn23()
{
    return generationWith(vn21(), 5, [](ReportForms &f) { f.timedErrorLog = true; });
}

ReportForms vn23LowCost()
{
    return generationWith(vn23(), 6, withoutEthernetAndEncoders);
}

ReportForms vn24()
{
    // Starts from vn23, not its low-cost variant, so the Ethernet and encoder fields stay as the
    // parent has them.
    return generationWith(vn23(), 7, [](ReportForms &f) {
        f.interlockCommErrorRows = true;
        f.auxiliaryRows = ReportForms::FunctionAuxiliaryRows;
        f.staticPattern = ReportForms::IndependentCheckRow;
    });
}

ReportForms vn24LowCost()
{
    return generationWith(vn24(), 8, withoutEthernetAndEncoders);
}

ReportForms rtv()
{
    return generationWith(
        vn24(), 1,
        [](ReportForms &f) {
            fieldbusForms(f);
            f.reference = ReportForms::ReferenceZoneTolerance;
            f.area = ReportForms::WarningZones;
            // vn23 turned the time stamps on and vn24 passes them down, so they have to be
            // switched off again.
            f.timedErrorLog = false;
        },
        1);
}

ReportForms vnq10x()
{
    return generationWith(
        vn24(), 1,
        [](ReportForms &f) {
            f.minDetectionWidthRow = false;
            f.contaminationRow = true;
            f.area = ReportForms::ZoneWidths;
            f.staticPattern = ReportForms::CommentAndIndependentCheck;
            f.patternComments = true;
        },
        2);
}

ReportForms vnq11x()
{
    return generationWith(vnq10x(), 1, [](ReportForms &f) {
        f.tcpRetransmissionRow = true;
        f.areaInputModeRow = true;
        f.masterSlave = ReportForms::CompatibilityMode;
    });
}

ReportForms vnq12x()
{
    return generationWith(vnq11x(), 1, [](ReportForms &f) {
        f.area = ReportForms::ZoneWidthsAndDevices;
        f.masterSlave = ReportForms::SlaveOutputTransmission;
    });
}

// Built on the first VN report, not on the later generations.
ReportForms rtvq()
{
    return generationWith(
        vn05(), 1,
        [](ReportForms &f) {
            // Starting from vn05 skips what vn20 to vn24 add. The reference rows of vn21 and the
            // timed log of vn23 are therefore set again below.
            fieldbusForms(f);
            f.minDetectionWidthRow = false;
            f.contaminationRow = true;
            f.encoderTable = ReportForms::ZebAndFsoeEncoders;
            f.patternComments = true;
            f.staticPattern = ReportForms::ZebAndFsoeVelocities;
            f.reference = ReportForms::ToleranceAndResponseTime;
            f.area = ReportForms::ZoneAndWarningWidths;
            f.timedErrorLog = true;
        },
        3);
}

} // namespace ReportGenerations
