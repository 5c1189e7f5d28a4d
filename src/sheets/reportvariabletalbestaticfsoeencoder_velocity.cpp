/*
 * Fills the vehicle velocity table with a header carrying the centimetres-per-second unit,
 * followed by one row per check.
 */
#include "reportvariabletalbestaticfsoeencoder_velocity.h"

#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"

ReportVariableTalbeStaticFSoEEncoder_Velocity::ReportVariableTalbeStaticFSoEEncoder_Velocity(
    QObject *parent)
    : ReportVariableTalbeStaticFSoEEncoder(parent)
{ }

void ReportVariableTalbeStaticFSoEEncoder_Velocity::update()
{
    const EncoderPatternSetting &p = *pattern();
    ReportVariableTableRows rows { headerRow(EncoderInputSetting::cmPerSecLabel()) };
    // Decides only whether the row exists; checkSpeed() then decides whether it shows limits or
    // "--". The two FSoE rows are added regardless, so without hardware input the table has the
    // header and two rows.
    if (input()->hardwareInputUsed())
        rows << monitoringRow(
            EncoderInputSetting::areaSwitchTypeText(EncoderInputSetting::ZebEncoderVelocity),
            p.checkSpeed(), p.static1234_FromSpeed_4Input(), p.static1234_ToSpeed_4Input());
    rows << monitoringRow(
        EncoderInputSetting::areaSwitchTypeText(EncoderInputSetting::FSoEEncoderVelocity),
        p.fsoeVelocityMonitoringEncoderCheck(), p.fsoeVelocityMonitoring_Encoder_From(),
        p.fsoeVelocityMonitoring_Encoder_To());
    rows << monitoringRow(
        EncoderInputSetting::areaSwitchTypeText(EncoderInputSetting::FSoEAgvVelocity),
        p.fsoeVelocityMonitoringMainDeviceCheck(), p.fsoeVelocityMonitoring_MainDevice_From(),
        p.fsoeVelocityMonitoring_MainDevice_To());
    setFSoERows(rows);
}
