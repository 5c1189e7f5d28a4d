/*
 * Follows the input/output table from a record or status through its rows and the view's model to
 * the painted cells. The table's own rows take a record at once, while the model behind the view
 * gets them through a pacer that limits updates to one a frame; comparing table.rows() with
 * table.tableModel() tells the two apart. New signal names wait for the next update in the same
 * way. Tests that need a record shown at once use a table with a frame interval of 0. The picture
 * and graph tests run the delegate on a recording device, and one test watches which cells a live
 * window repaints.
 */
#include "diagnostics/displayratepacer.h"
#include "diagnostics/iotable.h"
#include "diagnostics/iotabledelegate.h"
#include "diagnostics/iotablemodel.h"
#include "paintedcells.h"
#include "protocol/sensorinformationdata.h"
#include "recordingpainter.h"
#include "settings/safetyoperatingstatus.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <functional>

using SafetyData::SafetySensorSettings;

namespace {
// The keys in row order, six outputs and then twelve inputs. Tests use the position as row number,
// so RESET1 is row 16. The record's input fields follow another order, with the two resets first.
const QStringList IOTableKeys
    = { "OSSD1",     "OSSD2",     "OSSD3",     "OSSD4",     "RES_REQ1", "RES_REQ2",
        "IN_A",      "IN_B",      "IN_C",      "IN_D",      "IN_E",     "IN_A(Inv)",
        "IN_B(Inv)", "IN_C(Inv)", "IN_D(Inv)", "IN_E(Inv)", "RESET1",   "RESET2" };

// Marks the texts it translates with their context, so a test sees which went through tr().
class ContextMarkingTranslator : public QTranslator
{
public:
    // Qt sends no language change for a translator that reports itself empty. This one has no file
    // loaded, so it has to deny it.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        // Gives, for example, IOTable:IN_A(Inv).
        return QStringLiteral("%1:%2").arg(QLatin1String(context), QString::fromUtf8(source));
    }
};

// Reads the model behind the view, not the table's own rows, so what still waits for a frame does
// not appear here.
QStringList shownColumn(const IOTable &table, int column)
{
    QStringList texts;
    const IOTableModel *model = table.tableModel();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, column).data().toString());
    return texts;
}

// The flags of a record with the output word and input word given as in the reply.
SensorInformationData ioRecord(int outputWord, int inputWord)
{
    SensorInformationData record;
    // The first field takes bit 5 and the last one bit 0: 0x21 is 100001 in binary and sets OSSD1
    // and RES_REQ2.
    for (int i = 0; i < SensorInformationData::OutputStates; ++i)
        record.setField(SensorInformationData::FirstOutput + i, (outputWord >> (5 - i)) & 1);
    // Twelve bits, again from the top: bit 11 is RESET1, bit 10 RESET2, bits 9 to 5 are IN_A to
    // IN_E and bits 4 to 0 the same five with (Inv).
    for (int i = 0; i < SensorInformationData::InputStates; ++i)
        record.setField(SensorInformationData::FirstInput + i, (inputWord >> (11 - i)) & 1);
    return record;
}

// Keys come out in row order and from the view's model, so expected lists have to keep the order
// of IOTableKeys.
QStringList keysOn(const IOTable &table)
{
    QStringList on;
    for (const IOTableRow &row : table.tableModel()->rows()) {
        if (row.state)
            on.append(row.key);
    }
    return on;
}

using SettingsChange = std::function<void(SafetySensorSettings &)>;

// A table that hands every record to its view at once, for the tests of what it shows.
struct UnpacedIOTable : IOTable
{
    UnpacedIOTable() { pacer()->setFrameInterval(0); }
};
} // namespace

// The function type has to be known to Qt's meta types before it can be a test data column. The
// macro must stand outside a namespace, hence its place after the closing brace.
Q_DECLARE_METATYPE(SettingsChange)

// The input/output table: its eighteen rows, the terminal labels the settings give, states and
// histories from records and operating statuses, and the painting of its picture cells.
class TestIOTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newTableShowsTheKeysOff();
    void signalNames_data();
    void signalNames();
    void labelsReachTheViewWithTheNextUpdate();
    void columnsFitTheLabelsShown();
    void statesFollowTheWords_data();
    void statesFollowTheWords();
    void historiesKeepTheLastHundred();
    void recordsReachTheViewOnceAFrame();
    void onlyChangedCellsRepaint();
    void operatingStatusLists();
    void clearRowsLeavesNoRows();
    void graph_data();
    void graph();
    void graphRoundsHalvesAwayFromZero();
    void colourAndLampPictures();
    void languageChangeRetranslates();
};

// Without settings the keys themselves serve as signal names. The eighteen rows are there from the
// start, off and without samples.
void TestIOTable::newTableShowsTheKeysOff()
{
    IOTable table;
    QCOMPARE(shownColumn(table, IOTableModel::ColorColumn), IOTableKeys);
    QCOMPARE(shownColumn(table, IOTableModel::SignalColumn), IOTableKeys);
    QStringList types;
    for (int i = 0; i < 18; ++i)
        types.append(i < 6 ? "Output" : "Input");
    QCOMPARE(shownColumn(table, IOTableModel::TypeColumn), types);
    for (const IOTableRow &row : table.tableModel()->rows()) {
        QVERIFY(!row.state);
        QVERIFY(row.history.isEmpty());
    }
    const IOTableModel *model = table.tableModel();
    QStringList headers;
    for (int section = 0; section < 5; ++section)
        headers.append(model->headerData(section, Qt::Horizontal).toString());
    QCOMPARE(headers, QStringList({ "Color", "Signal", "Type", "State", "Status graph" }));
    QVERIFY(!model->headerData(5, Qt::Horizontal).isValid());
    QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model->index(0, 1).data(Qt::DecorationRole).isValid());
    QVERIFY(!model->data(model->index(18, 1)).isValid());
    const QSize swatch = QPixmap(":/WireConnectionDialog/red").size();
    // A picture that was not loaded would have an empty size, and the comparison below would then
    // prove nothing.
    QVERIFY(!swatch.isEmpty());
    QCOMPARE(model->index(0, 0).data(Qt::SizeHintRole).toSize(), swatch);
    QVERIFY(!model->index(0, 1).data(Qt::SizeHintRole).isValid());
    QVERIFY(model->index(0, IOTableModel::GraphColumn).data().canConvert<QQueue<bool>>());
}

// Pairs a change of the default settings with the eighteen labels expected from it. Six outputs
// come first, then IN_A to IN_E, the same five with (Inv), RESET1 and RESET2; held against that
// order, an expected text shows which function took which terminal.
void TestIOTable::signalNames_data()
{
    QTest::addColumn<SettingsChange>("change");
    QTest::addColumn<QStringList>("labels"); // in row order

    const QString outputs = "OSSD1 OSSD2 WARNING1 WARNING2 ";
    // Splits at spaces, so a label that contains one, such as Muting Output1, has to be added as a
    // list of its own.
    auto row = [](const QString &text) { return text.split(' ', Qt::SkipEmptyParts); };
    // Returns a change instead of making it, because the settings do not exist until signalNames()
    // creates them. Mode 0 is the pair mode of the row names and mode 1 the fixed mode.
    auto areas = [](int count, int mode) {
        return [count, mode](SafetySensorSettings &s) {
            s.sensingSetting()->setActiveAreas(count);
            s.sensingSetting()->setInputModeType(SensingSetting::InputModeType(mode));
        };
    };
    QTest::newRow("pair mode, 1 area")
        << SettingsChange(areas(1, 0))
        << row(outputs + "None None NC NC NC NC NC NC NC NC NC NC NC NC");
    // In pair mode 1, 2, 3 and 17 areas use 0, 1, 2 and 5 input pairs, which matches the binary
    // digits needed to number them.
    QTest::newRow("pair mode, 3 areas")
        << SettingsChange(areas(3, 0))
        << row(outputs + "None None IN_A IN_B NC NC NC IN_A(Inv) IN_B(Inv) NC NC NC NC NC");
    QTest::newRow("pair mode, 17 areas")
        << SettingsChange(areas(17, 0))
        << row(outputs
               + "None None IN_A IN_B IN_C IN_D IN_E IN_A(Inv) IN_B(Inv) IN_C(Inv) IN_D(Inv) "
                 "IN_E(Inv) NC NC");
    // Seven areas take three pairs. Muting occupies the places of IN_C, IN_D and IN_D(Inv), so the
    // third pair is IN_E here, whereas the next row, without muting, uses IN_C.
    QTest::newRow("fixed mode, 7 areas, muting on the first protection")
        << SettingsChange([areas](SafetySensorSettings &s) {
               areas(7, 1)(s);
               s.mutingSetting(0)->setEnabled(true);
           })
        << (row(outputs) + QStringList({ "Muting Output1" })
            + row("None IN_A IN_B OVERRIDE1 MUTING1 IN_E IN_A(Inv) IN_B(Inv) NC MUTING2 IN_E(Inv) "
                  "RESET1 NC"));
    QTest::newRow("fixed mode, 7 areas, no muting")
        << SettingsChange(areas(7, 1))
        << row(outputs
               + "None None IN_A IN_B IN_C NC NC IN_A(Inv) IN_B(Inv) IN_C(Inv) NC NC NC NC");
    // The second protection's muting uses other places than the first's: MUTING3 and MUTING4 on
    // the IN_B pair, OVERRIDE2 at IN_C(Inv) and the output label in the sixth place.
    QTest::newRow("fixed mode, dual protection with muting: only pair E selects")
        << SettingsChange([areas](SafetySensorSettings &s) {
               areas(3, 1)(s);
               s.auxiliarySetting()->setDualProtectionEnabled(true);
               s.mutingSetting(1)->setEnabled(true);
           })
        << (row("OSSD1 OSSD2 OSSD3 OSSD4 None") + QStringList({ "Muting Output2" })
            + row("IN_A MUTING3 NC NC IN_E IN_A(Inv) MUTING4 OVERRIDE2 NC IN_E(Inv) NC RESET2"));
    // The two EDM inputs take the IN_E places and the reset requests the last two outputs.
    QTest::newRow("dual protection, interlocks and EDM")
        << SettingsChange([areas](SafetySensorSettings &s) {
               areas(2, 0)(s);
               s.auxiliarySetting()->setDualProtectionEnabled(true);
               s.interlockSetting(0)->setEnabled(true);
               s.interlockSetting(1)->setEnabled(true);
               s.edmSetting(0)->setEnabled(true);
               s.edmSetting(1)->setEnabled(true);
           })
        << (row("OSSD1 OSSD2 OSSD3 OSSD4") + QStringList({ "Reset Request1", "Reset Request2" })
            + row("IN_A NC NC NC EDM1 IN_A(Inv) NC NC NC EDM2 RESET1 RESET2"));
    // Interlock and EDM with index 1 are enabled but leave no trace: neither Reset Request2 nor
    // EDM2 nor RESET2 appears.
    QTest::newRow("second protection's functions need dual protection")
        << SettingsChange([areas](SafetySensorSettings &s) {
               areas(2, 0)(s);
               s.interlockSetting(1)->setEnabled(true);
               s.edmSetting(1)->setEnabled(true);
           })
        << row(outputs + "None None IN_A NC NC NC NC IN_A(Inv) NC NC NC NC NC NC");
    // Interlock and muting both have a label for the fifth output, and Reset Request1 wins. RESET1
    // and the MUTING inputs are absent. Setting auxiliary output 2 to 3 gives the sixth label.
    QTest::newRow("interlock and muting: no reset input, no muting inputs")
        << SettingsChange([areas](SafetySensorSettings &s) {
               areas(2, 0)(s);
               s.interlockSetting(0)->setEnabled(true);
               s.mutingSetting(0)->setEnabled(true);
               s.sensingSetting()->setAuxOutput2(3);
           })
        << (row(outputs) + QStringList({ "Reset Request1", "Window contamination warning" })
            + row("IN_A NC NC NC NC IN_A(Inv) NC NC NC NC NC NC"));
    // The encoders occupy the IN_C and IN_D places, so 5 patterns are selected with IN_A, IN_B and
    // IN_E. Muting shows in its output label but gets no inputs.
    QTest::newRow("encoder input, 5 patterns")
        << SettingsChange([](SafetySensorSettings &s) {
               s.encoderInputSetting()->setEnabled(true);
               s.encoderInputSetting()->setInputPattern(5);
               s.mutingSetting(0)->setEnabled(true);
           })
        << (row(outputs) + QStringList({ "Muting Output1" })
            + row("None IN_A IN_B ENC1_A ENC1_B IN_E IN_A(Inv) IN_B(Inv) ENC2_A ENC2_B IN_E(Inv) "
                  "NC NC"));
    // Three patterns take two pairs, which leaves the IN_E place free for EDM1.
    QTest::newRow("encoder input, 3 patterns, EDM")
        << SettingsChange([](SafetySensorSettings &s) {
               s.encoderInputSetting()->setEnabled(true);
               s.encoderInputSetting()->setInputPattern(3);
               s.edmSetting(0)->setEnabled(true);
           })
        << row(outputs
               + "None None IN_A IN_B ENC1_A ENC1_B EDM1 IN_A(Inv) IN_B(Inv) ENC2_A ENC2_B NC NC "
                 "NC");
    // Terminal choice 0 puts encoder 3 on the IN_B pair, and choice 2 puts encoder 4 on the two
    // reset places. No selecting input and no EDM1 is labelled, although 9 patterns and EDM are
    // set.
    QTest::newRow("encoder input, 9 patterns, encoders 3 and 4")
        << SettingsChange([](SafetySensorSettings &s) {
               EncoderInputSetting *encoder = s.encoderInputSetting();
               encoder->setEnabled(true);
               encoder->setInputPattern(9);
               encoder->setEncoder34Use(true);
               encoder->setEncoder3Tarminal(0);
               encoder->setEncoder4Tarminal(2);
               s.edmSetting(0)->setEnabled(true);
           })
        << row(outputs
               + "None None NC ENC3_A ENC1_A ENC1_B NC NC ENC3_B ENC2_A ENC2_B NC ENC4_A ENC4_B");
    // Device 1 of the chain shows no area inputs in spite of its 17 areas, but keeps EDM1.
    QTest::newRow("slave of a chain") << SettingsChange([areas](SafetySensorSettings &s) {
        areas(17, 0)(s);
        s.masterSlaveSetting()->setEnabled(true);
        s.masterSlaveSetting()->setCurrentDevice(1);
        s.edmSetting(0)->setEnabled(true);
    }) << row(outputs + "None None NC NC NC NC EDM1 NC NC NC NC NC NC NC");
    // The first four outputs turn into NC, while the inputs are labelled as for 3 areas in pair
    // mode.
    QTest::newRow("chain without slave outputs")
        << SettingsChange([areas](SafetySensorSettings &s) {
               areas(3, 0)(s);
               s.masterSlaveSetting()->setEnabled(true);
               s.masterSlaveSetting()->setSlaveOutputsUsed(false);
           })
        << row("NC NC NC NC None None IN_A IN_B NC NC NC IN_A(Inv) IN_B(Inv) NC NC NC NC NC");
}

// Compares the table's own rows, because setSensorSettings() renames those at once while the view
// still shows the keys.
void TestIOTable::signalNames()
{
    QFETCH(SettingsChange, change);
    QFETCH(QStringList, labels);
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // Applied before the table sees the settings, so the labels come from their final state.
    change(settings);
    IOTable table;
    table.setSensorSettings(&settings);
    QStringList names;
    for (const IOTableRow &row : table.rows())
        names.append(row.signalName);
    QCOMPARE(names, labels);
}

// Without settings the keys stay. New settings rename the rows but not what the view shows, and
// the next record carries the labels over.
void TestIOTable::labelsReachTheViewWithTheNextUpdate()
{
    UnpacedIOTable table;
    table.updateSignalNames(); // without settings: nothing
    table.setSensorInformation(SensorInformationData());
    QCOMPARE(shownColumn(table, IOTableModel::SignalColumn), IOTableKeys);

    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.auxiliarySetting()->setDualProtectionEnabled(true);
    table.setSensorSettings(&settings);
    QCOMPARE(shownColumn(table, IOTableModel::SignalColumn), IOTableKeys);
    table.setSensorInformation(SensorInformationData());
    QCOMPARE(shownColumn(table, IOTableModel::SignalColumn).mid(0, 7),
             QStringList({ "OSSD1", "OSSD2", "OSSD3", "OSSD4", "None", "None", "NC" }));

    // Settings deleted by their owner are no longer read; the labels stay.
    auto *passing = new SafetySensorSettings(nullptr, SensorTypeInformation::VN);
    // These settings have no dual protection, so their labels can be told from the ones above:
    // WARNING1 stands in place of OSSD3.
    table.setSensorSettings(passing);
    delete passing;
    // A language change makes the table work out its labels again, which is when it would read the
    // deleted settings.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&table, &languageChange);
    table.setSensorInformation(SensorInformationData());
    QCOMPARE(shownColumn(table, IOTableModel::SignalColumn).mid(0, 7),
             QStringList({ "OSSD1", "OSSD2", "WARNING1", "WARNING2", "None", "None", "NC" }));
}

void TestIOTable::columnsFitTheLabelsShown()
{
    // The columns are fitted when a label changes, not by the header on every record: a
    // label shown widens or narrows its column.
    UnpacedIOTable table;
    table.resize(900, 600);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const QString label = QStringLiteral("A signal label longer than any terminal key");
    // The width of the bare text is a lower bound, as a column may add margins; the check below is
    // therefore not for equality.
    const int needed = table.fontMetrics().horizontalAdvance(label);
    QVERIFY(table.columnWidth(IOTableModel::SignalColumn) < needed);
    // The label is addressed by its row's key, and the column is fitted with the record that
    // follows.
    table.setSignalName(QStringLiteral("OSSD1"), label);
    table.setSensorInformation(SensorInformationData());
    const int fitted = table.columnWidth(IOTableModel::SignalColumn);
    QVERIFY(fitted >= needed);
    table.setSignalName(QStringLiteral("OSSD1"), QStringLiteral("OSSD1"));
    table.setSensorInformation(SensorInformationData());
    QVERIFY(table.columnWidth(IOTableModel::SignalColumn) < fitted);
}

// The words are those of ioRecord(). For example 0x604 is 0x400 + 0x200 + 0x004, which are RESET2,
// IN_A and IN_C(Inv); the expected keys stand in row order, so RESET2 comes last.
void TestIOTable::statesFollowTheWords_data()
{
    QTest::addColumn<int>("outputWord");
    QTest::addColumn<int>("inputWord");
    QTest::addColumn<QStringList>("on");

    QTest::newRow("none") << 0 << 0 << QStringList();
    QTest::newRow("OSSD1, RES_REQ2") << 0x21 << 0 << QStringList({ "OSSD1", "RES_REQ2" });
    QTest::newRow("OSSD2 to RES_REQ1")
        << 0x1E << 0 << QStringList({ "OSSD2", "OSSD3", "OSSD4", "RES_REQ1" });
    QTest::newRow("RESET1, IN_E(Inv)") << 0 << 0x801 << QStringList({ "IN_E(Inv)", "RESET1" });
    QTest::newRow("RESET2, IN_A, IN_C(Inv)")
        << 0 << 0x604 << QStringList({ "IN_A", "IN_C(Inv)", "RESET2" });
    QTest::newRow("IN_B to IN_E") << 0 << 0x1E0 << QStringList({ "IN_B", "IN_C", "IN_D", "IN_E" });
    QTest::newRow("IN_A(Inv), IN_B(Inv), IN_D(Inv)")
        << 0 << 0x1A << QStringList({ "IN_A(Inv)", "IN_B(Inv)", "IN_D(Inv)" });
}

void TestIOTable::statesFollowTheWords()
{
    QFETCH(int, outputWord);
    QFETCH(int, inputWord);
    QFETCH(QStringList, on);
    UnpacedIOTable table;
    // Everything is on first, so the second record has to switch signals off as well. The
    // histories then hold two samples: on, followed by the tested state.
    table.setSensorInformation(ioRecord(0x3F, 0xFFF));
    table.setSensorInformation(ioRecord(outputWord, inputWord));
    QCOMPARE(keysOn(table), on);
    for (int row = 0; row < 18; ++row) {
        const bool state = on.contains(IOTableKeys.at(row));
        QCOMPARE(table.tableModel()->index(row, IOTableModel::StateColumn).data().toBool(), state);
        QCOMPARE(table.rows().at(row).history, QQueue<bool>() << true << state);
    }
}

// Sends 101 records to histories that hold 100. OSSD1 is on in the first record alone, and RESET1
// in the 50 odd passes of the loop.
void TestIOTable::historiesKeepTheLastHundred()
{
    UnpacedIOTable table;
    QSignalSpy resets(table.tableModel(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(table.tableModel(), &QAbstractItemModel::dataChanged);
    table.setSensorInformation(ioRecord(0x20, 0));
    QVector<IOTableRow> before;
    for (int i = 1; i <= 100; ++i) {
        // Copying the rows and clearing the spy on each pass leaves the checks below with the
        // effect of the last record alone.
        before = table.tableModel()->rows();
        changes.clear();
        table.setSensorInformation(ioRecord(0, i % 2 ? 0x800 : 0));
    }
    // The eighteen rows stay; each record announces the cells it changed (equal records still
    // grow the histories), one by one, and only those.
    QCOMPARE(resets.count(), 0);
    QList<int> announced;
    QMultiMap<int, int> cells;
    for (const QList<QVariant> &change : qAsConst(changes)) {
        const QModelIndex cell = change.at(0).toModelIndex();
        QCOMPARE(change.at(1).toModelIndex(), cell);
        // A row with two changed cells is listed once, to match the list of differing rows.
        if (!announced.contains(cell.row()))
            announced << cell.row();
        cells.insert(cell.row(), cell.column());
    }
    // RESET1 turned: its lamp and graph; OSSD1 only lost its oldest sample: its graph.
    QCOMPARE(cells.values(16).size(), 2);
    QVERIFY(cells.contains(16, IOTableModel::StateColumn));
    QVERIFY(cells.contains(16, IOTableModel::GraphColumn));
    QCOMPARE(cells.values(0), QList<int>({ IOTableModel::GraphColumn }));
    QList<int> differing;
    for (int row = 0; row < before.size(); ++row) {
        // A steady row drops one off sample and gains another, so it equals its old self. Rows 0
        // and 16 are left.
        if (before.at(row) != table.tableModel()->rows().at(row))
            differing << row;
    }
    QCOMPARE(announced, differing);
    QVERIFY(differing.contains(0) && differing.contains(16));
    QVERIFY(differing.size() < 18);
    for (const IOTableRow &row : table.tableModel()->rows())
        QCOMPARE(row.history.size(), 100);
    const QQueue<bool> ossd1 = table.tableModel()->rows().at(0).history;
    QVERIFY(!ossd1.contains(true)); // the first sample, the only one on, is gone
    const QQueue<bool> reset1 = table.tableModel()->rows().at(16).history;
    // The dropped sample came from the first record, where RESET1 was off. The history now runs
    // from pass 1, on, to pass 100, off.
    QCOMPARE(reset1.first(), true);
    QCOMPARE(reset1.last(), false);
    QCOMPARE(reset1.count(true), 50);
}

void TestIOTable::recordsReachTheViewOnceAFrame()
{
    IOTable table;
    // A frame of an hour does not run out during the test, so the waiting state can be examined.
    table.pacer()->setFrameInterval(3600 * 1000);
    table.setSensorInformation(ioRecord(0x20, 0));
    // The first record after a quiet frame is shown at once.
    QCOMPARE(keysOn(table), QStringList({ "OSSD1" }));
    table.setSensorInformation(ioRecord(0x10, 0));
    table.setSensorInformation(ioRecord(0x08, 0));
    // The rows take every record; the view waits for the frame's end.
    QCOMPARE(table.rows().at(0).history, QQueue<bool>() << true << false << false);
    QCOMPARE(keysOn(table), QStringList({ "OSSD1" }));
    QVERIFY(table.pacer()->isPending());
    // Ends the wait by hand. The view jumps to the newest record, OSSD3; the one with OSSD2 is not
    // shown, though the rows took its sample.
    table.pacer()->flush();
    QCOMPARE(keysOn(table), QStringList({ "OSSD3" }));
    QCOMPARE(table.tableModel()->rows(), table.rows());
    // The frame ends by itself.
    table.pacer()->setFrameInterval(20);
    table.setSensorInformation(ioRecord(0x20, 0));
    QTRY_COMPARE_WITH_TIMEOUT(keysOn(table), QStringList({ "OSSD1" }), HangGuardMs);
    QVERIFY(!table.pacer()->isPending());
}

void TestIOTable::onlyChangedCellsRepaint()
{
    UnpacedIOTable table;
    // Notes the cells it paints. A view does not own its delegate, so the table is made its
    // parent.
    auto *painted = new PaintedCells<IOTableDelegate>(&table);
    table.setItemDelegate(painted);
    table.resize(700, 640);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Steady states: every history full of one state, painted.
    painted->cells.clear();
    // As many equal records as a history holds. After that one more equal record leaves the
    // samples unchanged, so a later repaint comes from a real change.
    for (int i = 0; i < table.historyLength(); ++i)
        table.setSensorInformation(ioRecord(0x20, 0));
    // Once the graph of the last row has been painted, the paint events of the steady state have
    // arrived. Clearing sooner would mix them into the result.
    QTRY_VERIFY_WITH_TIMEOUT(painted->places().contains({ 17, IOTableModel::GraphColumn }),
                             HangGuardMs);
    painted->cells.clear();
    // The same record, but RESET1 on: its lamp and its graph repaint, nothing else.
    table.setSensorInformation(ioRecord(0x20, 0x800));
    QTRY_VERIFY_WITH_TIMEOUT(!painted->cells.isEmpty(), HangGuardMs);
    QVector<QPair<int, int>> places = painted->places();
    // A cell may be painted more than once, and unique() joins neighbours only, so the places are
    // sorted first.
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    QCOMPARE(places,
             (QVector<QPair<int, int>> { { 16, IOTableModel::StateColumn },
                                         { 16, IOTableModel::GraphColumn } }));
    // Checks that the repaint used the new values, not merely that it took place.
    for (const auto &cell : qAsConst(painted->cells)) {
        if (cell.column == IOTableModel::StateColumn)
            QCOMPARE(cell.value.toBool(), true);
        else
            QCOMPARE(cell.value.value<QQueue<bool>>().last(), true);
    }
}

// A status lists its signals from the lowest bit up, the reverse of the record's fields. In the
// input list index 1 is IN_D(Inv), 9 is IN_A and 11 is RESET1.
void TestIOTable::operatingStatusLists()
{
    UnpacedIOTable table;
    SafetyData::SafetyOperatingStatus status;
    // Index i is the signal whose bit is i: outputs RES_REQ2 up to OSSD1, inputs IN_E(Inv) up
    // to RESET1.
    status.setOutputSignalStateAsSeenFromUser({ true, false, false, false, false, true });
    status.setInputSignalStateAsSeenFromUser(
        { false, true, false, false, false, false, false, false, false, true, false, true });
    table.setOperatingStatus(status);
    QCOMPARE(keysOn(table), QStringList({ "OSSD1", "RES_REQ2", "IN_A", "IN_D(Inv)", "RESET1" }));

    // Short lists: the missing items read as off.
    status.setOutputSignalStateAsSeenFromUser({ false, true });
    status.setInputSignalStateAsSeenFromUser({ true });
    table.setOperatingStatus(status);
    QCOMPARE(keysOn(table), QStringList({ "RES_REQ1", "IN_E(Inv)" }));
    table.setOperatingStatus(SafetyData::SafetyOperatingStatus());
    QCOMPARE(keysOn(table), QStringList());
    // Three statuses were set and each added a sample, the default one included.
    QCOMPARE(table.rows().at(0).history.size(), 3);
}

void TestIOTable::clearRowsLeavesNoRows()
{
    IOTable table;
    table.clearRows();
    QCOMPARE(table.tableModel()->rowCount(), 0);
    // A record does not bring cleared rows back.
    table.setSensorInformation(ioRecord(0x3F, 0xFFF));
    QCOMPARE(table.tableModel()->rowCount(), 0);
    QVERIFY(!table.tableModel()->index(0, 0).data().isValid());
}

void TestIOTable::graph_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QList<bool>>("history");
    QTest::addColumn<QVector<QLine>>("lines");

    // Cell (10, 20) 200 x 30: x = 10 + round((100 - n + j) * 2), y = 30 for on, 48 for off.
    const QRect cell(10, 20, 200, 30);
    // One sample takes the last position: 10 + 99 * 2 = 208.
    QTest::newRow("one sample: a zero-length segment")
        << cell << QList<bool>({ true }) << QVector<QLine>({ QLine(208, 30, 208, 30) });
    QTest::newRow("a change is a slanted segment")
        << cell << QList<bool>({ false, true, true })
        << QVector<QLine>({ QLine(204, 48, 206, 30), QLine(206, 30, 208, 30) });
    // Samples 0 to 2 share a level and become one line from 200 to 204, without a point at 202.
    // The change and the second run follow.
    QTest::newRow("a steady run is one line")
        << cell << QList<bool>({ true, true, true, false, false })
        << QVector<QLine>(
               { QLine(200, 30, 204, 30), QLine(204, 30, 206, 48), QLine(206, 48, 208, 48) });
    // Height 45: off at 20 + 10 + 27 = 57.
    QTest::newRow("off below on by six tenths of the height")
        << QRect(0, 20, 100, 45) << QList<bool>({ true, false })
        << QVector<QLine>({ QLine(98, 30, 99, 57) });
}

void TestIOTable::graph()
{
    QFETCH(QRect, cell);
    QFETCH(QList<bool>, history);
    QFETCH(QVector<QLine>, lines);
    IOTableModel model;
    IOTableRow row;
    row.key = "OSSD1";
    for (bool sample : history)
        row.history.enqueue(sample);
    model.setRows({ row });
    IOTableDelegate delegate;
    RecordingPainterDevice device;
    QPainter painter(&device);
    QStyleOptionViewItem option;
    option.rect = cell;
    delegate.paint(&painter, option, model.index(0, IOTableModel::GraphColumn));
    painter.end();
    // One drawing call holds the whole graph; unlike the lamp table's graph it has no base line.
    QCOMPARE(device.lineCalls().size(), 1);
    QCOMPARE(device.lineCalls().first(), lines);
    QVERIFY(device.linesAntialiased());
    QCOMPARE(device.linesColor(), QColor(Qt::darkBlue));
}

void TestIOTable::graphRoundsHalvesAwayFromZero()
{
    IOTableModel model;
    IOTableRow row;
    row.key = "OSSD1";
    // Alternating samples, off first, leave no runs to merge, so 100 samples give 99 lines.
    for (int i = 0; i < 100; ++i)
        row.history.enqueue(i % 2 == 1);
    model.setRows({ row });
    IOTableDelegate delegate;
    RecordingPainterDevice device;
    QPainter painter(&device);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 50, 10); // sample j at j / 2
    delegate.paint(&painter, option, model.index(0, IOTableModel::GraphColumn));
    // An empty history draws nothing.
    IOTableModel empty;
    empty.setRows({ IOTableRow() });
    // Goes to the same device, so the count of one drawing call below proves that the empty
    // history added none.
    delegate.paint(&painter, option, empty.index(0, IOTableModel::GraphColumn));
    painter.end();
    QCOMPARE(device.lineCalls().size(), 1);
    const QVector<QLine> lines = device.lineCalls().first();
    QCOMPARE(lines.size(), 99);
    QList<int> xs;
    for (int j = 0; j < 6; ++j)
        xs.append(lines.at(j).p1().x());
    QCOMPARE(xs, QList<int>({ 0, 1, 1, 2, 2, 3 })); // 0.5, 1.5 and 2.5 rounded up
    // Off lies at 10 + 0.6 * 10 = 16 and on at 10. Sample 99 falls on 49.5 and rounds to 50.
    QCOMPARE(lines.first().p1(), QPoint(0, 16));
    QCOMPARE(lines.last().p2(), QPoint(50, 10));
}

// Four paint calls give three pictures in the order swatch, lit lamp, dark lamp, and the checks
// address them by that position.
void TestIOTable::colourAndLampPictures()
{
    IOTableModel model;
    IOTableRow on;
    on.key = "IN_B(Inv)";
    on.state = true;
    IOTableRow unknown;
    unknown.key = "SPARE";
    model.setRows({ on, unknown });
    IOTableDelegate delegate;
    RecordingPainterDevice device;
    QPainter painter(&device);
    QStyleOptionViewItem option;
    option.rect = QRect(100, 40, 61, 30); // centre (100 + 160) / 2 = 130
    delegate.paint(&painter, option, model.index(0, IOTableModel::ColorColumn));
    delegate.paint(&painter, option, model.index(1, IOTableModel::ColorColumn));
    delegate.paint(&painter, option, model.index(0, IOTableModel::StateColumn));
    delegate.paint(&painter, option, model.index(1, IOTableModel::StateColumn));
    painter.end();

    const QVector<RecordingPainterDevice::DrawnPicture> pictures = device.pictures();
    QCOMPARE(pictures.size(), 3); // the unknown key has no colour picture
    const QImage swatch(":/WireConnectionDialog/grayBlack");
    QVERIFY(!swatch.isNull());
    QCOMPARE(pictures.at(0).topLeft, QPoint(130 - swatch.width() / 2, 40));
    // QImage treats pictures of different formats as unequal, so both sides are converted first.
    QCOMPARE(pictures.at(0).image.convertToFormat(QImage::Format_ARGB32),
             swatch.convertToFormat(QImage::Format_ARGB32));
    const QImage lampOn = QImage(":/SensorMonitorWidget/on").scaledToWidth(32);
    const QImage lampOff = QImage(":/SensorMonitorWidget/off").scaledToWidth(32);
    // The lamp, 32 wide, starts at x 114 and two pixels above the cell, whereas the swatch starts
    // at the cell's top edge.
    QCOMPARE(pictures.at(1).topLeft, QPoint(130 - 16, 38));
    QCOMPARE(pictures.at(1).size, lampOn.size());
    QCOMPARE(pictures.at(1).image.convertToFormat(QImage::Format_ARGB32),
             lampOn.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(pictures.at(2).image.convertToFormat(QImage::Format_ARGB32),
             lampOff.convertToFormat(QImage::Format_ARGB32));
}

// Labels are translated when they are worked out. Those made before the translator was installed
// stay as they are until the language change, and the record after it takes the new ones to the
// view.
void TestIOTable::languageChangeRetranslates()
{
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.sensingSetting()->setActiveAreas(3);
    UnpacedIOTable table;
    table.setSensorSettings(&settings);
    ContextMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    table.setSensorInformation(SensorInformationData());
    const QStringList before = shownColumn(table, IOTableModel::SignalColumn);
    QCOMPARE(before.mid(6, 7),
             QStringList({ "IN_A", "IN_B", "NC", "NC", "NC", "IN_A(Inv)", "IN_B(Inv)" }));
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&table, &languageChange);
    table.setSensorInformation(SensorInformationData());
    // Removed before the final checks, which leave the test when they fail. The texts already read
    // keep their marks.
    QCoreApplication::removeTranslator(&translator);
    const QStringList after = shownColumn(table, IOTableModel::SignalColumn);
    // IN_A and NC carry no mark, so they did not go through the translator, while the labels with
    // (Inv) did. None is translated too, but in the context of SensingSetting.
    QCOMPARE(after.mid(6, 7),
             QStringList(
                 { "IN_A", "IN_B", "NC", "NC", "NC", "IOTable:IN_A(Inv)", "IOTable:IN_B(Inv)" }));
    QCOMPARE(after.at(4), QStringLiteral("SensingSetting:None"));
}

VAROLAN_TEST(TestIOTable)
#include "tst_iotable.moc"
