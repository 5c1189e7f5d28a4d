/*
 * Fills the encoder report sheet from one EncoderInputSetting: a general table, one box for
 * encoders 1/2, one for encoders 3/4, and a box per pattern. readFlags() stores which optional
 * rows the model has, and fill() and fillPattern() read those flags. fill() writes the fixed
 * tables first, then calls fillPattern() for each shown pattern and hidePatterns() for the
 * leftover boxes. Pattern widgets are created on demand and kept between fills in three parallel
 * lists, where one index means one pattern. The lists hold QPointers, so a widget destroyed
 * elsewhere reads as null.
 */
#include "reportencoderwidget.h"

#include "catalogue/jsonvalues.h"
#include "reportvariabletable2inputencodermodel.h"
#include "reportvariabletable4inputencodermodel.h"
#include "reportvariabletableview.h"
#include "reportvariabletalbestaticencoder.h"
#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"
#include "settings/masterslavesetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/usetype.h"

#include <QGroupBox>
#include <QLayout>

ReportEncoderWidget::ReportEncoderWidget(QWidget *parent) : EncoderReportWidget(parent)
{ }

// The call belongs in this destructor: once it has finished, a virtual call from the base
// destructor no longer reaches this class's override.
ReportEncoderWidget::~ReportEncoderWidget()
{
    deletePatternRecords();
}

// Deletes the pattern widgets and empties the three lists together, so that they stay the same
// length. A QPointer whose widget already went with its parent is null, and deleting null does
// nothing.
void ReportEncoderWidget::deletePatternRecords()
{
    for (const auto &table : qAsConst(m_speedTables))
        delete table.data();
    for (const auto &table : qAsConst(m_patternTables))
        delete table.data();
    for (const auto &box : qAsConst(m_patternBoxes))
        delete box.data();
    m_speedTables.clear();
    m_patternTables.clear();
    m_patternBoxes.clear();
}

// One entry per created box, hidden ones included; an entry is null if its box has been destroyed.
QList<QGroupBox *> ReportEncoderWidget::patternBoxes() const
{
    QList<QGroupBox *> boxes;
    for (const auto &box : m_patternBoxes)
        boxes << box.data();
    return boxes;
}

// value() instead of at() makes an index out of range return null, so callers need no check of the
// count beforehand.
ReportVariableTableView *ReportEncoderWidget::patternTable(int index) const
{
    return m_patternTables.value(index);
}

ReportVariableTableView *ReportEncoderWidget::speedTable(int index) const
{
    return m_speedTables.value(index);
}

QString ReportEncoderWidget::sheetName() const
{
    return QStringLiteral("ReportEncoderWidget");
}

QString ReportEncoderWidget::firstBoxTitle() const
{
    return EncoderInputSetting::encoder12SettingsLabel();
}

QString ReportEncoderWidget::secondBoxTitle() const
{
    return EncoderInputSetting::encoder34SettingsLabel();
}

// The third argument is the value for a model without the key, so such a model gets none of the
// optional rows.
void ReportEncoderWidget::readFlags(const QJsonObject &model)
{
    m_isEncoder34UseVisible = jsonBoolValue(model, QStringLiteral("isEncoder34UseVisible"), false);
    m_isUseHWInput = jsonBoolValue(model, QStringLiteral("isUseHWInput"), false);
    m_isIndependentVisible = jsonBoolValue(model, QStringLiteral("isIndependentVisible"), false);
    m_isPatternCommentVisible
        = jsonBoolValue(model, QStringLiteral("isPatternCommentVisible"), false);
}

// Device 0 is the master, so any other number is a slave. The number counts only while the chain
// is enabled: device 2 with the chain disabled is not a slave.
bool ReportEncoderWidget::isSlave() const
{
    const MasterSlaveSetting *chain = sensorSettings()->masterSlaveSetting();
    return chain->enabled() && chain->currentDevice() != 0;
}

// Rebuilds the rows from scratch on each call, so that nothing from an earlier configuration stays
// in them. On a slave, the rows for the encoder pair, the encoder 3/4 input terminals and the AGV
// width show "--", while tolerances and pulses keep their values.
void ReportEncoderWidget::fill(const EncoderInputSetting &input)
{
    const QString none = QStringLiteral("--");
    const bool slave = isSlave();
    ReportVariableTableRows general { makeRow(statusText(), enabledText(true)) };
    if (m_isUseHWInput)
        general << makeRow(EncoderInputSetting::inputSourceText(true),
                           enabledText(input.hardwareInputUsed()));
    general << makeRow(EncoderInputSetting::patternCountLabel(),
                       QString::number(input.patternCount()));
    if (m_isEncoder34UseVisible) {
        general << makeRow(EncoderInputSetting::encoder34UseLabel(),
                           enabledText(input.encoder34Use()));
        if (input.encoder34Use())
            general << makeRow(EncoderInputSetting::rightSideEncodersLabel(),
                               slave ? none
                                     : EncoderInputSetting::encoderPairLabel(input.rightSide()));
    }
    m_generalTable->setReportVariableArgs(general);

    m_firstBox->setTitle(firstBoxTitle());
    m_firstBox->show();
    ReportVariableTableRows first { makeRow(
        EncoderInputSetting::toleranceLabel(),
        EncoderInputSetting::percentText(input.errorTolerance())) };
    // On a model with the hardware input choice, the pulses of encoders 1 and 2 appear only if
    // that input is in use; other models list them in every case.
    if (!m_isUseHWInput || input.hardwareInputUsed()) {
        for (int i = 0; i < 2; ++i)
            first << makeRow(EncoderInputSetting::encoderPulseLabel(i),
                             EncoderInputSetting::countPerCmText(input.encoderPulse(i)));
    }
    if (m_firstTable)
        m_firstTable->setReportVariableArgs(first);

    m_secondBox->setTitle(secondBoxTitle());
    // Visibility follows the setting alone, not m_isEncoder34UseVisible, which only governs the
    // rows in the general table.
    m_secondBox->setVisible(input.encoder34Use());
    ReportVariableTableRows second;
    if (input.encoder34Use()) {
        second << makeRow(EncoderInputSetting::toleranceLabel(),
                          EncoderInputSetting::percentText(input.errorTolerance34()));
        for (int i = 2; i < 4; ++i)
            second << makeRow(EncoderInputSetting::encoderPulseLabel(i),
                              EncoderInputSetting::countPerCmText(input.encoderPulse(i)));
        second << makeRow(EncoderInputSetting::inputForEncoderLabel(2),
                          slave ? none
                                : EncoderInputSetting::inputTerminalText(input.encoder3Tarminal()))
               << makeRow(EncoderInputSetting::inputForEncoderLabel(3),
                          slave ? none
                                : EncoderInputSetting::inputTerminalText(input.encoder4Tarminal()))
               << makeRow(EncoderInputSetting::agvWidthLabel(),
                          slave ? none : EncoderInputSetting::cmText(input.baseLine()));
    }
    // With encoders 3/4 unused the list is empty here, so the hidden table is not handed old
    // values.
    if (m_secondTable)
        m_secondTable->setReportVariableArgs(second);

    m_patternBox->setTitle(EncoderInputSetting::patternSettingsLabel());
    m_patternBox->show();
    const int count = shownPatternCount(input);
    for (int i = 0; i < count; ++i)
        fillPattern(i, input);
    // Boxes from an earlier, longer fill remain in the lists. After five patterns and then two,
    // this hides the boxes at indexes 2, 3 and 4.
    hidePatterns(count);
}

// Appends to all three lists in one go, which keeps their indexes in step; fillPattern() tests
// only the size of m_patternBoxes before it reads the other two.
void ReportEncoderWidget::addPatternBox()
{
    auto *box = addInnerBox(m_patternBox, QString(), false);
    m_patternBoxes << box;
    m_patternTables << addInnerTable(box);
    // The box is the parent and so deletes this table along with itself, after which the QPointer
    // in m_speedTables turns null.
    auto *speeds = new ReportVariableTableView(box);
    speeds->setStyleSheet(tableStyleSheet());
    speeds->setFrameShape(QFrame::NoFrame);
    box->layout()->addWidget(speeds);
    m_speedTables << speeds;
}

// Writes one pattern's rows and picks the speed table that suits its type. The index must lie
// within input.patterns(), as at() does not accept one beyond the end.
void ReportEncoderWidget::fillPattern(int index, const EncoderInputSetting &input)
{
    // Creates as many boxes as are needed to reach the index: with none yet, index 2 adds three.
    while (m_patternBoxes.size() <= index)
        addPatternBox();
    QGroupBox *box = m_patternBoxes.at(index);
    ReportVariableTableView *rowsTable = m_patternTables.at(index);
    ReportVariableTableView *speeds = m_speedTables.at(index);
    // A widget destroyed elsewhere leaves a null entry; the pattern is then skipped rather than
    // rebuilt.
    if (!box || !rowsTable || !speeds)
        return;
    box->setTitle(EncoderInputSetting::patternLabel(index));
    box->show();
    const EncoderPatternSetting pattern = input.patterns().at(index);
    ReportVariableTableRows rows { makeRow(EncoderInputSetting::patternTypeLabel(),
                                           EncoderInputSetting::useTypeText(pattern.type())) };
    if (m_isPatternCommentVisible)
        rows << makeRow(EncoderInputSetting::patternCommentLabel(), pattern.patternComment());
    // Hidden first, so that a type handled by neither branch below shows no speed table left from
    // an earlier fill.
    speeds->hide();
    if (pattern.type() == StaticInput) {
        rows << makeRow(EncoderInputSetting::areaLabel(-1),
                        EncoderInputSetting::areaLabel(pattern.staticArea()))
             << makeRow(EncoderInputSetting::velocityMonitoringLabel(),
                        enabledText(pattern.checkSpeed()));
        bool speedTableShown = false;
        if (input.encoder34Use()) {
            rows << makeRow(EncoderInputSetting::independentCheckLabel(),
                            enabledText(pattern.checkIndepend()))
                 << makeRow(EncoderInputSetting::angularVelocityLabel(),
                            enabledText(pattern.checkAngularSpeed()));
            // With four encoders, one enabled check out of the three is enough to show the table.
            speedTableShown
                = pattern.checkSpeed() || pattern.checkIndepend() || pattern.checkAngularSpeed();
        } else {
            if (m_isIndependentVisible && pattern.checkSpeed())
                rows << makeRow(EncoderInputSetting::independentCheckLabel(),
                                enabledText(pattern.checkIndepend()));
            // The independent check counts only where the model shows it. With that flag off,
            // checkSpeed() false and checkIndepend() true, the table stays hidden.
            speedTableShown
                = pattern.checkSpeed() || (m_isIndependentVisible && pattern.checkIndepend());
        }
        // The table is filled in either case; setVisible() comes afterwards so that it has the
        // last word on whether it is seen.
        showEncoderTable(speeds, new ReportVariableTalbeStaticEncoder, input, pattern);
        speeds->setVisible(speedTableShown);
    } else if (pattern.type() == EncoderInput) {
        // The choice between the four-encoder and the two-encoder table follows the same setting
        // that shows the encoder 3/4 box.
        if (input.encoder34Use())
            showEncoderTable(speeds, new ReportVariableTable4InputEncoderModel, input, pattern);
        else
            showEncoderTable(speeds, new ReportVariableTable2InputEncoderModel, input, pattern);
        speeds->show();
    }
    rowsTable->setReportVariableArgs(rows);
}

// Hides the surplus boxes without deleting them, so a later fill with more patterns can use them
// again. A count at or above the number of boxes hides nothing.
void ReportEncoderWidget::hidePatterns(int count)
{
    for (int i = count; i < m_patternBoxes.size(); ++i) {
        if (m_patternBoxes.at(i))
            m_patternBoxes.at(i)->hide();
    }
}
