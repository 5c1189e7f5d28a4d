/*
 * Builds a table with one row per monitored velocity range, under a title row. update() picks one
 * of two layouts by encoder34Use(), takes the limits from the pattern's matching getters, and
 * turns them into text before the rows go to the model. Every row has four cells, the last one
 * empty.
 */
#include "reportvariabletalbestaticencoder.h"

#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"

ReportVariableTalbeStaticEncoder::ReportVariableTalbeStaticEncoder(QObject *parent)
    : ReportVariableTalbeBaseEncoder(parent)
{ }

ReportVariableTableRow ReportVariableTalbeStaticEncoder::headerRow()
{
    return { titleCell(EncoderInputSetting::velocityMonitoringLabel()),
             titleCell(EncoderInputSetting::fromVelocityLabel()),
             titleCell(EncoderInputSetting::toVelocityLabel()), titleCell(QString()) };
}

ReportVariableTableRow ReportVariableTalbeStaticEncoder::velocityRow(const QString &label,
                                                                     const QString &from,
                                                                     const QString &to)
{
    // The empty fourth cell matches the header row's empty last title, so both helpers must change
    // together.
    return { ReportVariableTableArgs(label), ReportVariableTableArgs(from),
             ReportVariableTableArgs(to), ReportVariableTableArgs() };
}

void ReportVariableTalbeStaticEncoder::update()
{
    const EncoderPatternSetting &p = *pattern();
    const auto velocity = [](long value) { return EncoderInputSetting::velocityText(value); };
    ReportVariableTableRows rows { headerRow() };
    // In this layout the three checks add rows independently of one another: with all of them on,
    // the table gets 1 + 4 + 1 = 6 rows below the header.
    if (input()->encoder34Use()) {
        if (p.checkSpeed())
            rows << velocityRow(EncoderInputSetting::encoderVelocityLabel(-4),
                                velocity(p.static1234_FromSpeed_4Input()),
                                velocity(p.static1234_ToSpeed_4Input()));
        if (p.checkIndepend()) {
            const long pairs[4][2]
                = { { p.independ1_FromSpeed_4Input(), p.independ1_ToSpeed_4Input() },
                    { p.independ2_FromSpeed_4Input(), p.independ2_ToSpeed_4Input() },
                    { p.independ3_FromSpeed_4Input(), p.independ3_ToSpeed_4Input() },
                    { p.independ4_FromSpeed_4Input(), p.independ4_ToSpeed_4Input() } };
            // The label argument is an index from 0 for a single encoder's row, and minus the
            // number of encoders for a row they share, such as the -4 above.
            for (int i = 0; i < 4; ++i)
                rows << velocityRow(EncoderInputSetting::encoderVelocityLabel(i),
                                    velocity(pairs[i][0]), velocity(pairs[i][1]));
        }
        if (p.checkAngularSpeed())
            rows << velocityRow(
                EncoderInputSetting::angularVelocityLabel(),
                EncoderInputSetting::angularVelocityText(p.staticAngularFromSpeed_4Input()),
                EncoderInputSetting::angularVelocityText(p.staticAngularToSpeed_4Input()));
    } else if (p.checkSpeed()) {
        // Here checkIndepend() counts only while checkSpeed() is on; with checkSpeed() off the
        // table has no velocity rows at all.
        if (p.checkIndepend()) {
            rows << velocityRow(EncoderInputSetting::encoderVelocityLabel(0),
                                velocity(p.independ1_or_Static12_FromSpeed_2Input()),
                                velocity(p.independ1_or_Static12_ToSpeed_2Input()))
                 << velocityRow(EncoderInputSetting::encoderVelocityLabel(1),
                                velocity(p.independ2_FromSpeed_2Input()),
                                velocity(p.independ2_ToSpeed_2Input()));
        } else {
            // The shared limits come from the same getters as the first encoder's above; only the
            // label, -2 instead of 0, tells the two cases apart.
            rows << velocityRow(EncoderInputSetting::encoderVelocityLabel(-2),
                                velocity(p.independ1_or_Static12_FromSpeed_2Input()),
                                velocity(p.independ1_or_Static12_ToSpeed_2Input()));
        }
    }
    // With no check on, this still replaces the old rows, leaving the header alone.
    setReportVariableTableArgs(rows);
    setMinimumColumnWidth(200);
}
