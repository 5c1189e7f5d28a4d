#include "readpage.h"
#include "recordvalues.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"

#include "edition/arrowprocesswidget.h"
#include "edition/confirmwidget.h"
#include "edition/sensoreditionwidget.h"
#include "functionpages/functionrowcolumn.h"
#include "functionpages/functionselector.h"
#include "functionpages/selectorfunction.h"
#include "functionwindow/functionsettingwindow.h"
#include "protocol/sensorwritemachine.h"
#include "settingfields/isensorsettingwidget.h"
#include "settings/safetysensorsettings.h"
#include "simconfigurationdraw.h"
#include "simsensor.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// The area input delay editor of the page's sensing settings, in whichever form the pair edits
// them; the function setting window, where it is one, left open.
QComboBox *areaInputDelayEditor(SensorEditionWidget &page)
{
    QWidget *editors = &page;
    if (SensorEditionWidget::usesFunctionWindow(
            PluginsManager::instance()->currentProfile().settingEditionModel())) {
        page.openFunctionSettingWindow(SensingPage);
        editors = page.functionSettingWindow() ? page.functionSettingWindow()->tab(SensingPage)
                                               : nullptr;
    } else {
        auto *function = page.stepBar()->findChild<QPushButton *>(QStringLiteral("functionButton"));
        if (function && !function->isChecked())
            function->click();
        if (auto *rows = page.findChild<FunctionRowColumn *>())
            rows->button(SensingFunction)->click();
    }
    return editors ? editors->findChild<QComboBox *>(QStringLiteral("areaInputDelay")) : nullptr;
}

} // namespace

// A sensor can hold together what its firmware does not allow together: read, the firmware's
// rules bring the configuration to what the pages can show, the one warning after the read
// names the rule, and a write sends what the user then edits.
class TestReadFirmwareRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void heldPairBroughtToTheRulesThenEditWritten();
    void secondMutingKeptThroughConfirm();
};

void TestReadFirmwareRules::heldPairBroughtToTheRulesThenEditWritten()
{
    // Dual protection on a slave: a pair the first VN firmware does not allow. The area input
    // delay is held at 270 ms (code 09), which a slave does not choose.
    const SensorPair &pair = sensorPair("VN 0");
    const char *tooShort = nullptr;
    const SimFixture fixture
        = fixtureWithValues(pair, { { "SR00", 6, "01" }, { "SR07", 0, "0101" } }, &tooShort);
    QVERIFY2(!tooShort, tooShort);
    SensorSession session(pair, SimLink::Tcp, protocolTableForTests(), fixture);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    identifySensor(sensor, pair);
    QVERIFY(readSensorConfiguration(sensor));

    ReadPage target(sensor, pair);
    target.page.show();
    QVERIFY(target.loadSensorRead(sensor, session.sim()->password()));
    // The rule is named; the values a slave takes (its delay, its count of areas) are not
    // forced on a sensor the rule made no slave. The fixture's second protection zones lie
    // beyond reach whoever reads them, and hold steps outside their vertex marks.
    const QStringList lines = target.warnedLines();
    QVERIFY2(!lines.isEmpty(), "no warning after the read");
    QCOMPARE(lines.first(),
             QStringLiteral("Operation mode is modified to Protection1 + Warning1, 2 and master "
                            "slave function is disabled."));
    static const QRegularExpression zoneReach(
        QStringLiteral("^Area \\d+ protection zone 2 (range|outside its vertex marks \\(steps \\d+ "
                       "to \\d+\\)): \\d+ \\[mm\\] is modified to (3300|0) \\[mm\\]\\.$"));
    for (const QString &line : lines.mid(1))
        QVERIFY2(zoneReach.match(line).hasMatch(), qPrintable(line));

    // The pages show master/slave off, so they offer the delay: the user picks the one after
    // the delay held.
    QComboBox *delay = areaInputDelayEditor(target.page);
    QVERIFY(delay);
    QVERIFY(delay->isEnabled());
    QVERIFY(delay->currentIndex() + 1 < delay->count());
    delay->setFocus();
    QTest::keyClick(delay, Qt::Key_Down);
    if (target.page.functionSettingWindow())
        target.page.functionSettingWindow()->close();

    const std::unique_ptr<SafetyData::SafetySensorSettings> collected
        = target.page.collectSettings();
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy written(writer, &QStateMachine::finished);
    QVERIFY(sensor.writeConfiguration(target.page.allAreas(), collected.get()));
    QVERIFY(written.wait(60000));
    QVERIFY(writer->isSucceeded());
    // Held 270 ms (code 09), picked the next, 1 s (code 22); dual protection on, master/slave
    // off, as the warning said.
    const QByteArray sensing = session.sim()->record("SR00");
    QCOMPARE(sensing.mid(4, 2), QByteArray("22"));
    QCOMPARE(sensing.mid(6, 2), QByteArray("00"));
    QCOMPARE(session.sim()->record("SR07").left(2), QByteArray("00"));
}

// Dual protection beside the encoder input: the rule turns dual protection off, while the
// areas read keep their second protection zones. Taken to the Confirm step and written, the
// second muting function, off on the sensor, stays off: nobody switched it on, and the warning
// named no change of it.
void TestReadFirmwareRules::secondMutingKeptThroughConfirm()
{
    const SensorPair &pair = sensorPair("VN 0");
    // The largest configuration of the pair (encoder input, muting 1 on, muting 2 off) with
    // dual protection on, master/slave off on device 3 with the slave's own outputs used.
    const SimDrawnFields fields {
        { "SR00", 6, "01", QStringLiteral("dual protection"), {} },
        { "SR07", 0, "00", QStringLiteral("master/slave"), {} },
        { "SR07", 2, "03", QStringLiteral("master/slave device"), {} },
        { "SR07", 6, "00", QStringLiteral("slave outputs used"), {} },
    };
    const SimFixture fixture = SimConfigurationDraw(pair.model, pair.version).fixture(fields);
    const QByteArray muting = fixture.records.value("SR06");
    QCOMPARE(muting.mid(0, 2), QByteArray("01"));
    QCOMPARE(muting.mid(16, 2), QByteArray("00"));
    SensorSession session(pair, SimLink::Tcp, protocolTableForTests(), fixture);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    identifySensor(sensor, pair);
    QVERIFY(readSensorConfiguration(sensor));

    ReadPage target(sensor, pair);
    target.page.show();
    QVERIFY(target.loadSensorRead(sensor, session.sim()->password()));
    const QStringList lines = target.warnedLines();
    QVERIFY2(!lines.isEmpty(), "no warning after the read");
    QCOMPARE(lines.first(),
             QStringLiteral("Operation mode is modified to Protection1 + Warning1, 2 and encoder "
                            "input function is disabled."));
    for (const QString &line : lines)
        QVERIFY2(!line.contains(QStringLiteral("uting")), qPrintable(line));
    // Read again into the page that shows the first read, as the user reads from the sensor.
    QVERIFY(readSensorConfiguration(sensor));
    QVERIFY(target.loadSensorRead(sensor, session.sim()->password()));
    QVERIFY(target.page.findChild<FunctionSelector *>()->isMutingChecked());

    for (const char *step : { "functionButton", "editionButton", "detailedButton",
                              "confirmButton" }) {
        auto *button = target.page.stepBar()->findChild<QPushButton *>(QLatin1String(step));
        if (button && button->isVisibleTo(target.page.stepBar()) && button->isEnabled()
            && !button->isChecked())
            button->click();
    }
    QVERIFY(target.page.confirmPage()->isVisible());

    const std::unique_ptr<SafetyData::SafetySensorSettings> collected
        = target.page.collectSettings();
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy written(writer, &QStateMachine::finished);
    QVERIFY(sensor.writeConfiguration(target.page.allAreas(), collected.get()));
    QVERIFY(written.wait(60000));
    QVERIFY(writer->isSucceeded());
    // Dual protection off as the warning said; both muting records as read.
    QCOMPARE(session.sim()->record("SR00").mid(6, 2), QByteArray("00"));
    QCOMPARE(session.sim()->record("SR06"), muting);
}

VAROLAN_TEST(TestReadFirmwareRules)
#include "tst_readfirmwarerules.moc"
