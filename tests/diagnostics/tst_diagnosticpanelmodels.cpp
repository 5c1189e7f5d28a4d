/*
 * Drives the RTVQ and VNQ panel models directly on a bare QTabWidget and compares the tabs, rows
 * and tables they produce with literal expectations. A settings object decides whether encoder
 * rows exist, rebuild() turns it into pages, and updateStatus() then carries a status into the
 * panel's rows and, at the pacer's rate, into the table models. The tests therefore look in two
 * places: rows(tab), which changes at once, and model(tab), which may lag by a frame and stays
 * empty until a status arrives. Many expectations are row numbers, so inserting or moving a panel
 * row means renumbering here.
 */
#include "diagnostics/abstractdiagnostictablemodel.h"
#include "diagnostics/diagnosticpanelmodel_rtvq_10x.h"
#include "diagnostics/diagnosticpanelmodel_vnq_13x.h"
#include "diagnostics/displayratepacer.h"
#include "diagnostics/iotable.h"
#include "paintedcells.h"
#include "settings/encoderinputsetting.h"
#include "settings/safetyoperatingstatus.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <functional>

using Status = SafetyData::SafetyOperatingStatus;

namespace {
// Builds the bit lists that the status setters take: `size` entries, all off but one. `item`
// counts from 0 and must be below `size`, because list[item] does not grow the list; onlyItem(2,
// 5) gives off, off, on, off, off.
QList<bool> onlyItem(int item, int size)
{
    QList<bool> list = QVector<bool>(size, false).toList();
    list[item] = true;
    return list;
}

// An RTVQ panel on its own tab widget, rebuilt for settings with or without the encoder input.
struct RtvqPanel
{
    // The encoder setting is switched before setSettings() and rebuild(), so the rebuild already
    // sees the wanted state. A test that changes it later has to call rebuild() itself.
    explicit RtvqPanel(bool encoder)
    {
        // Every status reaches the tables at once, unless a test paces them.
        panel.pacer()->setFrameInterval(0);
        settings.encoderInputSetting()->setEnabled(encoder);
        panel.setSettings(&settings);
        panel.rebuild();
    }
    // The list's value() yields a default row for a row number past the end, so a missing row ends
    // in a failed comparison instead of an assertion.
    QString value(int tab, int row) const { return panel.rows(tab).value(row).value(); }
    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < tabs.count(); ++i)
            texts << tabs.tabText(i);
        return texts;
    }

    // Declaration order matters: the panel is handed &tabs while it is constructed and &settings
    // in the constructor body. Both are declared before it and, as members are destroyed in
    // reverse, outlive it.
    QTabWidget tabs;
    SafetyData::SafetySensorSettings settings { nullptr, SensorTypeInformation::VN };
    DiagnosticPanelModel_RTVQ_10X panel { &tabs };
};
} // namespace

// The per-firmware panel models on the panel-model frame: tabs and rows from the item tables,
// the decoding of a scan's status, histories and clearing.
class TestDiagnosticPanelModels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rtvqTabsAndRows_data();
    void rtvqTabsAndRows();
    void rtvqStatusDecoding();
    void historiesAndClearing();
    void tablesFollowOnceAFrame();
    void onlyChangedValuesRepaint();
    void vnqPanel_data();
    void vnqPanel();
};

// The encoder adds rows as well as a tab: Safety Input grows from 23 to 29, Safety Output from 28
// to 36, and a fourth page brings 25. Row 0 of Safety Input is swapped rather than added, Area
// giving way to Encoder Pattern.
void TestDiagnosticPanelModels::rtvqTabsAndRows_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("rowCounts");
    QTest::addColumn<QString>("firstInput");
    QTest::newRow("encoder off") << false
                                 << QStringList { "Hardware", "Safety Input", "Safety Output" }
                                 << QList<int> { 10, 23, 28 } << "Area";
    QTest::newRow("encoder on") << true
                                << QStringList { "Hardware", "Safety Input", "Safety Output",
                                                 "Encoder" }
                                << QList<int> { 10, 29, 36, 25 } << "Encoder Pattern";
}

// Row numbers that hold in both builds are checked unconditionally, those past the end of the
// shorter build only with the encoder.
void TestDiagnosticPanelModels::rtvqTabsAndRows()
{
    QFETCH(bool, encoder);
    QFETCH(QList<int>, rowCounts);
    // A new panel has its own empty settings: no encoder rows until it is rebuilt.
    {
        QTabWidget tabs;
        DiagnosticPanelModel_RTVQ_10X fresh(&tabs);
        QCOMPARE(tabs.count(), 3);
        QCOMPARE(fresh.rows(1).value(0).name(), QStringLiteral("Area"));
    }
    // Rebuilt from the other setting first, so that leftovers of that build would show.
    RtvqPanel p(!encoder);
    p.settings.encoderInputSetting()->setEnabled(encoder);
    p.panel.rebuild();
    // QTEST fetches the named column itself, which is why "titles" and "firstInput" have no QFETCH
    // above.
    QTEST(p.tabTexts(), "titles");
    QCOMPARE(p.panel.pageCount(), rowCounts.size());
    // The table models get their rows with a status, not with the build, so a default one has to
    // go in before rowCount() can match.
    p.panel.updateStatus(Status());
    for (int tab = 0; tab < rowCounts.size(); ++tab) {
        QCOMPARE(p.panel.rows(tab).size(), rowCounts.at(tab));
        QCOMPARE(p.panel.model(tab)->rowCount(), rowCounts.at(tab));
        for (const DiagnosticTableArgs &row : p.panel.rows(tab))
            QVERIFY2(!row.name().isEmpty(), qPrintable(QString::number(tab)));
    }
    QTEST(p.panel.rows(1).at(0).name(), "firstInput");
    QCOMPARE(p.panel.rows(0).at(9).name(), QStringLiteral("RES_REQ2/MUT_OUT2/AUX_OUT2"));
    QCOMPARE(p.panel.rows(0).at(9).dataTypeText(), QStringLiteral("bool"));
    QCOMPARE(p.panel.rows(2).at(27).name(), QStringLiteral("Error code"));
    QCOMPARE(p.panel.rows(2).at(27).dataTypeText(), QStringLiteral("string"));
    // Row 28 of 29, row 35 of 36 and row 24 of 25 are the last of their pages, so a row added or
    // dropped anywhere before them shows up here.
    if (encoder) {
        QCOMPARE(p.panel.rows(1).at(28).name(), QStringLiteral("FSoE Encoder Angular Velocity"));
        QCOMPARE(p.panel.rows(2).at(35).name(),
                 QStringLiteral("Area Switching Encoder Angular Velocity"));
        QCOMPARE(p.panel.rows(3).at(8).name(), QStringLiteral("HW  Encoder 4 Pulse Count"));
        QCOMPARE(p.panel.rows(3).at(20).name(), QStringLiteral("Calc FSoE Angular Velocity"));
        QCOMPARE(p.panel.rows(3).at(24).name(),
                 QStringLiteral("Area Switching Encoder Angular Velocity"));
    }
}

// Each case sets at most one field of a default status and names the cells it must reach, so a
// wrong index in the decoding lands in the wrong row. The "off" cases check the reverse, that a
// neighbouring bit does not light the row.
void TestDiagnosticPanelModels::rtvqStatusDecoding()
{
    enum { Hardware = 0, Input = 1, Output = 2, Encoder = 3 };
    struct Case
    {
        const char *what;
        std::function<void(Status &)> set;
        // Holds several pairs where a value appears on two tabs; both cells must then show the
        // same text.
        QList<QPair<int, int>> cells; // (tab, row) showing the value
        QString value;
    };
    // Safety Input rows follow from list positions: reset item i is at row 1 + i, muting item i at
    // row 6 + i. Muting 2 of protection 3 is item (3 - 1) * 2 + 1 = 5, hence row 11; the override
    // of protection 5 is item 10 + 4 = 14, hence row 20. Hardware rows do not count up with the
    // bits: input bit 6 is row 5 and input bit 0 is row 7.
    const Case cases[] = {
        { "protection 3 reset on",
          [](Status &s) { s.setResetInput(onlyItem(2, 5)); },
          { { Input, 3 } },
          "1" },
        { "protection 3 reset off",
          [](Status &s) { s.setResetInput(onlyItem(3, 5)); },
          { { Input, 3 } },
          "0" },
        { "RESET2 terminal is input bit 6",
          [](Status &s) { s.setInputSignalStateAsSeenFromUser(onlyItem(6, 12)); },
          { { Hardware, 5 } },
          "1" },
        { "RESET1 terminal stays off for bit 6",
          [](Status &s) { s.setInputSignalStateAsSeenFromUser(onlyItem(6, 12)); },
          { { Hardware, 4 } },
          "0" },
        { "OVERRIDE2 terminal is input bit 0",
          [](Status &s) { s.setInputSignalStateAsSeenFromUser(onlyItem(0, 12)); },
          { { Hardware, 7 } },
          "1" },
        { "RES_REQ1 output is output bit 1",
          [](Status &s) { s.setOutputSignalStateAsSeenFromUser(onlyItem(1, 6)); },
          { { Hardware, 8 } },
          "1" },
        { "protection 3 muting 2",
          [](Status &s) { s.setMutingInput(onlyItem(5, 15)); },
          { { Input, 11 } },
          "1" },
        { "protection 5 override",
          [](Status &s) { s.setMutingInput(onlyItem(14, 15)); },
          { { Input, 20 } },
          "1" },
        { "laser off mode input",
          [](Status &s) { s.setOtherInput(onlyItem(0, 2)); },
          { { Input, 21 } },
          "1" },
        { "area pattern input",
          [](Status &s) { s.setAreaEncoderPatternInput(7); },
          { { Input, 0 } },
          "7" },
        { "warning 4",
          [](Status &s) { s.setWarningStatus(onlyItem(3, 4)); },
          { { Output, 8 } },
          "1" },
        { "lockout", [](Status &s) { s.setLockoutStatus(true); }, { { Output, 21 } }, "1" },
        { "last error", [](Status &s) { s.setLastErrorNumber(42); }, { { Output, 27 } }, "42" },
        { "no pattern number", [](Status &) {}, { { Encoder, 0 } }, "-1" },
        { "pulse count of encoder 4",
          [](Status &s) { s.setEncoder4PulseCountHardwareInput(65535); },
          { { Encoder, 8 } },
          "65535" },
        { "FSoE encoder 1 velocity on both tabs",
          [](Status &s) { s.setEncoder1FSoEChannelVelocity(-1234); },
          { { Input, 23 }, { Encoder, 15 } },
          "-1234" },
        { "FSoE angular velocity on both tabs",
          [](Status &s) { s.setEncoderFSoEAngularVelocity(77); },
          { { Input, 28 }, { Encoder, 22 } },
          "77" },
        { "area switching speed on both tabs",
          [](Status &s) { s.setEncoderSpeed(-5); },
          { { Output, 34 }, { Encoder, 23 } },
          "-5" },
        { "HW encoder 2 velocity on both tabs",
          [](Status &s) { s.setEncoder2VelocityHardwareInput(300); },
          { { Output, 29 }, { Encoder, 10 } },
          "300" },
    };
    for (const Case &c : cases) {
        // A panel per case, so that no value or history from the case before can satisfy this one.
        RtvqPanel p(true);
        Status status;
        c.set(status);
        p.panel.updateStatus(status);
        for (const auto &cell : c.cells) {
            // The two-string arg() fills %1 and %2 together; the integer calls after it then take
            // the lowest markers left, %3 and %4.
            QVERIFY2(p.value(cell.first, cell.second) == c.value,
                     qPrintable(QStringLiteral("%1: %2 in tab %3 row %4")
                                    .arg(c.what, p.value(cell.first, cell.second))
                                    .arg(cell.first)
                                    .arg(cell.second)));
            // With a frame interval of 0 the table model must hold the value already, without a
            // wait or a flush().
            QCOMPARE(p.panel.model(cell.first)->rows().value(cell.second).value(), c.value);
        }
    }
}

void TestDiagnosticPanelModels::historiesAndClearing()
{
    RtvqPanel p(true);
    Status on;
    on.setInputSignalStateAsSeenFromUser(onlyItem(7, 12)); // RESET1 terminal
    // 150 updates overrun the history limit of 100, so updates 0 to 49 drop out and index n holds
    // update 50 + n. Index 98 is update 148, an even one and therefore on.
    for (int i = 0; i < 150; ++i)
        p.panel.updateStatus(i % 2 == 0 ? on : Status());
    const QList<qint64> history = p.panel.rows(0).at(4).history();
    QCOMPARE(history.size(), 100);
    // An on lamp is stored as 0; the last scan (149) was off.
    QCOMPARE(history.last(), qint64(1));
    QCOMPARE(history.at(98), qint64(0));
    // The same off state reads 0 as a value but 1 as a history sample, so the two cannot be
    // compared with each other.
    QCOMPARE(p.panel.rows(0).at(4).value(), QStringLiteral("0"));
    // Value-table flags keep a history too; the value rows of numbers do not.
    QCOMPARE(p.panel.rows(2).at(21).history().size(), 100);
    QVERIFY(p.panel.rows(2).at(27).history().isEmpty());

    // Clearing takes all rows out of the table models, while the panel's own rows remain and lose
    // only their histories.
    p.panel.clearValues();
    for (int tab = 0; tab < 4; ++tab) {
        QCOMPARE(p.panel.model(tab)->rowCount(), 0);
        QCOMPARE(p.panel.rows(tab).at(0).history().size(), 0);
    }
    // Names and values stay; the next status brings every row back with one sample.
    QCOMPARE(p.panel.rows(0).at(4).name(), QStringLiteral("RESET1/ENC3_A"));
    p.panel.updateStatus(on);
    QCOMPARE(p.panel.model(0)->rowCount(), 10);
    QCOMPARE(p.panel.model(3)->rowCount(), 25);
    // One sample in each row shows that the samples kept before the clearing did not come back
    // with the rows.
    for (const DiagnosticTableArgs &row : p.panel.model(0)->rows())
        QCOMPARE(row.history().size(), 1);
    QCOMPARE(p.panel.rows(0).at(4).history(), QList<qint64> { 0 });
}

// Area 1 goes to the tables at once. Areas 2 and 3 fall into the frame that follows and merge, so
// the table cell goes straight from 1 to 3 while the row histories still count three samples.
void TestDiagnosticPanelModels::tablesFollowOnceAFrame()
{
    RtvqPanel p(false);
    // Replaces the interval of 0 from RtvqPanel. An hour does not run out during the test, so the
    // frame ends only where flush() ends it.
    p.panel.pacer()->setFrameInterval(3600 * 1000);
    enum { Output = 2, AreaRow = 26 };
    Status status;
    status.setAreaNumber(1);
    p.panel.updateStatus(status);
    QCOMPARE(p.panel.model(Output)->rows().at(AreaRow).value(), QStringLiteral("1"));
    status.setAreaNumber(2);
    p.panel.updateStatus(status);
    status.setAreaNumber(3);
    p.panel.updateStatus(status);
    // The rows take every status, the tables wait for the frame's end.
    QCOMPARE(p.value(Output, AreaRow), QStringLiteral("3"));
    QCOMPARE(p.panel.rows(0).at(0).history().size(), 3);
    QCOMPARE(p.panel.model(Output)->rows().at(AreaRow).value(), QStringLiteral("1"));
    // Created after the statuses and before the flush, so that it counts the changes of the flush
    // alone.
    QSignalSpy changes(p.panel.model(Output), &QAbstractItemModel::dataChanged);
    p.panel.pacer()->flush();
    QCOMPARE(p.panel.model(Output)->rows(), p.panel.rows(Output));
    // Of the Safety Output table only the area's value changed.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().at(0).toModelIndex(),
             p.panel.model(Output)->index(AreaRow, AbstractDiagnosticTableModel::ValueTextColumn));
    // A clearing drops what waits: the tables stay empty until the next status.
    p.panel.updateStatus(status);
    p.panel.clearValues();
    p.panel.pacer()->flush();
    QCOMPARE(p.panel.model(Output)->rowCount(), 0);
}

// A recording delegate notes the cells it paints. After one value of the status has changed, only
// that value's cell may appear in the record.
void TestDiagnosticPanelModels::onlyChangedValuesRepaint()
{
    RtvqPanel p(false);
    enum { Output = 2, AreaRow = 26, ErrorRow = 27 };
    auto *view = qobject_cast<QTableView *>(p.panel.view(Output));
    QVERIFY(view);
    auto *painted = new PaintedCells<QStyledItemDelegate>(view);
    view->setItemDelegate(painted);
    // The rows come with the first status, then the panel is shown and painted whole.
    Status status;
    status.setLastErrorNumber(7);
    p.panel.updateStatus(status);
    // Pages behind the current tab get no paint events, so the Safety Output tab has to be in
    // front. The window is tall because the last of the 28 rows must be on screen for the wait
    // below.
    p.tabs.setCurrentIndex(Output);
    p.tabs.resize(370, 1200);
    p.tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.tabs));
    // Error code is the last row, so its painted value cell shows that the first pass got to the
    // bottom. Clearing the record sooner could leave late cells of that pass in it.
    QTRY_VERIFY_WITH_TIMEOUT(painted->places().contains({ ErrorRow, 1 }), HangGuardMs);
    painted->cells.clear();
    // The error number stays 7 in the reused status object, which leaves the area as the only
    // difference.
    status.setAreaNumber(5);
    p.panel.updateStatus(status);
    QTRY_VERIFY_WITH_TIMEOUT(!painted->cells.isEmpty(), HangGuardMs);
    // A cell may be painted more than once, and std::unique() drops only neighbouring duplicates,
    // hence the sort first.
    QVector<QPair<int, int>> places = painted->places();
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    QCOMPARE(places, (QVector<QPair<int, int>> { { AreaRow, 1 } }));
    QCOMPARE(painted->cells.first().value.toString(), QStringLiteral("5"));
}

void TestDiagnosticPanelModels::vnqPanel_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::newRow("encoder off") << false;
    QTest::newRow("encoder on") << true;
}

void TestDiagnosticPanelModels::vnqPanel()
{
    QFETCH(bool, encoder);
    QTabWidget tabs;
    DiagnosticPanelModel_VNQ_13X panel(&tabs);
    panel.pacer()->setFrameInterval(0);
    QCOMPARE(tabs.count(), 1);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // Built for the opposite state first, so the second rebuild() has to remove the Encoder tab in
    // one data row and add it in the other.
    settings.encoderInputSetting()->setEnabled(!encoder);
    panel.setSettings(&settings);
    panel.rebuild();
    settings.encoderInputSetting()->setEnabled(encoder);
    panel.rebuild();
    QCOMPARE(tabs.count(), encoder ? 2 : 1);
    QCOMPARE(panel.pageCount(), tabs.count());
    QCOMPARE(tabs.tabText(0), QStringLiteral("Hardware"));
    // The Hardware page is an IOTable widget instead of rows in a table model, so model(0) is null
    // here and code looping over the pages has to allow for that.
    QCOMPARE(tabs.widget(0)->findChild<IOTable *>(), panel.ioTable());
    QVERIFY(!panel.model(0));

    // Every status reaches the I/O table, whatever the other tab.
    Status status;
    status.setInputSignalStateAsSeenFromUser(QVector<bool>(12, true).toList());
    status.setEncoderSpeed(-5);
    panel.updateStatus(status);
    // The same status again: even without a change it adds a sample, which makes the history 2
    // long.
    panel.updateStatus(status);
    // A QPointer turns null when its object is deleted, and that is how the check after the last
    // rebuild() sees that the old table is gone. From then on the current table has to be fetched
    // from panel.ioTable() again.
    const QPointer<IOTable> table = panel.ioTable();
    QVERIFY(!table->rows().isEmpty());
    QCOMPARE(table->rows().first().history.size(), 2);
    if (encoder) {
        QCOMPARE(tabs.tabText(1), QStringLiteral("Encoder"));
        QCOMPARE(panel.model(1)->rowCount(), 15);
        QCOMPARE(panel.rows(1).at(0).name(), QStringLiteral("EncoderPattern"));
        QCOMPARE(panel.rows(1).at(14).name(), QStringLiteral("Encoder4Velocity"));
        QCOMPARE(panel.rows(1).at(0).value(), QStringLiteral("-1")); // no pattern number
        QCOMPARE(panel.rows(1).at(1).value(), QStringLiteral("-5"));
    }

    // Cleared: the value tab fills again with the next status, the I/O table only with the
    // next build.
    panel.clearValues();
    QVERIFY(table->rows().isEmpty());
    panel.updateStatus(status);
    QVERIFY(table->rows().isEmpty());
    if (encoder)
        QCOMPARE(panel.model(1)->rowCount(), 15);
    panel.rebuild();
    QVERIFY(!table);
    panel.updateStatus(status);
    // The new table takes over no samples from the old one, so a single status gives a history of
    // 1.
    QCOMPARE(panel.ioTable()->rows().first().history.size(), 1);
}

// The .moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header.
VAROLAN_TEST(TestDiagnosticPanelModels)

#include "tst_diagnosticpanelmodels.moc"
