/*
 * Fills the encoder sheet that has tolerance tables for the hardware and FSoE inputs and a box for
 * each pattern. The base class calls fill() for an enabled input; it writes the general table,
 * then the two fixed boxes, then each pattern through fillPattern(). Pattern records are created
 * when first needed, reused at later refills and hidden when the count drops. Whether encoders 3
 * and 4 are in use decides which rows, boxes and table models appear throughout.
 */
#include "reportencoderrtvq10xwidget.h"

#include "reportvariabletable2inputencodermodel.h"
#include "reportvariabletable4inputencodermodel.h"
#include "reportvariabletableview.h"
#include "reportvariabletalbestaticfsoeencoder_angular.h"
#include "reportvariabletalbestaticfsoeencoder_independent.h"
#include "reportvariabletalbestaticfsoeencoder_velocity.h"
#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"
#include "settings/usetype.h"

#include <QGroupBox>
#include <QLayout>

ReportEncoderRTVQ10XWidget::ReportEncoderRTVQ10XWidget(QWidget *parent)
    : EncoderReportWidget(parent)
{ }

ReportEncoderRTVQ10XWidget::~ReportEncoderRTVQ10XWidget()
{
    // The records are members of this class and are gone once the base destructor runs, so they
    // are deleted here, while the pattern box around them still exists.
    deletePatternRecords();
}

void ReportEncoderRTVQ10XWidget::deletePatternRecords()
{
    // Within a record the tables go before their boxes, and the outer box goes last.
    for (auto it = m_patterns.crbegin(); it != m_patterns.crend(); ++it) {
        delete it->encoderTable.data();
        delete it->angularTable.data();
        delete it->angularBox.data();
        delete it->independentTable.data();
        delete it->independentBox.data();
        delete it->velocityTable.data();
        delete it->velocityBox.data();
        delete it->rows.data();
        delete it->box.data();
    }
    // Without this, fillPattern() would find the old records and not build new ones.
    m_patterns.clear();
}

QString ReportEncoderRTVQ10XWidget::sheetName() const
{
    // Compared with the model's "useReportEncoderClass", so it has to match the catalogue's
    // spelling exactly.
    return QStringLiteral("ReportEncoderRTVQ10XWidget");
}

QString ReportEncoderRTVQ10XWidget::firstBoxTitle() const
{
    return EncoderInputSetting::zebSettingsLabel();
}

QString ReportEncoderRTVQ10XWidget::secondBoxTitle() const
{
    return EncoderInputSetting::fsoeSettingsLabel();
}

void ReportEncoderRTVQ10XWidget::fill(const EncoderInputSetting &input)
{
    const bool use34 = input.encoder34Use();
    ReportVariableTableRows general {
        makeRow(statusText(), enabledText(true)),
        makeRow(EncoderInputSetting::areaSwitchingTypeLabel(),
                EncoderInputSetting::areaSwitchTypeText(input.areaSwitchType())),
        makeRow(EncoderInputSetting::inputSourceText(true), enabledText(input.hardwareInputUsed())),
        makeRow(EncoderInputSetting::patternCountLabel(), QString::number(input.patternCount())),
        makeRow(EncoderInputSetting::encoder34UseLabel(), enabledText(use34))
    };
    // The vehicle's geometry matters unless the vehicle velocity comes over FSoE alone.
    if (use34
        && (input.areaSwitchType() != EncoderInputSetting::FSoEAgvVelocity
            || input.hardwareInputUsed()))
        general << makeRow(EncoderInputSetting::agvWidthLabel(),
                           EncoderInputSetting::cmText(input.baseLine()))
                << makeRow(EncoderInputSetting::rightSideEncodersLabel(),
                           EncoderInputSetting::encoderPairLabel(input.rightSide()));
    // Five rows, or seven when the vehicle's geometry was added.
    m_generalTable->setReportVariableArgs(general);

    // The argument is a pair number as encoderPairLabel() takes it: below, 0 goes with encoder
    // indexes 0 and 1, and 2 with indexes 2 and 3.
    const auto toleranceLabel = [](int pair) {
        return QStringLiteral("%1 %2").arg(EncoderInputSetting::encoderPairLabel(pair),
                                           EncoderInputSetting::toleranceLabel());
    };
    m_firstBox->setVisible(input.hardwareInputUsed());
    // Without hardware input the table keeps its old rows, out of sight in the hidden box until
    // they are next written.
    if (input.hardwareInputUsed()) {
        m_firstBox->setTitle(firstBoxTitle());
        ReportVariableTableRows zeb { makeRow(
            toleranceLabel(0), EncoderInputSetting::percentText(input.errorTolerance())) };
        for (int i = 0; i < 2; ++i)
            zeb << makeRow(EncoderInputSetting::encoderPulseLabel(i),
                           EncoderInputSetting::countPerCmText(input.encoderPulse(i)));
        // The second pair adds its own tolerance and two pulse rows, which makes six rows where
        // one pair has three.
        if (use34) {
            zeb << makeRow(toleranceLabel(2),
                           EncoderInputSetting::percentText(input.errorTolerance34()));
            for (int i = 2; i < 4; ++i)
                zeb << makeRow(EncoderInputSetting::encoderPulseLabel(i),
                               EncoderInputSetting::countPerCmText(input.encoderPulse(i)));
        }
        if (m_firstTable)
            m_firstTable->setReportVariableArgs(zeb);
    }

    m_secondBox->setTitle(secondBoxTitle());
    // Needed at each fill, because updateValues() hides this box while the input is disabled.
    m_secondBox->show();
    ReportVariableTableRows fsoe { makeRow(
        toleranceLabel(0), EncoderInputSetting::percentText(input.fsoeErrorTolerance12())) };
    if (use34)
        fsoe << makeRow(toleranceLabel(2),
                        EncoderInputSetting::percentText(input.fsoeErrorTolerance34()));
    if (m_secondTable)
        m_secondTable->setReportVariableArgs(fsoe);

    m_patternBox->setTitle(EncoderInputSetting::patternSettingsLabel());
    m_patternBox->show();
    // The general table prints the configured count as it is, but this one is capped by the list:
    // with a count of 4 and 2 patterns, only patterns 0 and 1 are filled.
    const int count = shownPatternCount(input);
    for (int i = 0; i < count; ++i)
        fillPattern(i, input);
    // Records left from an earlier, larger count would otherwise stay visible with old values.
    hidePatterns(count);
}

void ReportEncoderRTVQ10XWidget::addPatternRecord()
{
    PatternRecord record;
    // The titles are left empty here because fillPattern() sets them at each refill, which also
    // brings them into the current language.
    record.box = addInnerBox(m_patternBox, QString(), false);
    record.rows = addInnerTable(record.box);
    // Each inner box is appended to the record box's layout, so the order of creation is the order
    // on screen.
    record.independentBox = addInnerBox(record.box, QString(), false);
    record.independentTable = addInnerTable(record.independentBox);
    record.velocityBox = addInnerBox(record.box, QString(), false);
    record.velocityTable = addInnerTable(record.velocityBox);
    record.angularBox = addInnerBox(record.box, QString(), false);
    record.angularTable = addInnerTable(record.angularBox);
    record.encoderTable = addInnerTable(record.box);
    m_patterns << record;
}

void ReportEncoderRTVQ10XWidget::fillPattern(int index, const EncoderInputSetting &input)
{
    // Records are added in order up to the index asked for: index 2 on an empty list makes three.
    while (m_patterns.size() <= index)
        addPatternRecord();
    const PatternRecord &record = m_patterns.at(index);
    // A record that has lost one of its widgets is skipped as a whole.
    if (!record.box || !record.rows || !record.independentBox || !record.independentTable
        || !record.velocityBox || !record.velocityTable || !record.angularBox
        || !record.angularTable || !record.encoderTable)
        return;
    record.box->setTitle(EncoderInputSetting::patternLabel(index));
    record.box->show();
    // The index must lie inside the pattern list, which the capped count in fill() ensures. The
    // local copy outlives the table models, which are given its address and are deleted inside
    // showEncoderTable().
    const EncoderPatternSetting pattern = input.patterns().at(index);
    ReportVariableTableRows rows { makeRow(EncoderInputSetting::patternTypeLabel(),
                                           EncoderInputSetting::useTypeText(pattern.type())),
                                   makeRow(EncoderInputSetting::patternCommentLabel(),
                                           pattern.patternComment()) };
    const bool staticInput = pattern.type() == StaticInput;
    const bool encoderInput = pattern.type() == EncoderInput;
    // Visibility is set for both input types each time, because a reused record may have shown the
    // other one before. A pattern of neither type keeps only its table of general rows.
    record.independentBox->setVisible(staticInput);
    record.velocityBox->setVisible(staticInput);
    record.angularBox->setVisible(staticInput && input.encoder34Use());
    record.encoderTable->setVisible(encoderInput);
    if (staticInput) {
        rows << makeRow(EncoderInputSetting::areaLabel(-1),
                        EncoderInputSetting::areaLabel(pattern.staticArea()));
        record.independentBox->setTitle(EncoderInputSetting::independentCheckLabel());
        showEncoderTable(record.independentTable,
                         new ReportVariableTalbeStaticFSoEEncoder_Independent, input, pattern);
        record.velocityBox->setTitle(EncoderInputSetting::agvVelocityMonitoringLabel());
        showEncoderTable(record.velocityTable, new ReportVariableTalbeStaticFSoEEncoder_Velocity,
                         input, pattern);
        // The same condition as for the box's visibility above. The two must stay in step, or a
        // visible table would show rows from an earlier refill.
        if (input.encoder34Use()) {
            record.angularBox->setTitle(EncoderInputSetting::agvAngularVelocityMonitoringLabel());
            showEncoderTable(record.angularTable, new ReportVariableTalbeStaticFSoEEncoder_Angular,
                             input, pattern);
        }
    } else if (encoderInput) {
        // One table serves both cases; the setting picks the model class that supplies its rows.
        if (input.encoder34Use())
            showEncoderTable(record.encoderTable, new ReportVariableTable4InputEncoderModel, input,
                             pattern);
        else
            showEncoderTable(record.encoderTable, new ReportVariableTable2InputEncoderModel, input,
                             pattern);
    }
    // Written last because a static input has added its area row by now: three rows in that case,
    // two otherwise.
    record.rows->setReportVariableArgs(rows);
}

void ReportEncoderRTVQ10XWidget::hidePatterns(int count)
{
    // With five records and a count of 2, records 2 to 4 are hidden. They keep their rows until
    // fillPattern() uses them again.
    for (int i = count; i < m_patterns.size(); ++i) {
        if (m_patterns.at(i).box)
            m_patterns.at(i).box->hide();
    }
}
