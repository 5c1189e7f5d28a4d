/*
 * Lists the velocity limits encoder by encoder, first for the ZEB check and then for the FSoE
 * check. update() settles the number of encoders once and passes it to both row builders, so the
 * two blocks cover the same encoders.
 */
#include "reportvariabletalbestaticfsoeencoder_independent.h"

#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"

namespace {

QString independentRowLabel(const QString &prefix, int index)
{
    // Both texts go into a single arg() call, so a percent sign inside the prefix would not be
    // taken for a placeholder.
    return QStringLiteral("%1 %2").arg(prefix, EncoderInputSetting::encoderVelocityLabel(index));
}

} // namespace

ReportVariableTalbeStaticFSoEEncoder_Independent::ReportVariableTalbeStaticFSoEEncoder_Independent(
    QObject *parent)
    : ReportVariableTalbeStaticFSoEEncoder(parent)
{ }

void ReportVariableTalbeStaticFSoEEncoder_Independent::update()
{
    // With four encoders, hardware input and both checks on, the table has 1 + 4 + 4 = 9 rows;
    // with both checks off it has 1 + 1 + 1 = 3.
    const int encoders = input()->encoder34Use() ? 4 : 2;
    ReportVariableTableRows rows { headerRow(EncoderInputSetting::cmPerSecLabel()) };
    if (input()->hardwareInputUsed())
        rows << zebRows(encoders);
    rows << fsoeRows(encoders);
    setFSoERows(rows);
}

ReportVariableTableRows
ReportVariableTalbeStaticFSoEEncoder_Independent::zebRows(int encoders) const
{
    const EncoderPatternSetting &p = *pattern();
    const QString zeb = QStringLiteral("ZEB");
    // The negated count, -4 or -2, asks for the label of all encoders together; the zeros never
    // show, because a disabled row prints "--".
    if (!p.checkIndepend())
        return { monitoringRow(independentRowLabel(zeb, -encoders), false, 0, 0) };
    const long pairs[4][2] = { { p.independ1_FromSpeed_4Input(), p.independ1_ToSpeed_4Input() },
                               { p.independ2_FromSpeed_4Input(), p.independ2_ToSpeed_4Input() },
                               { p.independ3_FromSpeed_4Input(), p.independ3_ToSpeed_4Input() },
                               { p.independ4_FromSpeed_4Input(), p.independ4_ToSpeed_4Input() } };
    ReportVariableTableRows rows;
    // With two encoders the loop stops after the second pair, and the last two pairs are read but
    // not shown.
    for (int i = 0; i < encoders; ++i)
        rows << monitoringRow(independentRowLabel(zeb, i), true, pairs[i][0], pairs[i][1]);
    return rows;
}

ReportVariableTableRows
ReportVariableTalbeStaticFSoEEncoder_Independent::fsoeRows(int encoders) const
{
    const EncoderPatternSetting &p = *pattern();
    const QString fsoe = QStringLiteral("FSoE");
    if (!p.fsoeIndependMonitoringCheck())
        return { monitoringRow(independentRowLabel(fsoe, -encoders), false, 0, 0) };
    const long pairs[4][2] = { { p.fsoeIndepend_Encoder1_From(), p.fsoeIndepend_Encoder1_To() },
                               { p.fsoeIndepend_Encoder2_From(), p.fsoeIndepend_Encoder2_To() },
                               { p.fsoeIndepend_Encoder3_From(), p.fsoeIndepend_Encoder3_To() },
                               { p.fsoeIndepend_Encoder4_From(), p.fsoeIndepend_Encoder4_To() } };
    ReportVariableTableRows rows;
    for (int i = 0; i < encoders; ++i)
        rows << monitoringRow(independentRowLabel(fsoe, i), true, pairs[i][0], pairs[i][1]);
    return rows;
}
