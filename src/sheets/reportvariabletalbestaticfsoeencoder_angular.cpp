/*
 * Fills the angular velocity table with a header carrying the degrees-per-second unit, followed by
 * one row per check.
 */
#include "reportvariabletalbestaticfsoeencoder_angular.h"

#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"

ReportVariableTalbeStaticFSoEEncoder_Angular::ReportVariableTalbeStaticFSoEEncoder_Angular(
    QObject *parent)
    : ReportVariableTalbeStaticFSoEEncoder(parent)
{ }

void ReportVariableTalbeStaticFSoEEncoder_Angular::update()
{
    const EncoderPatternSetting &p = *pattern();
    ReportVariableTableRows rows { headerRow(EncoderInputSetting::degPerSecLabel()) };
    // This row depends on the hardware input, while the two FSoE rows below are added in every
    // case, so the table has three or four rows with its header. A check that is off keeps its row
    // and shows "--" for its limits, so the row count does not depend on the checks.
    if (input()->hardwareInputUsed())
        rows << monitoringRow(
            EncoderInputSetting::areaSwitchTypeText(EncoderInputSetting::ZebEncoderVelocity),
            p.checkAngularSpeed(), p.staticAngularFromSpeed_4Input(),
            p.staticAngularToSpeed_4Input());
    rows << monitoringRow(
        EncoderInputSetting::areaSwitchTypeText(EncoderInputSetting::FSoEEncoderVelocity),
        p.fsoeAngularVelocityMonitoringEncoderCheck(),
        p.fsoeAngularVelocityMonitoring_Encoder_From(),
        p.fsoeAngularVelocityMonitoring_Encoder_To());
    rows << monitoringRow(
        EncoderInputSetting::areaSwitchTypeText(EncoderInputSetting::FSoEAgvVelocity),
        p.fsoeAngularVelocityMonitoringMainDeviceCheck(),
        p.fsoeAngularVelocityMonitoring_MainDevice_From(),
        p.fsoeAngularVelocityMonitoring_MainDevice_To());
    setFSoERows(rows);
}
