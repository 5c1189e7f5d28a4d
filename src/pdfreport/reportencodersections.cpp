/*
 * Turns the encoder settings into titled rows and tables for the project report. encoderInputRows
 * and patternListRows each give one list of rows, while patternTables gives the tables of one
 * pattern and splits by pattern type into a static-input and an encoder-input path. m_forms
 * decides which rows and which table layout appear, and m_settings supplies the values. The
 * methods read both and change neither, so they can be called in any order. usedPatternCount
 * bounds the pattern index for both the list and the pages, which keeps the two in step.
 */
#include "reportencodersections.h"

#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"
#include "settings/masterslavesetting.h"
#include "settings/safetysensorsettings.h"

#include <QCoreApplication>

namespace {
// The two texts go into one arg() call, which fills both places in a single pass. With chained
// calls, a "%1" or "%2" inside the first text would be taken for a placeholder by the second call.
QString joinedLabel(const QString &first, const QString &second)
{
    return QStringLiteral("%1 %2").arg(first, second);
}

// "From velocity[cm/sec]": the caption runs into its unit.
QString captionWithUnit(const QString &caption, const QString &unit)
{
    return caption + unit;
}

// The lower and upper limit of a checked velocity row, "--" for an unchecked one.
QStringList limitTexts(bool checked, long from, long to)
{
    // The limits are ignored for an unchecked row, so callers may pass zeros. Both branches return
    // two texts, which keeps the column count of the row the same either way.
    if (!checked)
        return { QStringLiteral("--"), QStringLiteral("--") };
    return { QString::number(from), QString::number(to) };
}

// One from/to pair, so that a limits function can return both values at once and
// addIndependentRows can take it as a function pointer.
struct EncoderLimits
{
    long from;
    long to;
};

// The encoder index is zero-based, and any index other than 0, 1 or 2 yields the limits of encoder
// 4. Callers therefore keep to 0 to 3. The signature has to stay the same as that of
// fsoeIndependentLimits, because zebAndFsoeVelocityTable passes either one through the same
// pointer type.
EncoderLimits zebIndependentLimits(const EncoderPatternSetting &pattern, int encoder)
{
    switch (encoder) {
    case 0:
        return { pattern.independ1_FromSpeed_4Input(), pattern.independ1_ToSpeed_4Input() };
    case 1:
        return { pattern.independ2_FromSpeed_4Input(), pattern.independ2_ToSpeed_4Input() };
    case 2:
        return { pattern.independ3_FromSpeed_4Input(), pattern.independ3_ToSpeed_4Input() };
    default:
        return { pattern.independ4_FromSpeed_4Input(), pattern.independ4_ToSpeed_4Input() };
    }
}

// The FSoE counterpart of zebIndependentLimits, with the same index rule: 0 to 2 select encoders 1
// to 3, and everything else selects encoder 4.
EncoderLimits fsoeIndependentLimits(const EncoderPatternSetting &pattern, int encoder)
{
    switch (encoder) {
    case 0:
        return { pattern.fsoeIndepend_Encoder1_From(), pattern.fsoeIndepend_Encoder1_To() };
    case 1:
        return { pattern.fsoeIndepend_Encoder2_From(), pattern.fsoeIndepend_Encoder2_To() };
    case 2:
        return { pattern.fsoeIndepend_Encoder3_From(), pattern.fsoeIndepend_Encoder3_To() };
    default:
        return { pattern.fsoeIndepend_Encoder4_From(), pattern.fsoeIndepend_Encoder4_To() };
    }
}
} // namespace

// The form alone picks the layout. Whether the encoder input is enabled plays no part here, so a
// disabled input still gets its full set of rows, with the status row telling the reader.
ReportRows ReportEncoderSections::encoderInputRows() const
{
    return m_forms.encoderTable == ReportForms::ZebAndFsoeEncoders ? zebAndFsoeEncoderRows()
                                                                   : wiredEncoderRows();
}

// The rows for encoders 1 and 2 are written in every case, those for encoders 3 and 4 only when
// the second pair is in use. Heading rows pass 1 to addRow and value rows pass 0, as in the other
// tables of this class.
ReportRows ReportEncoderSections::wiredEncoderRows() const
{
    const EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    const MasterSlaveSetting *masterSlave = m_settings->masterSlaveSetting();
    // Device 0 does not count as a slave, and neither does any device while the master/slave
    // function is off. On a slave the right side, the input terminals and the width print "--",
    // whereas tolerances and pulses still show the stored values.
    const bool slave = masterSlave->enabled() && masterSlave->currentDevice() != 0;
    const QString none = QStringLiteral("--");
    ReportRows rows;
    addRow(EncoderInputSetting::encoderInputSettingsLabel(), rows, 1);
    addRow(statusLabel(), enabledText(encoder->enabled()), rows, 0);
    addRow(EncoderInputSetting::patternCountLabel(), QString::number(encoder->patternCount()), rows,
           0);
    const bool pair34 = encoder->encoder34Use();
    // The right side names a pair of encoders, so the row has a meaning only when there are two
    // pairs to choose from.
    if (pair34) {
        addRow(EncoderInputSetting::encoder34UseLabel(), enabledText(pair34), rows, 0);
        addRow(EncoderInputSetting::rightSideEncodersLabel(),
               slave ? none : EncoderInputSetting::encoderPairLabel(encoder->rightSide()), rows, 0);
    }
    addRow(EncoderInputSetting::encoder12SettingsLabel(), rows, 1, 1);
    addRow(EncoderInputSetting::toleranceLabel(),
           EncoderInputSetting::percentText(encoder->errorTolerance()), rows, 0);
    for (int i = 0; i < 2; ++i)
        addRow(EncoderInputSetting::encoderPulseLabel(i),
               EncoderInputSetting::countPerCmText(encoder->encoderPulse(i)), rows, 0);
    // Everything below concerns encoders 3 and 4. With one pair in use the section ends here.
    if (!pair34)
        return rows;
    addRow(EncoderInputSetting::encoder34SettingsLabel(), rows, 1);
    addRow(EncoderInputSetting::toleranceLabel(),
           EncoderInputSetting::percentText(encoder->errorTolerance34()), rows, 0);
    // Encoder indexes are zero-based, so 2 and 3 are the second pair. The first loop covers 0 and
    // 1 in the same way.
    for (int i = 2; i < 4; ++i)
        addRow(EncoderInputSetting::encoderPulseLabel(i),
               EncoderInputSetting::countPerCmText(encoder->encoderPulse(i)), rows, 0);
    addRow(EncoderInputSetting::inputForEncoderLabel(2),
           slave ? none : EncoderInputSetting::inputTerminalText(encoder->encoder3Tarminal()), rows,
           0);
    addRow(EncoderInputSetting::inputForEncoderLabel(3),
           slave ? none : EncoderInputSetting::inputTerminalText(encoder->encoder4Tarminal()), rows,
           0);
    addRow(EncoderInputSetting::agvWidthLabel(),
           slave ? none : EncoderInputSetting::cmText(encoder->baseLine()), rows, 0);
    return rows;
}

// Writes the general rows first, then the hardware block when that input is used, then the FSoE
// block in every case. Each tolerance caption is prefixed with its pair, because here both pairs
// share one heading instead of having one each as in wiredEncoderRows.
ReportRows ReportEncoderSections::zebAndFsoeEncoderRows() const
{
    const EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    const bool pair34 = encoder->encoder34Use();
    const QString tolerance12 = joinedLabel(EncoderInputSetting::encoderPairLabel(1),
                                            EncoderInputSetting::toleranceLabel());
    const QString tolerance34 = joinedLabel(EncoderInputSetting::encoderPairLabel(2),
                                            EncoderInputSetting::toleranceLabel());
    ReportRows rows;
    addRow(EncoderInputSetting::encoderInputSettingsLabel(), rows, 1);
    addRow(statusLabel(), enabledText(encoder->enabled()), rows, 0);
    addRow(EncoderInputSetting::areaSwitchingTypeLabel(),
           EncoderInputSetting::areaSwitchTypeText(encoder->areaSwitchType()), rows, 0);
    addRow(EncoderInputSetting::inputSourceText(true), enabledText(encoder->hardwareInputUsed()),
           rows, 0);
    addRow(EncoderInputSetting::patternCountLabel(), QString::number(encoder->patternCount()), rows,
           0);
    addRow(EncoderInputSetting::encoder34UseLabel(), enabledText(pair34), rows, 0);
    if (pair34) {
        addRow(EncoderInputSetting::agvWidthLabel(),
               EncoderInputSetting::cmText(encoder->baseLine()), rows, 0);
        addRow(EncoderInputSetting::rightSideEncodersLabel(),
               EncoderInputSetting::encoderPairLabel(encoder->rightSide()), rows, 0);
    }
    // The pulses and the hardware tolerances belong to the hardware input. Without it the whole
    // block, heading included, is left out and the section goes straight on to FSoE.
    if (encoder->hardwareInputUsed()) {
        addRow(EncoderInputSetting::zebSettingsLabel(), rows, 1);
        const int encoders = pair34 ? 4 : 2;
        for (int i = 0; i < encoders; ++i) {
            // A tolerance row goes before the first encoder of each pair. With four encoders the
            // order is tolerance of pair 1, pulses of encoders 1 and 2, tolerance of pair 2,
            // pulses of encoders 3 and 4. With two encoders index 2 is not reached, so the second
            // tolerance does not appear.
            if (i == 0 || i == 2)
                addRow(i == 0 ? tolerance12 : tolerance34,
                       EncoderInputSetting::percentText(i == 0 ? encoder->errorTolerance()
                                                               : encoder->errorTolerance34()),
                       rows, 0);
            addRow(EncoderInputSetting::encoderPulseLabel(i),
                   EncoderInputSetting::countPerCmText(encoder->encoderPulse(i)), rows, 0);
        }
    }
    addRow(EncoderInputSetting::fsoeSettingsLabel(), rows, 1);
    addRow(tolerance12, EncoderInputSetting::percentText(encoder->fsoeErrorTolerance12()), rows, 0);
    if (pair34)
        addRow(tolerance34, EncoderInputSetting::percentText(encoder->fsoeErrorTolerance34()), rows,
               0);
    return rows;
}

ReportRows ReportEncoderSections::patternListRows() const
{
    // Held in a local so that the references taken in the loop stay valid for as long as they are
    // used.
    const QVector<EncoderPatternSetting> patterns = m_settings->encoderInputSetting()->patterns();
    ReportRows rows;
    QStringList caption { EncoderInputSetting::patternSelectLabel(),
                          EncoderInputSetting::patternTypeLabel() };
    // The comment column is added here to the caption and below to each pattern row under the same
    // flag. The two conditions must change together, or the caption and the rows would differ in
    // width.
    if (m_forms.patternComments)
        caption << EncoderInputSetting::patternCommentLabel();
    addRow(caption, rows, 1);
    // The loop bound is also limited by the size of the list, which at(i) needs because it does
    // not accept an index past the end.
    for (int i = 0; i < usedPatternCount(); ++i) {
        const EncoderPatternSetting &pattern = patterns.at(i);
        QStringList texts { EncoderInputSetting::patternLabel(i),
                            EncoderInputSetting::useTypeText(pattern.type()) };
        if (m_forms.patternComments)
            texts << pattern.patternComment();
        addRow(texts, rows, 0);
    }
    return rows;
}

int ReportEncoderSections::usedPatternCount() const
{
    const EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    // A count of 8 with 5 patterns held gives 5, a count of 3 with 5 held gives 3, and a negative
    // count gives 0.
    return qMax(0, qMin(encoder->patternCount(), encoder->patterns().size()));
}

QList<ReportTable> ReportEncoderSections::patternTables(int pattern) const
{
    // Must come before the at() call below, which requires a valid index. The upper bound is the
    // used count and not the size of the list, so a pattern that is held but lies beyond the count
    // gets no page either.
    if (pattern < 0 || pattern >= usedPatternCount())
        return {};
    const EncoderPatternSetting setting = m_settings->encoderInputSetting()->patterns().at(pattern);
    // A type other than the two input kinds gives an empty list, the same answer as for an unused
    // pattern.
    switch (setting.type()) {
    case StaticInput:
        return staticPatternTables(pattern, setting);
    case EncoderInput:
        return encoderPatternTables(pattern, setting);
    default:
        return {};
    }
}

// Builds the page table first and adds at most one velocity table after it. The form decides the
// rows of the page as well as which of three velocity tables follows: the ZEB and FSoE one, the
// one for four encoders or the one for two.
QList<ReportTable>
ReportEncoderSections::staticPatternTables(int pattern, const EncoderPatternSetting &setting) const
{
    const ReportForms::StaticPatternForm form = m_forms.staticPattern;
    const bool pair34 = m_settings->encoderInputSetting()->encoder34Use();
    const bool commented = form == ReportForms::CommentAndIndependentCheck
        || form == ReportForms::ZebAndFsoeVelocities;
    ReportTable page;
    addRow(EncoderInputSetting::patternLabel(pattern), page.rows, 1);
    addRow(EncoderInputSetting::patternTypeLabel(), EncoderInputSetting::useTypeText(StaticInput),
           page.rows, 0);
    if (commented)
        addRow(EncoderInputSetting::patternCommentLabel(), setting.patternComment(), page.rows, 0);
    // areaLabel(-1) supplies the caption here, as it does for the area column in
    // encoderSpeedTable, while a real area index supplies the value.
    addRow(EncoderInputSetting::areaLabel(-1), EncoderInputSetting::areaLabel(setting.staticArea()),
           page.rows, 0);
    // Returns before the check rows are added, because this form's velocity table has a status
    // column that shows each check next to its limits.
    if (form == ReportForms::ZebAndFsoeVelocities)
        return { page, zebAndFsoeVelocityTable(setting) };

    addRow(EncoderInputSetting::velocityMonitoringLabel(), enabledText(setting.checkSpeed()),
           page.rows, 0);
    // In the form with comments the independent check row appears whatever the speed check says.
    // In the IndependentCheckRow form it appears only under an enabled speed check, and the
    // SpeedOnly form does not have it.
    if (form == ReportForms::CommentAndIndependentCheck
        || (form == ReportForms::IndependentCheckRow && setting.checkSpeed()))
        addRow(EncoderInputSetting::independentCheckLabel(), enabledText(setting.checkIndepend()),
               page.rows, 0);
    if (form == ReportForms::CommentAndIndependentCheck && pair34)
        addRow(EncoderInputSetting::angularVelocityLabel(),
               enabledText(setting.checkAngularSpeed()), page.rows, 0);
    QList<ReportTable> tables { page };
    // Four encoders have their own stored limits and an angular velocity, which the two-encoder
    // table cannot show. The other forms go on to staticVelocityTable even when the second pair is
    // in use.
    if (form == ReportForms::CommentAndIndependentCheck && pair34) {
        tables << independentVelocityTable(setting);
        return tables;
    }
    const ReportTable velocities = staticVelocityTable(setting);
    // With the speed check off the table has no rows and is left out, so the page consists of one
    // table.
    if (!velocities.rows.isEmpty())
        tables << velocities;
    return tables;
}

// Limits for two encoders, as one row for the pair or one row per encoder. The result is empty,
// without even a heading, when the speed check is off, and staticPatternTables relies on that to
// drop the table.
ReportTable ReportEncoderSections::staticVelocityTable(const EncoderPatternSetting &pattern) const
{
    // The second value equals the number of texts in each row, here label, from and to. The other
    // tables follow the same rule, so a new column means changing this number as well as every
    // row.
    ReportTable table { {}, 3 };
    if (!pattern.checkSpeed())
        return table;
    addRow(QStringList { EncoderInputSetting::velocityMonitoringLabel(),
                         EncoderInputSetting::fromVelocityLabel(),
                         EncoderInputSetting::toVelocityLabel() },
           table.rows, 1);
    // This form prints bare numbers and does not look at the independent check, so one row for the
    // pair is all it has. The label index is -2 where a row stands for both encoders, and 0 or 1
    // where it stands for one of them.
    if (m_forms.staticPattern == ReportForms::SpeedOnly) {
        addRow(QStringList { EncoderInputSetting::encoderVelocityLabel(-2),
                             QString::number(pattern.independ1_or_Static12_FromSpeed_2Input()),
                             QString::number(pattern.independ1_or_Static12_ToSpeed_2Input()) },
               table.rows, 0);
        return table;
    }
    // From the generation with the independent check on, speeds carry their unit.
    const bool independent = pattern.checkIndepend();
    // One stored pair of limits serves two purposes. With the independent check off it holds for
    // encoders 1 and 2 together, and with it on it is the range of encoder 1 alone, so the label
    // has to follow the flag.
    addRow(
        QStringList {
            EncoderInputSetting::encoderVelocityLabel(independent ? 0 : -2),
            EncoderInputSetting::velocityText(pattern.independ1_or_Static12_FromSpeed_2Input()),
            EncoderInputSetting::velocityText(pattern.independ1_or_Static12_ToSpeed_2Input()) },
        table.rows, 0);
    // Encoder 2 has limits of its own only under the independent check. Otherwise the row above
    // already covers it.
    if (independent)
        addRow(
            QStringList { EncoderInputSetting::encoderVelocityLabel(1),
                          EncoderInputSetting::velocityText(pattern.independ2_FromSpeed_2Input()),
                          EncoderInputSetting::velocityText(pattern.independ2_ToSpeed_2Input()) },
            table.rows, 0);
    return table;
}

// The three checks are separate here, and each one adds its own rows. With the speed and
// independent checks on and the angular one off, the table has a heading, one row for all four
// encoders and four single rows, six in total. With all three off it has no rows.
ReportTable
ReportEncoderSections::independentVelocityTable(const EncoderPatternSetting &pattern) const
{
    ReportTable table { {}, 3 };
    if (!pattern.checkSpeed() && !pattern.checkIndepend() && !pattern.checkAngularSpeed())
        return table;
    addRow(QStringList { EncoderInputSetting::velocityMonitoringLabel(),
                         EncoderInputSetting::fromVelocityLabel(),
                         EncoderInputSetting::toVelocityLabel() },
           table.rows, 1);
    if (pattern.checkSpeed())
        addRow(
            QStringList { EncoderInputSetting::encoderVelocityLabel(-4),
                          EncoderInputSetting::velocityText(pattern.static1234_FromSpeed_4Input()),
                          EncoderInputSetting::velocityText(pattern.static1234_ToSpeed_4Input()) },
            table.rows, 0);
    if (pattern.checkIndepend()) {
        // The count is fixed at four because staticPatternTables calls this method only when the
        // second encoder pair is in use.
        for (int encoder = 0; encoder < 4; ++encoder) {
            const EncoderLimits limits = zebIndependentLimits(pattern, encoder);
            addRow(QStringList { EncoderInputSetting::encoderVelocityLabel(encoder),
                                 EncoderInputSetting::velocityText(limits.from),
                                 EncoderInputSetting::velocityText(limits.to) },
                   table.rows, 0);
        }
    }
    // The angular limits share the columns of the linear ones. The heading names no unit, so these
    // values go through their own text function.
    if (pattern.checkAngularSpeed())
        addRow(
            QStringList {
                EncoderInputSetting::angularVelocityLabel(),
                EncoderInputSetting::angularVelocityText(pattern.staticAngularFromSpeed_4Input()),
                EncoderInputSetting::angularVelocityText(pattern.staticAngularToSpeed_4Input()) },
            table.rows, 0);
    return table;
}

// Stacks up to three blocks in one table of four columns: independent limits, velocity limits and,
// with four encoders, angular velocity limits. Each block opens with its own heading row that
// carries the unit, so the values below are plain numbers. Rows for the hardware input appear only
// when it is used, while the FSoE encoder and main device rows are always there.
ReportTable
ReportEncoderSections::zebAndFsoeVelocityTable(const EncoderPatternSetting &pattern) const
{
    const EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    const bool hardware = encoder->hardwareInputUsed();
    const bool pair34 = encoder->encoder34Use();
    const int encoders = pair34 ? 4 : 2;
    ReportTable table { {}, 4 };
    // Label and status come first, followed by the two texts from limitTexts, which makes the four
    // cells the table expects.
    const auto addLimitRow = [&table](const QString &label, bool checked, long from, long to) {
        addRow(QStringList { label, enabledText(checked) } + limitTexts(checked, from, to),
               table.rows, 0);
    };
    // A check that is off takes a single row standing for all encoders, labelled with the negated
    // encoder count. A check that is on takes one row per encoder. With four encoders that is one
    // row against four, and with two encoders one row against two. The limits argument selects the
    // ZEB or the FSoE values.
    const auto addIndependentRows =
        [&](const QString &word, bool checked,
            EncoderLimits (*limits)(const EncoderPatternSetting &, int)) {
            if (!checked) {
                addLimitRow(joinedLabel(word, EncoderInputSetting::encoderVelocityLabel(-encoders)),
                            false, 0, 0);
                return;
            }
            for (int e = 0; e < encoders; ++e) {
                const EncoderLimits range = limits(pattern, e);
                addLimitRow(joinedLabel(word, EncoderInputSetting::encoderVelocityLabel(e)), true,
                            range.from, range.to);
            }
        };
    const QString cmPerSec = EncoderInputSetting::cmPerSecLabel();
    const QString degPerSec = EncoderInputSetting::degPerSecLabel();
    addRow(QStringList { EncoderInputSetting::independentCheckLabel(), statusLabel(),
                         captionWithUnit(EncoderInputSetting::fromVelocityLabel(), cmPerSec),
                         captionWithUnit(EncoderInputSetting::toVelocityLabel(), cmPerSec) },
           table.rows, 1);
    // The first argument of translate is the context under which the translations are looked up.
    // It is independent of this class's name, and changing it without the translation files would
    // leave the source text in the report.
    if (hardware)
        addIndependentRows(QCoreApplication::translate("SafetyProjectReport05", "ZEB"),
                           pattern.checkIndepend(), &zebIndependentLimits);
    addIndependentRows(QCoreApplication::translate("SafetyProjectReport05", "FSoE"),
                       pattern.fsoeIndependMonitoringCheck(), &fsoeIndependentLimits);

    addRow(QStringList { EncoderInputSetting::agvVelocityMonitoringLabel(), statusLabel(),
                         captionWithUnit(EncoderInputSetting::fromVelocityLabel(), cmPerSec),
                         captionWithUnit(EncoderInputSetting::toVelocityLabel(), cmPerSec) },
           table.rows, 1);
    // The types are passed as 0, 1 and 2 in the order hardware input, FSoE encoder and FSoE main
    // device. Each number must stay with the getters used beside it, since the label is the only
    // thing that tells these rows apart.
    const auto switchText = [](int type) {
        return EncoderInputSetting::areaSwitchTypeText(
            EncoderInputSetting::EncoderAreaSwitchingType(type));
    };
    if (hardware)
        addLimitRow(switchText(0), pattern.checkSpeed(), pattern.static1234_FromSpeed_4Input(),
                    pattern.static1234_ToSpeed_4Input());
    addLimitRow(switchText(1), pattern.fsoeVelocityMonitoringEncoderCheck(),
                pattern.fsoeVelocityMonitoring_Encoder_From(),
                pattern.fsoeVelocityMonitoring_Encoder_To());
    addLimitRow(switchText(2), pattern.fsoeVelocityMonitoringMainDeviceCheck(),
                pattern.fsoeVelocityMonitoring_MainDevice_From(),
                pattern.fsoeVelocityMonitoring_MainDevice_To());
    // Angular velocity is reported only when the second encoder pair is in use, so for one pair
    // the table ends after the velocity block.
    if (!pair34)
        return table;
    addRow(QStringList { EncoderInputSetting::agvAngularVelocityMonitoringLabel(), statusLabel(),
                         captionWithUnit(EncoderInputSetting::fromVelocityLabel(), degPerSec),
                         captionWithUnit(EncoderInputSetting::toVelocityLabel(), degPerSec) },
           table.rows, 1);
    if (hardware)
        addLimitRow(switchText(0), pattern.checkAngularSpeed(),
                    pattern.staticAngularFromSpeed_4Input(), pattern.staticAngularToSpeed_4Input());
    addLimitRow(switchText(1), pattern.fsoeAngularVelocityMonitoringEncoderCheck(),
                pattern.fsoeAngularVelocityMonitoring_Encoder_From(),
                pattern.fsoeAngularVelocityMonitoring_Encoder_To());
    addLimitRow(switchText(2), pattern.fsoeAngularVelocityMonitoringMainDeviceCheck(),
                pattern.fsoeAngularVelocityMonitoring_MainDevice_From(),
                pattern.fsoeAngularVelocityMonitoring_MainDevice_To());
    return table;
}

// Forms without pattern comments use the plain speed table even with four encoders. Forms with
// comments choose by the number of encoders: the grid of speed and angular speed for two pairs,
// the plain table for one.
QList<ReportTable>
ReportEncoderSections::encoderPatternTables(int pattern, const EncoderPatternSetting &setting) const
{
    ReportTable page;
    addRow(EncoderInputSetting::patternLabel(pattern), page.rows, 1);
    addRow(EncoderInputSetting::patternTypeLabel(), EncoderInputSetting::useTypeText(EncoderInput),
           page.rows, 0);
    if (!m_forms.patternComments)
        return { page, encoderSpeedTable(setting) };
    addRow(EncoderInputSetting::patternCommentLabel(), setting.patternComment(), page.rows, 0);
    const bool pair34 = m_settings->encoderInputSetting()->encoder34Use();
    return { page, pair34 ? angularSpeedTable(setting) : encoderSpeedTable(setting) };
}

// One row per speed band, in the order in which the setting holds them. Without any band the table
// still has its heading row. The unit stands in the heading, so the cells are plain numbers.
ReportTable ReportEncoderSections::encoderSpeedTable(const EncoderPatternSetting &pattern) const
{
    ReportTable table { {}, 3 };
    const QString cmPerSec = EncoderInputSetting::cmPerSecLabel();
    addRow(QStringList { captionWithUnit(EncoderInputSetting::fromVelocityLabel(), cmPerSec),
                         captionWithUnit(EncoderInputSetting::toVelocityLabel(), cmPerSec),
                         EncoderInputSetting::areaLabel(-1) },
           table.rows, 1);
    const QVector<EncoderSpeedArgs> speeds = pattern.speeds();
    for (const EncoderSpeedArgs &band : speeds)
        addRow(QStringList { QString::number(band.fromSpeed()), QString::number(band.toSpeed()),
                             EncoderInputSetting::areaLabel(band.area()) },
               table.rows, 0);
    return table;
}

// Builds a grid with one column per angular band and one row per speed band, where each cell names
// the area selected by that combination. Two heading rows give the from and to values of the
// angular bands, and the first two cells of each later row give those of the speed band.
ReportTable ReportEncoderSections::angularSpeedTable(const EncoderPatternSetting &pattern) const
{
    const QVector<EncoderSpeedArgs> angular = pattern.angularSpeeds4Input();
    const QVector<EncoderSpeedArgs> speeds = pattern.speeds4Input();
    const EncoderPatternSetting::AreaGrid grid = pattern.selectAreas4Input();
    // Two leading columns hold the speed limits, so three angular bands make five columns.
    ReportTable table { {}, angular.size() + 2 };
    // The first two cells of the two heading rows form a corner of four: the angular unit belongs
    // to the values on its right, and the speed unit to the column below it.
    QStringList fromRow { EncoderInputSetting::fromLabel(), EncoderInputSetting::degPerSecLabel() };
    QStringList toRow { EncoderInputSetting::cmPerSecLabel(), EncoderInputSetting::toLabel() };
    for (const EncoderSpeedArgs &band : angular) {
        fromRow << QString::number(band.fromSpeed());
        toRow << QString::number(band.toSpeed());
    }
    addRow(fromRow, table.rows, 1);
    addRow(toRow, table.rows, 1);
    for (int row = 0; row < speeds.size(); ++row) {
        QStringList texts { QString::number(speeds.at(row).fromSpeed()),
                            QString::number(speeds.at(row).toSpeed()) };
        // The grid is addressed by column first: the angular band selects a list, and the row
        // selects the speed band inside it. Swapping the two would transpose the areas.
        for (int column = 0; column < angular.size(); ++column) {
            // A cell the grid does not hold selects no area, as 255 does.
            const QVector<EncoderSpeedArgs> band = grid.value(column);
            const int area
                = row < band.size() ? band.at(row).area() : EncoderPatternSetting::NoArea;
            // Areas are stored from 0 and printed from 1, so area 0 reads "1" and area 31 reads
            // "32". The test for NoArea has to come before the addition, or an empty cell would
            // print as 256.
            texts << (area == EncoderPatternSetting::NoArea ? QStringLiteral("--")
                                                            : QString::number(area + 1));
        }
        addRow(texts, table.rows, 0);
    }
    return table;
}
