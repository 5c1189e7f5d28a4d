/*
 * Runs the diagnostic page against a simulated sensor and checks that records reach its panels in
 * step. A script of four replies holds both the words the simulator sends and the texts the page
 * should show for them; the simulator repeats it as long as records are asked for. The state
 * machine only starts the stream: it finishes early, while records keep arriving through the
 * sensor's signal until the test pauses them. Other tests cover the page before any record, the
 * machine with no connection, and which firmware profiles show the diagnostic button.
 */
#include "diagnostics/contaminationdiagnosticwidget.h"
#include "diagnostics/displayratepacer.h"
#include "diagnostics/encoderdiagnosticoncewidget.h"
#include "diagnostics/encoderdiagnosticwidget.h"
#include "diagnostics/iotable.h"
#include "diagnostics/iotablemodel.h"
#include "diagnostics/sensordiagnosticmachine.h"
#include "diagnostics/sensordiagnosticwidget.h"
#include "siminformation.h"
#include "simsensorlink.h"
#include "simwiredconfiguration.h"
#include "testregistry.h"
#include "waituntil.h"

#include "catalogue/firmwareprofile.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QtTest>

namespace {
// Terminal keys by bit, in the sensor's words: outputs bit 5 to 0, inputs bit 11 to 0.
const char *const DiagnosticOutputBits[]
    = { "RES_REQ2", "RES_REQ1", "OSSD4", "OSSD3", "OSSD2", "OSSD1" };
// The index is the bit number here as well: IN_E(Inv) is bit 0 and RESET1 is bit 11.
const char *const DiagnosticInputBits[]
    = { "IN_E(Inv)", "IN_D(Inv)", "IN_C(Inv)", "IN_B(Inv)", "IN_A(Inv)", "IN_E",
        "IN_D",      "IN_C",      "IN_B",      "IN_A",      "RESET2",    "RESET1" };

// Gives the terminals that should be lit for a pair of words. For 0x21 and 0x801, bits 0 and 5
// give RES_REQ2 and OSSD1, bits 0 and 11 give IN_E(Inv) and RESET1. Bits above the 6 outputs and
// 12 inputs are ignored.
QSet<QString> keysOfWords(int outputWord, int inputWord)
{
    QSet<QString> keys;
    for (int bit = 0; bit < 6; ++bit) {
        if (outputWord & (1 << bit))
            keys.insert(QLatin1String(DiagnosticOutputBits[bit]));
    }
    for (int bit = 0; bit < 12; ++bit) {
        if (inputWord & (1 << bit))
            keys.insert(QLatin1String(DiagnosticInputBits[bit]));
    }
    return keys;
}

// Reads the lit terminals back from the table's model, with the key taken from the colour column.
// Being a set, the result does not depend on the order of the rows and compares directly with
// keysOfWords().
QSet<QString> keysLit(const IOTable &table)
{
    QSet<QString> keys;
    const IOTableModel *model = table.tableModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, IOTableModel::StateColumn).data().toBool())
            keys.insert(model->index(row, IOTableModel::ColorColumn).data().toString());
    }
    return keys;
}

// One step of the script: what the simulator answers and what the page must then show, kept
// together so that the two cannot drift apart.
struct ScriptedReply
{
    SimInformation reply;
    // What the page shows for it: encoder 1 to 4 direction and velocity, the vehicle values.
    QStringList directions;
    QStringList velocities;
    // In the order pattern, speed, angular speed.
    QStringList vehicle;
};

// Builds the four replies the simulator goes through in turn. Each one differs from its neighbour
// in a chosen way, and the checks on redrawing in streamReachesThePanels() depend on that order,
// so a reply added or moved here changes them too.
QVector<ScriptedReply> informationScript()
{
    QVector<ScriptedReply> script(4);
    // No encoder with data, all channels clean.
    SimInformation &none = script[0].reply;
    none.outputWord = 0x21;
    none.inputWord = 0x801;
    none.directions = { { 0, 0, 0, 0 } };
    // Direction 0 with pulse count 0xFFFF shows as NA. The velocity of -35 is sent all the same,
    // to prove that it is not displayed.
    none.pulseCounts = { { 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF } };
    none.velocities = { { -35, -35, -35, -35 } };
    script[0].directions = QStringList({ "NA", "NA", "NA", "NA" });
    script[0].velocities = script[0].directions;
    script[0].vehicle = QStringList({ "NA", "NA", "NA" });
    // Valid encoders with direction codes 1, 2, 3 and 7; channels in every state.
    SimInformation &valid = script[1].reply;
    valid.outputWord = 0x1E;
    valid.inputWord = 0x7FE;
    valid.directions = { { 1, 2, 3, 7 } };
    valid.pattern = 3;
    valid.pulseCounts = { { 10, 20, 30, 40 } };
    // The direction code decides how a velocity shows: plain for codes 1 and 2, in brackets under
    // dashes for code 3, and as an empty text for code 7.
    valid.velocities = { { -35, -40, -5, 9 } };
    valid.speed = -12;
    valid.angularSpeed = -7;
    // The 5 is no known state, but the levels must still carry it unchanged.
    valid.contamination = { { 0, 1, 2, 5, 0, 0, 0, 2 } };
    script[1].directions = QStringList({ "Forward(+)", "Reverse(-)", "Invalid(3)", "Invalid(7)" });
    script[1].velocities
        = QStringList({ "\r\n-35 [cm/sec]", "\r\n-40 [cm/sec]", "--\r\n(-5 [cm/sec])", "" });
    script[1].vehicle = QStringList({ "3", "\r\n-12 [cm/sec]", "-7 [deg/sec]" });
    // The same encoders and contamination, every terminal off.
    script[2] = script[1];
    // Zero words must put out every lamp the reply before had lit. The contamination is the same
    // as before, so the picture must not be drawn again.
    script[2].reply.outputWord = 0;
    script[2].reply.inputWord = 0;
    // Invalid encoders that still report a direction; all channels in warning.
    SimInformation &doubtful = script[3].reply;
    // All 6 output bits and all 12 input bits, which lights every terminal in the table.
    doubtful.outputWord = 0x3F;
    doubtful.inputWord = 0xFFF;
    doubtful.directions = { { 1, 2, 1, 2 } };
    // The counts are 0xFFFF as in the first reply, but the directions are not 0. That combination
    // gives Invalid with the code, and bracketed velocities, instead of NA.
    doubtful.pulseCounts = { { 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF } };
    doubtful.velocities = { { -1, -2, -3, -4 } };
    doubtful.contamination = { { 1, 1, 1, 1, 1, 1, 1, 1 } };
    script[3].directions = QStringList({ "Invalid(1)", "Invalid(2)", "Invalid(1)", "Invalid(2)" });
    script[3].velocities = QStringList({ "--\r\n(-1 [cm/sec])", "--\r\n(-2 [cm/sec])",
                                         "--\r\n(-3 [cm/sec])", "--\r\n(-4 [cm/sec])" });
    script[3].vehicle = QStringList({ "NA", "NA", "NA" });
    return script;
}

QVector<int> contaminationOf(const SimInformation &reply)
{
    return QVector<int>(reply.contamination.begin(), reply.contamination.end());
}

QStringList groupTexts(const EncoderDiagnosticOnceWidget *group, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(group->itemValue(i));
    return texts;
}

qint64 contaminationPictureKey(const SensorDiagnosticWidget &page)
{
    return page.contaminationDiagnostics()
        ->findChild<QLabel *>("contamiImage")
        ->pixmap(Qt::ReturnByValue)
        .cacheKey();
}
} // namespace

// The diagnostic page on a VNQ sensor simulated over TCP and over a pseudo-terminal: the
// machine starts the sensor-information stream once, every record reaches the three panels
// in order, and the stream ends when the sensor pauses it; the machine without a connection.
class TestDiagnosticPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newPageShowsTheDefaultRecord();
    void streamReachesThePanels_data();
    void streamReachesThePanels();
    void machineWithoutAConnection();
    void diagnosticButtonOfTheVnqVersions();
};

void TestDiagnosticPage::newPageShowsTheDefaultRecord()
{
    SensorDiagnosticWidget page;
    QCOMPARE(page.sensorInformation(), SensorInformationData());
    const EncoderDiagnosticWidget *encoder = page.encoderDiagnostics();
    // All four groups start with dashes, which differ from the NA a record without encoder data
    // gives; a page that has had no record can so be told from one that has.
    for (const EncoderDiagnosticOnceWidget *group :
         { encoder->agvStatusGroup(), encoder->directionGroup(), encoder->pulseCountGroup(),
           encoder->velocityGroup() })
        QCOMPARE(groupTexts(group, 4), QStringList({ "--", "--", "--", "--" }));
    QCOMPARE(page.ioTable()->objectName(), QStringLiteral("diagnosticiotable"));
    // One row for each terminal: 6 outputs and 12 inputs.
    QCOMPARE(page.ioTable()->tableModel()->rowCount(), 18);
    QCOMPARE(page.contaminationDiagnostics()->levels(), QVector<int>(8, 0));
    // A null sensor is ignored; stopping a machine that does not run does nothing.
    page.setSensor(nullptr);
    page.stopDiagnosticMachine();
    QVERIFY(!page.machine()->isRunning());
}

void TestDiagnosticPage::streamReachesThePanels_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("tcp") << int(SimLink::Tcp);
    QTest::newRow("pty") << int(SimLink::Pty);
}

void TestDiagnosticPage::streamReachesThePanels()
{
    QFETCH(int, kind);
    const QVector<ScriptedReply> script = informationScript();
    SimFixture fixture = SimWiredConfiguration::vnq(3);
    // The simulator sends the text form of the same replies the checks below look up, so both
    // sides start from one script.
    for (const ScriptedReply &entry : script)
        fixture.informationScript.append(entry.reply.text());
    SimSensorLink link(SimLink::Kind(kind), fixture, 4, SensorTypeInformation::VNQ);
    QVERIFY2(link.open(), qPrintable(link.failure()));
    SafetySensor *sensor = link.sensor();
    SensorDiagnosticWidget page;
    page.setSensor(sensor);
    // Every record shown at once, so that the order of the panels can be seen.
    page.encoderDiagnostics()->pacer()->setFrameInterval(0);
    page.ioTable()->pacer()->setFrameInterval(0);
    page.contaminationDiagnostics()->pacer()->setFrameInterval(0);
    // The contamination panel draws only while shown, so the picture keys gathered below need a
    // visible page.
    page.show();
    // Connected before the test's own handler further down. Qt calls slots in the order they were
    // connected, so that handler finds all panels already holding the new record; swapping the two
    // connections would break its checks.
    connect(sensor, &SafetySensor::sensorInformationReady, &page,
            &SensorDiagnosticWidget::setSensorInformation);

    // At each table update: the encoder panel already shows the record, the contamination
    // panel still the one before; then the lamps follow the words.
    int shown = 0;
    // Mismatches are gathered instead of checked on the spot, because a QVERIFY inside a lambda
    // would only leave the lambda and the test would run on.
    QStringList problems;
    QVector<int> contaminationBefore(8, 0);
    // Differs from the first value of shown, so that the first record is checked too.
    int checked = -1;
    const auto checkTable = [&] {
        if (checked == shown)
            return; // another row of the same update
        // Noted at the first signal of a record, so the table must already hold all its new lamps
        // when it first reports a change.
        checked = shown;
        // The script repeats: records 0, 4 and 8 are its first reply, and so is record 100, the
        // last one shown.
        const ScriptedReply &entry = script.at(shown % script.size());
        const EncoderDiagnosticWidget *encoder = page.encoderDiagnostics();
        const QString at = QStringLiteral("reply %1: ").arg(shown);
        if (groupTexts(encoder->directionGroup(), 4) != entry.directions
            || groupTexts(encoder->velocityGroup(), 4) != entry.velocities
            || groupTexts(encoder->agvStatusGroup(), 3) != entry.vehicle)
            problems << at + "encoder panel";
        // The contamination panel is last in turn, so while the table updates it must still hold
        // the levels of the record before.
        if (page.contaminationDiagnostics()->levels() != contaminationBefore)
            problems << at + "contamination before the table";
        if (keysLit(*page.ioTable()) != keysOfWords(entry.reply.outputWord, entry.reply.inputWord))
            problems << at + "lamps";
    };
    // The table may report new contents by a reset or by changed rows, so both signals lead to the
    // same check.
    connect(page.ioTable()->tableModel(), &QAbstractItemModel::modelReset, &page, checkTable);
    connect(page.ioTable()->tableModel(), &QAbstractItemModel::dataChanged, &page, checkTable);
    QList<qint64> pictureKeys;
    connect(sensor, &SafetySensor::sensorInformationReady, &page, [&] {
        const ScriptedReply &entry = script.at(shown % script.size());
        if (page.contaminationDiagnostics()->levels() != contaminationOf(entry.reply))
            problems << QStringLiteral("reply %1: contamination").arg(shown);
        // Kept for the table check of the next record, which runs before the contamination panel
        // moves on.
        contaminationBefore = contaminationOf(entry.reply);
        pictureKeys << contaminationPictureKey(page);
        // 101 records are 25 rounds of the script and one more, and one more than the 100 entries
        // a row keeps in its history.
        if (++shown == 101)
            sensor->pauseSensorInformation();
    });
    // The spies are set up before the machine starts, as they count only what is emitted after
    // their creation.
    QSignalSpy started(sensor, &SafetySensor::sensorInformationStarted);
    QSignalSpy stopped(sensor, &SafetySensor::sensorInformationStopped);
    QSignalSpy finished(page.machine(), &QStateMachine::finished);

    page.toggleDiagnosticMachine();
    // The machine finishing does not end the stream; it has done its part once the stream is
    // running.
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    QVERIFY(!page.machine()->isRunning());
    // Given a longer limit, as 101 replies have to pass through the simulated link first.
    QVERIFY(waitUntil([&] { return stopped.count() == 1; }, 60000));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    QCOMPARE(shown, 101);
    // One request from the machine, one after each record: the last answer, asked for before
    // the pause, arrived and was not shown; nothing was asked after it.
    QVERIFY(
        waitUntil([&] { return sensor->currentProtocol()->isIdle() && link.link().isQuiet(); }));
    // The machine's request and 101 more, one after each record shown, make 102.
    QCOMPARE(link.sim()->requests().count("SI00"), 102);
    QCOMPARE(link.sim()->scriptedInformation(), 102);
    QCOMPARE(started.count(), 102);
    QCOMPARE(shown, 101);
    // After 101 records each row holds 100 entries, so the history is capped and does not grow
    // with a long stream.
    for (const IOTableRow &row : page.ioTable()->tableModel()->rows())
        QCOMPARE(row.history.size(), 100);
    // Record 101 is the script's first reply again.
    QCOMPARE(keysLit(*page.ioTable()), keysOfWords(0x21, 0x801));
    QCOMPARE(page.sensorInformation().field(SensorInformationData::FirstPulseCount), 0xFFFF);
    // Replies 2 and 3 of each round repeat the contamination states: nothing was drawn again.
    QCOMPARE(pictureKeys.at(2), pictureKeys.at(1));
    QVERIFY(pictureKeys.at(3) != pictureKeys.at(2));
    QVERIFY(pictureKeys.at(1) != pictureKeys.at(0));
}

void TestDiagnosticPage::machineWithoutAConnection()
{
    // A sensor with no link behind it never starts the stream, so the machine stays in its waiting
    // state until something ends it.
    SafetySensor sensor;
    SensorDiagnosticWidget page;
    page.setSensor(&sensor);
    QSignalSpy started(&sensor, &SafetySensor::sensorInformationStarted);
    QSignalSpy finished(page.machine(), &QStateMachine::finished);
    QSignalSpy stoppedMachine(page.machine(), &QStateMachine::stopped);

    page.toggleDiagnosticMachine();
    QVERIFY(waitUntil([&] { return page.machine()->isRunning(); }));
    QVERIFY(!waitUntil([&] { return finished.count() > 0; }, 50)); // waits for the sensor
    // Toggling a running machine stops it. That counts as stopped and not as finished, and the two
    // signals are told apart below.
    page.toggleDiagnosticMachine();
    QVERIFY(waitUntil([&] { return !page.machine()->isRunning(); }));
    QCOMPARE(stoppedMachine.count(), 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(started.count(), 0);

    // A sensor error while waiting ends the machine.
    page.toggleDiagnosticMachine();
    QVERIFY(waitUntil([&] { return page.machine()->isRunning(); }));
    // Emitted by the test itself, since without a link no request can run out of retries. Here the
    // machine finishes by its own path, and the count of 1 belongs to this run alone, as the first
    // run left it at 0.
    emit sensor.retryCountError();
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    QVERIFY(!page.machine()->isRunning());
}

void TestDiagnosticPage::diagnosticButtonOfTheVnqVersions()
{
    const QStringList models = { "VN", "RTV", "VNQ", "RTVQ" };
    QStringList withButton;
    // The position of a name in the list is its model number, so the order of the names must not
    // change.
    for (int model = 0; model < models.size(); ++model) {
        for (int version = 0; version < 16; ++version) {
            const FirmwareProfile profile = FirmwareProfile::of(version, model);
            // A profile may come back empty, or for another version than the one asked for.
            // Skipping both keeps a button from being counted under a version that has no profile
            // of its own.
            if (profile.isNull() || profile.version() != version)
                continue;
            for (const QJsonValue &entry : profile.mainWindowModel()) {
                const QJsonObject object = entry.toObject();
                if (object.value("widget_name").toString() == "DiagnosticButton"
                    && object.value("isVisible").toBool())
                    withButton << QStringLiteral("%1 %2").arg(models.at(model)).arg(version);
            }
        }
    }
    // The whole list is compared, so a button showing up for another model fails the test just as
    // one missing from a VNQ version does.
    QCOMPARE(withButton, QStringList({ "VNQ 1", "VNQ 2", "VNQ 3", "VNQ 4", "VNQ 5" }));
}

VAROLAN_TEST(TestDiagnosticPage)
#include "tst_diagnosticpage.moc"
