/*
 * Drives DiagnosticPanelWidget from outside: which panel a model and version number select, how
 * settings, clearing and a language change pass through it, and what its tables show after scans
 * from a simulated sensor. For the streaming tests a looping script supplies the scans,
 * streamScans() hands each accepted status to the widget, and the resulting histories are compared
 * with the script played in order. The panel is created and given its settings before the stream
 * starts, and the pacer must have nothing pending before the table models are read. The expected
 * values follow from the script, so changing one means changing the other.
 */
#include "diagnostics/abstractdiagnosticpanelmodel.h"
#include "diagnostics/abstractdiagnostictablemodel.h"
#include "diagnostics/diagnosticpanelmodel_rtvq_10x.h"
#include "diagnostics/diagnosticpanelmodel_vnq_13x.h"
#include "diagnostics/diagnosticpanelwidget.h"
#include "diagnostics/displayratepacer.h"
#include "diagnostics/iotable.h"
#include "settings/encoderinputsetting.h"
#include "settings/safetyoperatingstatus.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "simsensorlink.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QTabWidget>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

namespace {
// Marks every text of the panel models' contexts, so that a test sees which texts were
// translated again.
class PanelMarkingTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty, and installing an empty one sends no
    // LanguageChange event, so the tabs would not be translated again.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(context).startsWith("DiagnosticPanelModel_"))
            return QStringLiteral("«%1»").arg(QString::fromUtf8(sourceText));
        // A null string means "no translation here", so Qt goes on to other translators or the
        // source text, and texts outside the panel models stay unmarked.
        return QString();
    }
};

// Hands the panel the status of each scan the linked sensor streams, until `wanted` have
// arrived; false when they do not.
bool streamScans(SimSensorLink &link, DiagnosticPanelWidget &widget, int wanted)
{
    // `scans` is captured by reference, so it is declared before `receiver`: the receiver is
    // destroyed first and ends the connection while the counter still exists, also after a
    // timeout.
    int scans = 0;
    QObject receiver;
    QObject::connect(link.sensor(), &SafetySensor::measurmentContinuousReady, &receiver,
                     [&](const SafetyLogData &log) {
                         // Scans may still arrive after the pause was requested. Dropping them
                         // keeps the histories at exactly `wanted` samples, which the callers
                         // compare in full.
                         if (scans >= wanted)
                             return;
                         widget.updateStatus(log.status);
                         if (++scans == wanted)
                             link.sensor()->pauseMeasurement();
                     });
    // Started only after the connection is made, so that the first scan of the script is not
    // missed.
    link.sensor()->startMeasurement();
    return waitUntil([&] { return scans == wanted; });
}

QStringList tabTexts(const QTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}
} // namespace

// The monitor's diagnostic panel: which panel a firmware gets, settings, clearing, language
// and the panel fed from a simulated sensor's scans.
class TestDiagnosticPanelWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void panelChoice_data();
    void panelChoice();
    void settingsClearAndLanguage();
    void scansFromSensor();
    void vnqScansFromSensor();
};

// The row names pair version 1 with 1.0, 4 with 1.3 and 5 with 1.4. Neither number decides alone:
// model 3 gets the RTVQ panel at version 1 but the VNQ panel at version 4, and model 2 gets one at
// version 4 but none at 1 or 5.
void TestDiagnosticPanelWidget::panelChoice_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("tabs");
    const QStringList rtvq { "Hardware", "Safety Input", "Safety Output" };
    const QStringList vnq { "Hardware" };
    QTest::newRow("RTVQ 1.0") << 3 << 1 << int(DiagnosticPanelWidget::RtvqPanel) << rtvq;
    QTest::newRow("VNQ 1.3") << 2 << 4 << int(DiagnosticPanelWidget::VnqPanel) << vnq;
    QTest::newRow("RTVQ at version 4") << 3 << 4 << int(DiagnosticPanelWidget::VnqPanel) << vnq;
    QTest::newRow("VN 1") << 0 << 1 << int(DiagnosticPanelWidget::NoPanel) << QStringList();
    QTest::newRow("VN 4") << 0 << 4 << int(DiagnosticPanelWidget::NoPanel) << QStringList();
    QTest::newRow("RTV 1") << 1 << 1 << int(DiagnosticPanelWidget::NoPanel) << QStringList();
    QTest::newRow("VNQ 1.0") << 2 << 1 << int(DiagnosticPanelWidget::NoPanel) << QStringList();
    QTest::newRow("VNQ 1.4") << 2 << 5 << int(DiagnosticPanelWidget::NoPanel) << QStringList();
}

void TestDiagnosticPanelWidget::panelChoice()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, kind);
    QFETCH(QStringList, tabs);
    QCOMPARE(int(DiagnosticPanelWidget::panelKind(model, version)), kind);
    DiagnosticPanelWidget widget;
    QCOMPARE(widget.objectName(), QStringLiteral("DiagnosticPanelWidget"));
    // Twice: the second model replaces the first with all its tabs.
    widget.createPanelModel(3, 1);
    // An RTVQ panel is already in place here, so the NoPanel rows also check that an unsupported
    // pair removes the old panel and its tabs.
    widget.createPanelModel(model, version);
    widget.createPanelModel(model, version);
    QCOMPARE(widget.hasPanelModel(), kind != DiagnosticPanelWidget::NoPanel);
    QCOMPARE(tabTexts(widget.tabWidget()), tabs);
    // Removing a page from a QTabWidget does not delete it, so comparing tab names would miss
    // leftovers. One table view per tab shows that the replaced panels took theirs with them.
    const int tables = widget.tabWidget()->findChildren<QTableView *>().size();
    QCOMPARE(tables, widget.tabWidget()->count());
    // Without a panel every call is ignored.
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // These settings leave the encoder input as constructed, and the tab count checked at the end
    // must not change for the rows that do have a panel either.
    widget.setSensorSettings(&settings);
    widget.updateStatus(SafetyData::SafetyOperatingStatus());
    widget.clear();
    QCOMPARE(widget.tabWidget()->count(), tabs.size());
}

void TestDiagnosticPanelWidget::settingsClearAndLanguage()
{
    // Shown, so that rebuilding replaces tables the view has laid out.
    DiagnosticPanelWidget widget;
    widget.createPanelModel(3, 1);
    widget.panelModel()->pacer()->setFrameInterval(0);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Gives the three tables rows before the settings replace them.
    widget.updateStatus(SafetyData::SafetyOperatingStatus());
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.encoderInputSetting()->setEnabled(true);
    widget.setSensorSettings(&settings);
    // Used again after the second setSensorSettings() below, so the test relies on new settings
    // rebuilding the pages inside the same panel model.
    AbstractDiagnosticPanelModel *panel = widget.panelModel();
    // The fourth tab is there without a separate rebuild() call: setSensorSettings() does that
    // itself, unlike setSettings() of the panel models.
    QCOMPARE(widget.tabWidget()->count(), 4);
    widget.updateStatus(SafetyData::SafetyOperatingStatus());
    widget.clear();
    for (int tab = 0; tab < 4; ++tab)
        QCOMPARE(panel->model(tab)->rowCount(), 0);
    widget.updateStatus(SafetyData::SafetyOperatingStatus());
    QCOMPARE(panel->model(0)->rows().at(0).history().size(), 1);

    // Tabs follow a language change at once; rows keep their names until the next rebuild.
    PanelMarkingTranslator translator;
    // Widgets receive the language change through the event loop, hence the polling comparison
    // that follows.
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE_WITH_TIMEOUT(
        tabTexts(widget.tabWidget()),
        (QStringList { "«Hardware»", "«Safety Input»", "«Safety Output»", "«Encoder»" }),
        HangGuardMs);
    QCOMPARE(panel->rows(1).at(0).name(), QStringLiteral("Encoder Pattern"));
    // Passing the same settings again forces the rebuild in which the rows pick up their
    // translated names.
    widget.setSensorSettings(&settings);
    // Taken out before the comparison, because a failing QCOMPARE leaves the test function at
    // once. The row names stay marked, since removing a translator does not rebuild the rows.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(panel->rows(1).at(0).name(), QStringLiteral("«Encoder Pattern»"));
}

void TestDiagnosticPanelWidget::scansFromSensor()
{
    // Five scans in a loop: the RESET1 and RESET2 terminals and the reset-request output 1
    // walk through their states; the values change from scan to scan.
    SimFixture fixture;
    fixture.product = "ZEB-05RTVQ";
    fixture.firmware = "01.00.02";
    fixture.scanScript.periodMs = 1;
    // Bit 7 (0x80) is RESET1 and bit 6 (0x40) is RESET2, so the script goes through RESET1 alone,
    // RESET2 alone, both, none and RESET1 again.
    const int terminals[] = { 0x80, 0x40, 0xC0, 0x00, 0x80 };
    for (int i = 0; i < 5; ++i) {
        SimScan scan;
        scan.area = 3 + i;
        scan.errorNumber = 0x20 + i;
        scan.lockout = i == 2;
        scan.pattern = i;
        scan.encoderSpeed = -100 * i;
        scan.pd.inputs = terminals[i];
        // The value 2 is output bit 1, RES_REQ1, which is on in script scans 0, 2 and 4.
        scan.pd.outputs = i % 2 == 0 ? 2 : 0;
        scan.pd.resetInputs = 1 << i;
        scan.pd.fsoeVelocities[0] = 1000 + i;
        scan.pd.fsoeVelocities[3] = -(i + 1);
        // Close to the top of 16 bits, so a signed reading would show: 0xFFF1 has to appear as
        // 65521, not as -15.
        scan.pd.pulseCounts[3] = 0xFFF0 + i;
        scan.pd.hwVelocities[1] = 10 * i;
        scan.pd.fsoeChannelAngular = -7 * i;
        fixture.scanScript.scans.append(scan);
    }
    SimSensorLink link(SimLink::Tcp, fixture, 1, SensorTypeInformation::RTVQ);
    QVERIFY2(link.open(), qPrintable(link.failure()));

    DiagnosticPanelWidget widget;
    widget.createPanelModel(3, 1);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.encoderInputSetting()->setEnabled(true);
    // Applied before streaming, so that the encoder rows exist from the first scan on.
    widget.setSensorSettings(&settings);
    // Seven scans from a script of five make it wrap, so the histories cover the step from script
    // scan 4 back to 0.
    QVERIFY(streamScans(link, widget, 7));

    const AbstractDiagnosticPanelModel *panel = widget.panelModel();
    // The tables show the last scan by the end of its frame.
    QTRY_VERIFY_WITH_TIMEOUT(!panel->pacer()->isPending(), HangGuardMs);
    // Reads the table model and not the panel's own rows, so it covers the paced path as well;
    // this is why the pacer has to be idle first.
    const auto history = [panel](int row) { return panel->model(0)->rows().at(row).history(); };
    // Scans 0 to 6 play script scans 0, 1, 2, 3, 4, 0, 1; an on lamp is sample 0.
    QCOMPARE(history(4), (QList<qint64> { 0, 1, 0, 1, 0, 0, 1 })); // RESET1/ENC3_A, bit 7
    QCOMPARE(history(5), (QList<qint64> { 1, 0, 0, 1, 1, 1, 0 })); // RESET2/ENC3_B, bit 6
    QCOMPARE(history(8), (QList<qint64> { 0, 1, 0, 1, 0, 0, 1 })); // RES_REQ1 output
    QCOMPARE(history(0), QVector<qint64>(7, 1).toList());
    // The last scan shown is script scan 1.
    const auto value
        = [panel](int tab, int row) { return panel->model(tab)->rows().at(row).value(); };
    // Script scan 1 sends 1 << 1, which is reset item 1 and so row 2; row 1 next to it must stay
    // off.
    QCOMPARE(value(1, 2), QStringLiteral("1")); // protection 2 reset
    QCOMPARE(value(1, 1), QStringLiteral("0"));
    QCOMPARE(value(1, 23), QStringLiteral("1001"));
    QCOMPARE(value(3, 15), QStringLiteral("1001"));
    QCOMPARE(value(1, 26), QStringLiteral("-2"));
    QCOMPARE(value(3, 18), QStringLiteral("-2"));
    QCOMPARE(value(2, 26), QStringLiteral("4")); // area
    QCOMPARE(value(2, 27), QStringLiteral("33")); // last error 0x21
    QCOMPARE(value(2, 21), QStringLiteral("0")); // lockout
    QCOMPARE(value(2, 29), QStringLiteral("10"));
    QCOMPARE(value(2, 34), QStringLiteral("-100"));
    QCOMPARE(value(3, 0), QStringLiteral("1")); // pattern
    QCOMPARE(value(3, 8), QStringLiteral("65521"));
    QCOMPARE(value(3, 20), QStringLiteral("-7"));
    // Lockout is on in script scan 2 only. The seven scans play that one once, so a single 0
    // stands at index 2.
    QCOMPARE(panel->model(2)->rows().at(21).history(), (QList<qint64> { 1, 1, 0, 1, 1, 1, 1 }));
}

void TestDiagnosticPanelWidget::vnqScansFromSensor()
{
    // Three scans in a loop: RESET1 and IN_A (input bits 11 and 9), OSSD1 and RES_REQ1
    // (output bits 5 and 1) and the encoder values change from scan to scan.
    SimFixture fixture;
    fixture.product = "ZEB-05VNQ";
    fixture.firmware = "01.03.03";
    fixture.scanScript.periodMs = 1;
    // The bits differ from the RTVQ test: RESET1 is input bit 11 here and bit 7 there.
    const int inputs[] = { 1 << 11, 1 << 9, (1 << 11) | (1 << 9) };
    const int outputs[] = { 1 << 5, 0, 1 << 1 };
    for (int i = 0; i < 3; ++i) {
        SimScan scan;
        scan.pattern = 2 + i;
        scan.encoderSpeed = 50 + 10 * i;
        scan.pd.inputs = inputs[i];
        scan.pd.outputs = outputs[i];
        scan.pd.pulseCounts[0] = 100 * (i + 1);
        scan.pd.hwVelocities[2] = -30 - i;
        fixture.scanScript.scans.append(scan);
    }
    SimSensorLink link(SimLink::Tcp, fixture, 4, SensorTypeInformation::VNQ);
    QVERIFY2(link.open(), qPrintable(link.failure()));

    DiagnosticPanelWidget widget;
    // Model 2 at version 4 selects the VNQ panel, which the static_cast below depends on to reach
    // ioTable().
    widget.createPanelModel(2, 4);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.encoderInputSetting()->setEnabled(true);
    widget.setSensorSettings(&settings);
    // One scan more than the script holds, so the last status is script scan 0 again and the
    // values below are those of i = 0.
    QVERIFY(streamScans(link, widget, 4));

    // Scans 0 to 3 play script scans 0, 1, 2, 0.
    const auto *panel = static_cast<DiagnosticPanelModel_VNQ_13X *>(widget.panelModel());
    QTRY_VERIFY_WITH_TIMEOUT(!panel->pacer()->isPending(), HangGuardMs);
    // Looks rows up by key, so their order does not matter. An unknown key gives an empty list,
    // which then fails the comparison.
    const auto history = [panel](const char *key) {
        for (const IOTableRow &row : panel->ioTable()->rows()) {
            if (row.key == QLatin1String(key))
                return QList<bool>(row.history);
        }
        return QList<bool>();
    };
    // The I/O table stores on as true, whereas the lamp histories of the RTVQ panel store on as 0.
    QCOMPARE(history("RESET1"), (QList<bool> { true, false, true, true }));
    QCOMPARE(history("IN_A"), (QList<bool> { false, true, true, false }));
    QCOMPARE(history("OSSD1"), (QList<bool> { true, false, false, true }));
    QCOMPARE(history("RES_REQ1"), (QList<bool> { false, false, true, false }));
    const auto value = [panel](int row) { return panel->model(1)->rows().at(row).value(); };
    QCOMPARE(value(0), QStringLiteral("2"));
    QCOMPARE(value(1), QStringLiteral("50"));
    QCOMPARE(value(7), QStringLiteral("100"));
    // Row 13 takes hwVelocities[2], the third encoder, one row before Encoder4Velocity at row 14.
    QCOMPARE(value(13), QStringLiteral("-30"));
}

VAROLAN_TEST(TestDiagnosticPanelWidget)

#include "tst_diagnosticpanelwidget.moc"
