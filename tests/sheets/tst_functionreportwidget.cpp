/*
 * Drives a FunctionReportWidget with sensor settings and a JSON widget model, then reads back
 * which sheets and boxes it shows and what their tables say. A test prepares the settings, hands
 * them to the page, picks a sheet by type with sheetOf and compares cell texts. The page goes on
 * using the same settings object, so later changes to it are followed by updateSheets, as is a new
 * protection count; setWidgetModel shows its effect without that call. In each test the settings
 * are declared before the page or its window and so are destroyed after it.
 */
#include "settings/areasequencedestination.h"
#include "settings/areasequencesetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"
#include "settings/interlocksetting.h"
#include "settings/masterslavesetting.h"
#include "settings/mutingsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "settings/sensortypeinformation.h"
#include "sheets/functionreportwidget.h"
#include "sheets/reportareasequencewidget.h"
#include "sheets/reportedmwidget.h"
#include "sheets/reportencoderrtvq10xwidget.h"
#include "sheets/reportencoderwidget.h"
#include "sheets/reportinterlockwidget.h"
#include "sheets/reportmasterslavewidget.h"
#include "sheets/reportmutingwidget.h"
#include "sheets/reportsensingwidget.h"
#include "sheettesting.h"
#include "testregistry.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QJsonObject>
#include <QVBoxLayout>
#include <QtTest>

using namespace SheetTesting;

namespace {

// Finds a sheet by its class through qobject_cast and returns the first match, or null if there is
// none. Callers use the result directly, so the class must be among the page's sheets. Calling
// sheets() is not a plain read: on a hidden page that fills when shown it brings the tables up to
// date, which pageBehindAnotherFillsWhenShown depends on.
template<typename Sheet> Sheet *sheetOf(const FunctionReportWidget &page)
{
    for (AbstractReportSettingWidget *sheet : page.sheets()) {
        if (auto *found = qobject_cast<Sheet *>(sheet))
            return found;
    }
    return nullptr;
}

// Cell texts in these sheets start with a space, as in " Status", so labels are trimmed before
// comparing. value(0) gives an empty string for a row without cells, where at(0) would assert.
QStringList labelsOf(const QList<QStringList> &rows)
{
    QStringList labels;
    for (const QStringList &row : rows)
        labels << row.value(0).trimmed();
    return labels;
}

// Returns the value beside the first row with this label. A missing row gives the marker
// "<missing>" instead of an empty string, so it can't be mistaken for a row whose value is empty,
// and the failure message says what happened.
QString valueOf(const QList<QStringList> &rows, const QString &label)
{
    for (const QStringList &row : rows) {
        if (row.value(0).trimmed() == label)
            return row.value(1).trimmed();
    }
    return QStringLiteral("<missing>");
}

// Uses isHidden and not isVisible because the page is not on screen in the tests that call this.
// isVisible would then be false for every box, while isHidden still tells which ones were hidden
// by themselves. The result keeps the order of the boxes.
QList<bool> shownBoxes(const QList<QGroupBox *> &boxes)
{
    QList<bool> shown;
    for (QGroupBox *box : boxes)
        shown << !box->isHidden();
    return shown;
}

// A configuration whose encoder input is on with four patterns of the given types.
void useEncoderPatterns(SafetyData::SafetySensorSettings &settings, const QList<UseType> &types)
{
    // One pattern is made for each entry of types, in the same order, so the length of that list
    // decides how many there are. Everything but the type keeps its default.
    EncoderInputSetting *input = settings.encoderInputSetting();
    input->setEnabled(true);
    QVector<EncoderPatternSetting> patterns;
    for (UseType type : types) {
        EncoderPatternSetting pattern;
        pattern.setType(type);
        patterns << pattern;
    }
    input->setPatterns(patterns);
    // The count is stored apart from the patterns. Here the two agree; tests change the count
    // afterwards to make them differ.
    input->setInputPattern(types.size());
}

} // namespace

// Each slot builds its own settings and page, so nothing carries over from one test to the next
// and their order does not matter.
class TestFunctionReportWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void disabledFunctionsShowTheirStatusAlone();
    void protectionBoxesFollowTheCount();
    void edmBoxWaitsForAModel();
    void mutingWordingFollowsTheInputs();
    void slaveDevice();
    void areaSequenceDestinations();
    void displayRowByModel_data();
    void displayRowByModel();
    void countsBeyondTheListsRefillSafely();
    void encoderSheetChosenByTheModel();
    void encoderSheetOfASlave();
    void patternBoxesFollowTheCount();
    void rtvqSheetWithVehicleVelocityOverFSoE();
    void replacedTableModelsAreReleased();
    void pageBehindAnotherFillsWhenShown();
};

// A function that is switched off shows one status row and none of its values. The test leaves the
// settings as constructed and so depends on these functions being off by default.
void TestFunctionReportWidget::disabledFunctionsShowTheirStatusAlone()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    FunctionReportWidget page;
    page.setWidgetModel(QJsonObject());
    page.setSensorSettings(&settings);
    const QList<QStringList> disabled { { QStringLiteral(" Status"),
                                          QStringLiteral(" Disabled") } };
    QCOMPARE(tableTexts(sheetOf<ReportMasterSlaveWidget>(page)->table()), disabled);
    QCOMPARE(tableTexts(sheetOf<ReportAreaSequenceWidget>(page)->table()), disabled);
    // The interlock sheet has no box until a protection count is set and the sheets are refilled,
    // so both calls must come before first().
    page.setProtectionCount(1);
    page.updateSheets();
    QCOMPARE(sheetOf<ReportInterlockWidget>(page)->entryBoxes().first()->title(),
             QStringLiteral("Protection1"));
    QCOMPARE(tableTexts(sheetOf<ReportInterlockWidget>(page)
                            ->entryBoxes()
                            .first()
                            ->findChild<ReportVariableTableView *>()),
             disabled);
}

// Boxes are made when first needed and afterwards hidden, not removed, when the count falls. The
// length of entryBoxes is therefore not the current count; the hidden flags have to be read as
// well.
void TestFunctionReportWidget::protectionBoxesFollowTheCount()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    FunctionReportWidget page;
    page.setSensorSettings(&settings);
    auto *interlock = sheetOf<ReportInterlockWidget>(page);
    auto *muting = sheetOf<ReportMutingWidget>(page);
    QVERIFY(interlock->entryBoxes().isEmpty());
    QVERIFY(muting->entryBoxes().isEmpty());

    page.setProtectionCount(2);
    QVERIFY(interlock->entryBoxes().isEmpty()); // not before the next refill
    page.updateSheets();
    QCOMPARE(interlock->entryBoxes().size(), 2);
    QCOMPARE(interlock->entryBoxes().at(1)->title(), QStringLiteral("Protection2"));
    // Titles count from one and object names from zero: the second box is "Protection2" but
    // "interlock1".
    QCOMPARE(interlock->entryBoxes().at(1)->objectName(), QStringLiteral("interlock1"));
    QCOMPARE(shownBoxes(muting->entryBoxes()), QList<bool>({ true, true }));

    // Going from 2 to 1 leaves both boxes in the list and hides the second, hence true, false.
    page.setProtectionCount(1);
    page.updateSheets();
    QCOMPARE(shownBoxes(interlock->entryBoxes()), QList<bool>({ true, false }));

    // The setting changes while its box is hidden. Raising the count again must show the new
    // values and not the rows from before.
    settings.interlockSetting(SafetyData::ProtectionType(1))->setEnabled(true);
    settings.interlockSetting(SafetyData::ProtectionType(1))->setDelay(2);
    page.setProtectionCount(2);
    page.updateSheets();
    QCOMPARE(shownBoxes(interlock->entryBoxes()), QList<bool>({ true, true }));
    const QList<QStringList> rows
        = tableTexts(interlock->entryBoxes().at(1)->findChild<ReportVariableTableView *>());
    // The delay is stored as 2 and shown as "3 [sec]", so the table shows one more than the stored
    // number.
    QCOMPARE(valueOf(rows, QStringLiteral("Delay")), QStringLiteral("3 [sec]"));
}

// The EDM sheet stays hidden until a widget model arrives, even though the sensor settings are
// already there.
void TestFunctionReportWidget::edmBoxWaitsForAModel()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    FunctionReportWidget page;
    page.setSensorSettings(&settings);
    auto *edm = sheetOf<ReportEDMWidget>(page);
    QVERIFY(edm->groupBox(nullptr)->isHidden());
    // An empty object is enough to show the sheet, so a missing isEdmSettingVisible counts as true
    // and an explicit false is needed to hide it.
    page.setWidgetModel(QJsonObject());
    QVERIFY(!edm->groupBox(nullptr)->isHidden());
    // Its boxes follow the two EDM settings, not the protection count.
    QCOMPARE(edm->entryBoxes().size(), 2);
    page.setWidgetModel({ { QStringLiteral("isEdmSettingVisible"), false } });
    QVERIFY(edm->groupBox(nullptr)->isHidden());
}

// The muting texts depend on two things together: the hardware flag stored for the protection and
// isUseHWInput in the widget model. The stored flag alone changes nothing.
void TestFunctionReportWidget::mutingWordingFollowsTheInputs()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    MutingSetting *second = settings.mutingSetting(SafetyData::ProtectionType(1));
    second->setEnabled(true);
    // The list holds one flag per protection; the second is the one under test.
    settings.sensingSetting()->setMutingHardwareInputUsed({ false, true });
    FunctionReportWidget page;
    page.setProtectionCount(2);
    page.setSensorSettings(&settings);
    auto *muting = sheetOf<ReportMutingWidget>(page);
    // Reads the table anew on each call, so the same lambda gives the rows before and after the
    // refill.
    const auto secondRows = [muting] {
        return tableTexts(muting->entryBoxes().at(1)->findChild<ReportVariableTableView *>());
    };
    // No widget model is set yet, so the second protection takes the second pair of inputs, 3 and
    // 4, in spite of its stored hardware flag.
    QCOMPARE(valueOf(secondRows(), QStringLiteral("Muting input sequence")),
             QStringLiteral("MUTING3 - MUTING4"));
    QVERIFY(!labelsOf(secondRows()).contains(QStringLiteral("MUTING/OVERRIDE signal")));

    // With both conditions met the sequence reads inputs 1 and 2, and the signal row, absent
    // before, appears.
    page.setWidgetModel({ { QStringLiteral("isUseHWInput"), true } });
    QCOMPARE(valueOf(secondRows(), QStringLiteral("Muting input sequence")),
             QStringLiteral("MUTING1 - MUTING2"));
    QCOMPARE(valueOf(secondRows(), QStringLiteral("MUTING/OVERRIDE signal")),
             QStringLiteral("Use hardware IO"));
}

// Being a slave changes which rows exist, not just their values: the row for slave outputs is
// there and the slave count is not.
void TestFunctionReportWidget::slaveDevice()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    MasterSlaveSetting *chain = settings.masterSlaveSetting();
    chain->setEnabled(true);
    // Device 1 is shown as "Slave 1", so this number is printed without the shift by one that
    // areas and protections get.
    chain->setCurrentDevice(1);
    FunctionReportWidget page;
    page.setSensorSettings(&settings);
    const QList<QStringList> rows = tableTexts(sheetOf<ReportMasterSlaveWidget>(page)->table());
    QCOMPARE(valueOf(rows, QStringLiteral("Current device")), QStringLiteral("Slave 1"));
    QVERIFY(labelsOf(rows).contains(QStringLiteral("Use slave outputs")));
    QVERIFY(!labelsOf(rows).contains(QStringLiteral("Slave count")));
}

// An enabled area sequence lists a status row, a column header and one row per destination, which
// makes 1 + 1 + 2 = 4 rows here.
void TestFunctionReportWidget::areaSequenceDestinations()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    AreaSequenceSetting *sequence = settings.areaSequenceSetting();
    sequence->setEnabled(true);
    sequence->setDestination({ AreaSequenceDestination(nullptr, 0, { 0, 1, 2, 4 }),
                               AreaSequenceDestination(nullptr, 1, {}) });
    FunctionReportWidget page;
    page.setSensorSettings(&settings);
    ReportVariableTableView *table = sheetOf<ReportAreaSequenceWidget>(page)->table();
    const QList<QStringList> rows = tableTexts(table);
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(1),
             QStringList({ QStringLiteral(" From areas"), QStringLiteral(" To areas") }));
    // The column titles are an ordinary table row, so the model itself must supply their
    // background colour.
    QCOMPARE(table->model()->index(1, 1).data(Qt::BackgroundRole).value<QColor>(),
             QColor(QStringLiteral("#eeeeee")));
    // Areas are stored from zero, and runs are joined: 0, 1, 2, 4 become 1, 2, 3, 5 and print as
    // "1-3, 5". An empty list leaves just the leading space.
    QCOMPARE(rows.at(2), QStringList({ QStringLiteral(" From area1"), QStringLiteral(" 1-3, 5") }));
    QCOMPARE(rows.at(3), QStringList({ QStringLiteral(" From area2"), QStringLiteral(" ") }));
}

// The numbers are cast to SensorTypeInformation::SensorModel in the test, so they must follow the
// order of that enum; the row names say which model each one means.
void TestFunctionReportWidget::displayRowByModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("label");
    QTest::newRow("VN") << 0 << "7 segment display";
    QTest::newRow("RTV") << 1 << "LCD";
    QTest::newRow("VNQ") << 2 << "7 segment display";
    QTest::newRow("RTVQ") << 3 << "LCD";
}

// The wording of the display row follows the model given to setVersionType. The settings are built
// as VN for every data row, so a different label cannot come from them.
void TestFunctionReportWidget::displayRowByModel()
{
    QFETCH(int, model);
    QFETCH(QString, label);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    FunctionReportWidget page;
    page.setSensorSettings(&settings);
    page.setWidgetModel(QJsonObject());
    page.setVersionType(1, SensorTypeInformation::SensorModel(model));
    const QList<QStringList> rows = tableTexts(sheetOf<ReportSensingWidget>(page)->table());
    // If the row carried the other wording, valueOf would return "<missing>" and the comparison
    // would fail.
    QCOMPARE(valueOf(rows, label), QStringLiteral("Normal"));
    QCOMPARE(labelsOf(rows).first(), QStringLiteral("Min detection width"));
}

// Counts larger than the lists behind them must be cut to what exists. Nine protections give 8
// boxes, and a pattern count of 8 with two patterns held gives 2 boxes.
void TestFunctionReportWidget::countsBeyondTheListsRefillSafely()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    useEncoderPatterns(settings, { StaticInput, EncoderInput });
    settings.encoderInputSetting()->setInputPattern(8); // more than the two patterns held
    FunctionReportWidget page;
    page.setWidgetModel(
        { { QStringLiteral("useReportEncoderClass"), QStringLiteral("ReportEncoderWidget") } });
    // Set before the settings are handed over, so the first fill already meets the oversized
    // counts.
    page.setProtectionCount(9);
    page.setSensorSettings(&settings);
    QCOMPARE(sheetOf<ReportInterlockWidget>(page)->entryBoxes().size(), 8);
    QCOMPARE(sheetOf<ReportMutingWidget>(page)->entryBoxes().size(), 8);
    QCOMPARE(sheetOf<ReportEncoderWidget>(page)->patternBoxes().size(), 2);
    // The general table still says what the configuration holds.
    QCOMPARE(valueOf(tableTexts(sheetOf<ReportEncoderWidget>(page)->generalTable()),
                     QStringLiteral("Pattern count")),
             QStringLiteral("8"));
}

// The page holds both encoder sheets from the start, and the class name under
// useReportEncoderClass decides which one is shown. Without a name, or with one it does not know,
// neither is.
void TestFunctionReportWidget::encoderSheetChosenByTheModel()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    FunctionReportWidget page;
    page.setSensorSettings(&settings);
    auto *zeb = sheetOf<ReportEncoderWidget>(page);
    auto *rtvq = sheetOf<ReportEncoderRTVQ10XWidget>(page);
    // Reads both flags afresh on each call, the ReportEncoderWidget sheet first and the RTVQ10X
    // sheet second.
    const auto shown = [&] {
        return QList<bool> { !zeb->groupBox(nullptr)->isHidden(),
                             !rtvq->groupBox(nullptr)->isHidden() };
    };
    QCOMPARE(shown(), QList<bool>({ false, false }));
    page.setWidgetModel(
        { { QStringLiteral("useReportEncoderClass"), QStringLiteral("ReportEncoderWidget") } });
    QCOMPARE(shown(), QList<bool>({ true, false }));
    // A disabled encoder input: the status row and no sub-box.
    QCOMPARE(tableTexts(zeb->generalTable()),
             QList<QStringList>({ { QStringLiteral(" Status"), QStringLiteral(" Disabled") } }));
    // The settings keep the encoder input off, so the three sub-boxes must be hidden even though
    // the sheet itself is visible.
    QVERIFY(zeb->firstBox()->isHidden() && zeb->secondBox()->isHidden()
            && zeb->patternBox()->isHidden());
    page.setWidgetModel({ { QStringLiteral("useReportEncoderClass"),
                            QStringLiteral("ReportEncoderRTVQ10XWidget") } });
    QCOMPARE(shown(), QList<bool>({ false, true }));
    page.setWidgetModel({ { QStringLiteral("useReportEncoderClass"), QStringLiteral("Other") } });
    QCOMPARE(shown(), QList<bool>({ false, false }));
}

// On a slave device the values for encoders 3 and 4 are replaced by "--", although the settings
// still hold them.
void TestFunctionReportWidget::encoderSheetOfASlave()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    useEncoderPatterns(settings, { StaticInput });
    EncoderInputSetting *input = settings.encoderInputSetting();
    input->setEncoder34Use(true);
    // Stored value 2 is the one that reads "Encoder 3/4" once the device is no longer a slave.
    input->setRightSide(2);
    input->setHardwareInputUsed(false);
    settings.masterSlaveSetting()->setEnabled(true);
    settings.masterSlaveSetting()->setCurrentDevice(1);
    FunctionReportWidget page;
    // isUseHWInput is on here while the hardware input of the setting is off, so the short encoder
    // 1/2 table results from the setting and not from the model.
    page.setWidgetModel(
        { { QStringLiteral("useReportEncoderClass"), QStringLiteral("ReportEncoderWidget") },
          { QStringLiteral("isEncoder34UseVisible"), true },
          { QStringLiteral("isUseHWInput"), true } });
    page.setSensorSettings(&settings);
    auto *sheet = sheetOf<ReportEncoderWidget>(page);
    QCOMPARE(valueOf(tableTexts(sheet->generalTable()), QStringLiteral("Right side encoders")),
             QStringLiteral("--"));
    const QList<QStringList> second
        = tableTexts(sheet->secondBox()->findChild<ReportVariableTableView *>());
    QCOMPARE(valueOf(second, QStringLiteral("Input for Encoder 3")), QStringLiteral("--"));
    QCOMPARE(valueOf(second, QStringLiteral("Input for Encoder 4")), QStringLiteral("--"));
    QCOMPARE(valueOf(second, QStringLiteral("AGV Width")), QStringLiteral("--"));
    // Hardware input off: the encoder 1/2 box keeps only its tolerance.
    QCOMPARE(labelsOf(tableTexts(sheet->firstBox()->findChild<ReportVariableTableView *>())),
             QStringList({ QStringLiteral("Tolerance") }));

    // Nothing in the encoder input changes here. The text coming back proves that the dashes
    // depended on the slave state alone.
    settings.masterSlaveSetting()->setEnabled(false);
    page.updateSheets();
    QCOMPARE(valueOf(tableTexts(sheet->generalTable()), QStringLiteral("Right side encoders")),
             QStringLiteral("Encoder 3/4"));
}

// Covers which pattern boxes show, and that a box hidden for a while comes back with current
// content.
void TestFunctionReportWidget::patternBoxesFollowTheCount()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    useEncoderPatterns(settings, { StaticInput, EncoderInput, StaticInput, NotUsed });
    // This is a copy, so the edits below reach the settings when setPatterns stores it back.
    QVector<EncoderPatternSetting> unchecked = settings.encoderInputSetting()->patterns();
    // The three checks are switched off by hand because the speed table of a static pattern
    // disappears when none of them is on.
    unchecked[0].setCheckSpeed(false);
    unchecked[0].setCheckIndepend(false);
    unchecked[0].setCheckAngularSpeed(false);
    settings.encoderInputSetting()->setPatterns(unchecked);
    FunctionReportWidget page;
    page.setWidgetModel(
        { { QStringLiteral("useReportEncoderClass"), QStringLiteral("ReportEncoderWidget") } });
    page.setSensorSettings(&settings);
    auto *sheet = sheetOf<ReportEncoderWidget>(page);
    QCOMPARE(shownBoxes(sheet->patternBoxes()), QList<bool>({ true, true, true, true }));
    QCOMPARE(sheet->patternBoxes().at(3)->title(), QStringLiteral("Pattern 4"));
    // A static pattern without checks has no speed table; an encoder pattern has one.
    QVERIFY(sheet->speedTable(0)->isHidden());
    QVERIFY(!sheet->speedTable(1)->isHidden());

    // The count drops while four patterns are still held, so the last two boxes are hidden and
    // their patterns stay in the settings.
    settings.encoderInputSetting()->setInputPattern(2);
    page.updateSheets();
    QCOMPARE(shownBoxes(sheet->patternBoxes()), QList<bool>({ true, true, false, false }));

    // Pattern 4 changes type while its box is hidden. When the count returns to 4 the box must say
    // "Encoder input" and not repeat what it showed for the unused type.
    QVector<EncoderPatternSetting> patterns = settings.encoderInputSetting()->patterns();
    patterns[3].setType(EncoderInput);
    settings.encoderInputSetting()->setPatterns(patterns);
    settings.encoderInputSetting()->setInputPattern(4);
    page.updateSheets();
    QCOMPARE(shownBoxes(sheet->patternBoxes()), QList<bool>({ true, true, true, true }));
    QCOMPARE(valueOf(tableTexts(sheet->patternTable(3)), QStringLiteral("Pattern type")),
             QStringLiteral("Encoder input"));
}

// Checks the RTVQ10X sheet with the area switching type FSoEAgvVelocity, first with hardware input
// off and then with it on.
void TestFunctionReportWidget::rtvqSheetWithVehicleVelocityOverFSoE()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    useEncoderPatterns(settings, { StaticInput, EncoderInput });
    EncoderInputSetting *input = settings.encoderInputSetting();
    input->setEncoder34Use(true);
    input->setHardwareInputUsed(false);
    input->setAreaSwitchType(EncoderInputSetting::FSoEAgvVelocity);
    FunctionReportWidget page;
    page.setWidgetModel({ { QStringLiteral("useReportEncoderClass"),
                            QStringLiteral("ReportEncoderRTVQ10XWidget") } });
    page.setSensorSettings(&settings);
    auto *sheet = sheetOf<ReportEncoderRTVQ10XWidget>(page);
    // The labels are compared as a complete list, so an extra row fails the test just as a missing
    // one does.
    const QStringList labels = labelsOf(tableTexts(sheet->generalTable()));
    QCOMPARE(labels,
             QStringList({ QStringLiteral("Status"), QStringLiteral("Area switching type"),
                           QStringLiteral("Use hardware IO"), QStringLiteral("Pattern count"),
                           QStringLiteral("Encoder3,4 use") }));
    QVERIFY(sheet->firstBox()->isHidden());
    QVERIFY(!sheet->secondBox()->isHidden());
    // The two records match the two patterns in order. The static one shows its angular box and
    // hides the encoder table; the encoder one shows the encoder table and hides the velocity box.
    const auto &records = sheet->patternRecords();
    QCOMPARE(records.size(), 2);
    QVERIFY(!records.at(0).angularBox->isHidden());
    QVERIFY(records.at(0).encoderTable->isHidden());
    // The switching type also changes this title, which names the vehicle and not the encoders.
    QCOMPARE(records.at(0).velocityBox->title(), QStringLiteral("AGV velocity monitoring"));
    QVERIFY(records.at(1).velocityBox->isHidden());
    QVERIFY(!records.at(1).encoderTable->isHidden());

    // Turning hardware input on brings back the first box and the "AGV Width" row, which was
    // absent from the list compared above.
    input->setHardwareInputUsed(true);
    page.updateSheets();
    QVERIFY(labelsOf(tableTexts(sheet->generalTable())).contains(QStringLiteral("AGV Width")));
    QVERIFY(!sheet->firstBox()->isHidden());
}

// Refilling a sheet again and again must reuse its table models. The test counts the models and
// selection models before and after 100 refills, so both a replaced model and a leftover one are
// noticed.
void TestFunctionReportWidget::replacedTableModelsAreReleased()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    useEncoderPatterns(settings, { StaticInput, EncoderInput });
    FunctionReportWidget page;
    page.setWidgetModel({ { QStringLiteral("useReportEncoderClass"),
                            QStringLiteral("ReportEncoderRTVQ10XWidget") } });
    page.setSensorSettings(&settings);
    const auto *sheet = sheetOf<ReportEncoderRTVQ10XWidget>(page);
    // findChildren searches the whole tree below the owner, so models parented to a nested widget
    // are counted too.
    const auto modelsIn
        = [](const QObject *owner) { return owner->findChildren<QAbstractItemModel *>().size(); };
    const ReportVariableTableView *velocity = sheet->patternRecords().at(0).velocityTable;
    const ReportVariableTableView *encoder = sheet->patternRecords().at(1).encoderTable;
    // Taken after setSensorSettings has filled the sheets, so models made by that first fill
    // belong to the baseline.
    const int before = page.findChildren<QAbstractItemModel *>().size();
    // A view gets a new selection model each time setModel is called, and Qt does not delete the
    // old one. A growing count would reveal repeated setModel calls.
    const int selections = velocity->findChildren<QItemSelectionModel *>().size();
    // QPointer turns null when its object is deleted. With raw pointers a new model at a reused
    // address would look like the old one.
    QList<QPointer<QAbstractItemModel>> shown;
    for (int i = 0; i < 100; ++i) {
        page.updateSheets();
        shown << velocity->model();
    }
    // One model per table, refilled in place.
    QVERIFY(std::all_of(shown.begin(), shown.end(),
                        [&shown](const auto &model) { return model && model == shown.first(); }));
    QCOMPARE(page.findChildren<QAbstractItemModel *>().size(), before);
    QCOMPARE(modelsIn(velocity), 1);
    QCOMPARE(modelsIn(encoder), 1);
    QCOMPARE(velocity->findChildren<QItemSelectionModel *>().size(), selections);
    QVERIFY(velocity->model() != nullptr);
    // Three rows show that the model kept through the refills still has content and was not merely
    // left in place empty.
    QCOMPARE(velocity->model()->rowCount(), 3);
}

// With setFillWhenShown a page that is hidden puts off the work until it is shown or its sheets
// are asked for. The page is put inside a window so that it can be hidden while its parent is
// visible.
void TestFunctionReportWidget::pageBehindAnotherFillsWhenShown()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.masterSlaveSetting()->setEnabled(false);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *page = new FunctionReportWidget(&window);
    layout->addWidget(page);
    page->setFillWhenShown(true);
    page->hide();
    window.show();
    // The window must be on screen first, or the later page->show() would not make the page
    // visible.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Uses findChild and not sheetOf, because sheetOf calls sheets(), which would fill the page
    // and spoil the check that it is still empty.
    auto *slave = page->findChild<ReportMasterSlaveWidget *>();
    page->setSensorSettings(&settings);
    // Hidden: nothing filled yet.
    QVERIFY(tableTexts(slave->table()).isEmpty());
    // The table is compared straight after this call, so the fill has to happen while the page is
    // being shown and not at some later refresh.
    page->show();
    const QList<QStringList> disabled { { QStringLiteral(" Status"),
                                          QStringLiteral(" Disabled") } };
    QCOMPARE(tableTexts(slave->table()), disabled);
    // Shown: a change refills at once.
    settings.masterSlaveSetting()->setEnabled(true);
    page->updateSheets();
    QVERIFY(tableTexts(slave->table()) != disabled);
    // Hidden again: asking for the sheets brings them up to date.
    page->hide();
    settings.masterSlaveSetting()->setEnabled(false);
    // On the hidden page this call leaves the old rows in place, which the next line confirms
    // through the pointer held since the start. Then sheetOf asks for the sheets, and the same
    // table reads as disabled.
    page->updateSheets();
    QVERIFY(tableTexts(slave->table()) != disabled);
    QCOMPARE(tableTexts(sheetOf<ReportMasterSlaveWidget>(*page)->table()), disabled);
}

VAROLAN_TEST(TestFunctionReportWidget)
#include "tst_functionreportwidget.moc"
