/*
 * Reads the firmware version of simulated sensors through VersionReadMachine_V2 and checks how a
 * reply turns into a model and version or into a result code. VersionRead ties link, recording
 * panel and machine together; its run() hands over the connection, starts the machine and waits
 * for versionReadFinished. The results are then looked up in the machine, in the requests the
 * sensor recorded and in the calls the panel kept. Two tests need no sensor: one emits version
 * lists on the protocol's signal, the other calls the static matching functions. The last one
 * searches captures, messages and signal texts for the password.
 */
#include "messagerecorder.h"
#include "sensorpairs.h"
#include "sensortables.h"
#include "simlink.h"
#include "testregistry.h"
#include "waituntil.h"

#include "catalogue/pluginsmanager.h"
#include "protocol/iprogresspanel.h"
#include "protocol/safetyprotocol.h"
#include "protocol/versionreadmachine_v2.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Keeps what the machine asks of its panel.
class RecordingPanel : public IProgressPanel
{
public:
    void updateSensorImage() override { calls << QStringLiteral("image"); }
    void setTitle(const QString &title) override { calls << QStringLiteral("title ") + title; }
    void setDirection(int direction) override
    {
        calls << QStringLiteral("direction %1").arg(direction);
    }
    // arg() writes a bool as a number, so true gives "busy 1", the text ShownThenHidden expects.
    void setIndeterminate(bool on) override { calls << QStringLiteral("busy %1").arg(on); }
    void showPanel() override
    {
        calls << QStringLiteral("show");
        visible = true;
    }
    void hidePanel() override
    {
        calls << QStringLiteral("hide");
        visible = false;
    }

    QStringList calls;
    // Holds only the latest of show and hide, for tests that ask whether the panel was left open;
    // the order is in calls.
    bool visible = false;
};

// A version read machine on a link to a simulated sensor; the link outlives the machine.
struct VersionRead
{
    VersionRead(SimLink::Kind kind, const SimFixture &fixture)
        : link(kind, fixture), machine(nullptr, protocolTableForTests())
    {
        machine.setCatalogue(PluginsManager::instance());
        machine.setProgressPanel(&panel);
        // Kept short for the silent rows: ten unanswered requests at 100 each add up to 1000.
        machine.setReplyTimeout(100);
    }

    // One read to its end; false when it does not end in time.
    bool run()
    {
        QSignalSpy finished(&machine, &VersionReadMachine_V2::versionReadFinished);
        // The connection is handed over first, which also makes protocol() available; start() then
        // begins the read.
        machine.startVersionRead(link.connection());
        machine.start();
        return finished.wait(HangGuardMs);
    }
    QList<QByteArray> requests() const { return link.sensor()->requests(); }

    SimLink link;
    // Declared ahead of the machine, which is given a pointer to it, so it is destroyed later.
    RecordingPanel panel;
    VersionReadMachine_V2 machine;
};

// Compared as a whole, so the order counts: image, title, direction and busy state are set before
// the panel is shown.
const QStringList ShownThenHidden
    = { "image", "title Connecting to sensor...", "direction 1", "busy 1", "show", "hide" };
} // namespace

// Lets the link kind be a test column of its own type; it has to stand at global scope.
Q_DECLARE_METATYPE(SimLink::Kind)

// The firmware version read: the sensor of each pair named from its version reply, the older
// request after a silent one, the outcomes the catalogue and the link decide, and the
// catalogue's firmware patterns.
class TestVersionReadMachine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namesEveryPair_data();
    void namesEveryPair();
    void outcomes_data();
    void outcomes();
    void linkFailingDuringTheReadHidesThePanel();
    void unconnectedLinkSendsNothing();
    void shortVersionListIdentifiesNothing();
    void firmwareTextsAndCataloguePatterns();
    void passwordInNoLogOrTrace();
};

void TestVersionReadMachine::namesEveryPair_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<SimLink::Kind>("kind");
    for (const SensorPair &pair : allSensorPairs())
        QTest::newRow(pair.name) << QByteArray(pair.name) << SimLink::Tcp;
    QTest::newRow("VNQ 3 over a pseudo-terminal") << QByteArray("VNQ 3") << SimLink::Pty;
}

void TestVersionReadMachine::namesEveryPair()
{
    QFETCH(QByteArray, pair);
    QFETCH(SimLink::Kind, kind);
    // The variable hides the function of the same name from its own declaration on, so the call
    // needs the leading "::".
    const SensorPair &sensorPair = ::sensorPair(pair.constData());
    VersionRead read(kind, withIdentity(sensorPair));
    QVERIFY2(read.link.open(), qPrintable(read.link.failure()));
    QVERIFY(read.run());

    QCOMPARE(read.machine.resultCode(), 0);
    QCOMPARE(read.machine.modelValue(), int(sensorPair.model));
    QCOMPARE(read.machine.versionValue(), sensorPair.version);
    // One reply is enough: no repeat, and no VR00 after it.
    QCOMPARE(read.requests(), QList<QByteArray> { "VR42" });
    QCOMPARE(read.machine.generalSetting().sensorModel(), QString::fromLatin1(sensorPair.product));
    QCOMPARE(read.machine.generalSetting().firmwareVersion(),
             QString::fromLatin1(sensorPair.firmware));
    QCOMPARE(read.machine.generalSetting().serialNumber(), QStringLiteral("SIM00000001"));
    // The link learns the identified sensor (its frame format asks it about CRC exemption).
    QCOMPARE(read.link.connection()->productName(), QString::fromLatin1(sensorPair.product));
    QCOMPARE(read.link.connection()->firmwareVersion(), QString::fromLatin1(sensorPair.firmware));
    QCOMPARE(read.panel.calls, ShownThenHidden);
}

void TestVersionReadMachine::outcomes_data()
{
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<QByteArray>("sensorType");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("fault");
    // As the tests here use the codes: 0 identified, 1 invalid version type, 2 replies that cannot
    // be read or matched to a sensor, 3 link lost or not connected, 4 silence to both requests.
    QTest::addColumn<int>("resultCode");
    QTest::addColumn<QByteArrayList>("requests");
    QTest::addColumn<bool>("flashIncomplete");
    QTest::addColumn<bool>("passwordCorrupted");

    const QByteArray vn = "ZEB-05VN";
    const QByteArray v24 = "02.04.01r";
    const QByteArrayList once = { "VR42" };
    // VR42 is sent five times without a usable reply before the machine turns to VR00.
    const QByteArrayList fiveThenOld = { "VR42", "VR42", "VR42", "VR42", "VR42", "VR00" };
    // A readable reply that fits no known sensor is not asked for again, but VR00 still gets its
    // try.
    const QByteArrayList bothAsked = { "VR42", "VR00" };
    QTest::newRow("answered") << vn << v24 << QByteArray() << QByteArray("00") << QString() << 0
                              << once << false << false;
    QTest::newRow("silent to VR42, answered to VR00")
        << vn << v24 << QByteArray() << QByteArray("00") << "cmd=VR42,count=-1,silent" << 0
        << fiveThenOld << false << false;
    // The list above already holds the first VR00; four more make five of each, ten requests in
    // all.
    const QByteArrayList fiveOfEach
        = fiveThenOld + QByteArrayList { "VR00", "VR00", "VR00", "VR00" };
    // Silence is told apart from replies that cannot be read.
    QTest::newRow("silent to both")
        << vn << v24 << QByteArray() << QByteArray("00") << "cmd=VR,count=-1,silent" << 4
        << fiveOfEach << false << false;
    // cmd=VR, here and in the row above, covers VR42 and VR00 by their common beginning. Both rows
    // send the same ten requests, but end in code 2 here and in code 4 after silence.
    QTest::newRow("garbled to both")
        << vn << v24 << QByteArray() << QByteArray("00") << "cmd=VR,count=-1,length=1" << 2
        << fiveOfEach << false << false;
    // Unlike the other failing rows, VR00 is not asked: this answer ends the read at the first
    // reply.
    QTest::newRow("version type invalid")
        << vn << v24 << QByteArray() << QByteArray("00") << "cmd=VR42,status=90,record=-5" << 1
        << once << false << false;
    QTest::newRow("unknown product")
        << QByteArray("ZEB-05XY") << v24 << QByteArray("0") << QByteArray("00") << QString() << 2
        << bothAsked << false << false;
    // The product is known, but no firmware pattern of its versions fits 03.01.00.
    QTest::newRow("unknown firmware")
        << vn << QByteArray("03.01.00") << QByteArray() << QByteArray("00") << QString() << 2
        << bothAsked << false << false;
    // Product and firmware fit, but the type does not: this product goes with type "0", as the
    // full list in shortVersionListIdentifiesNothing() shows. The name alone does not identify a
    // sensor.
    QTest::newRow("sensor type of another model")
        << vn << v24 << QByteArray("2") << QByteArray("00") << QString() << 2 << bothAsked << false
        << false;
    QTest::newRow("flash update incomplete (66)")
        << vn << v24 << QByteArray() << QByteArray("66") << QString() << 0 << once << true << false;
    QTest::newRow("flash update incomplete (67)")
        << vn << v24 << QByteArray() << QByteArray("67") << QString() << 0 << once << true << false;
    // 61 raises both flags, 66 and 67 only the flash one. In all three rows the sensor is still
    // identified with code 0, so a caller has to ask for the flags as well as the code.
    QTest::newRow("password corrupted (61)")
        << vn << v24 << QByteArray() << QByteArray("61") << QString() << 0 << once << true << true;
}

void TestVersionReadMachine::outcomes()
{
    QFETCH(QByteArray, product);
    QFETCH(QByteArray, firmware);
    QFETCH(QByteArray, sensorType);
    QFETCH(QByteArray, status);
    QFETCH(QString, fault);
    SimFixture fixture;
    fixture.product = product;
    fixture.firmware = firmware;
    fixture.sensorType = sensorType;
    fixture.versionStatus = status;
    VersionRead read(SimLink::Tcp, fixture);
    // Set before the link opens, so the first version request already meets the fault.
    if (!fault.isEmpty())
        read.link.addFault(fault);
    QVERIFY2(read.link.open(), qPrintable(read.link.failure()));
    QVERIFY(read.run());

    QTEST(read.machine.resultCode(), "resultCode");
    QTEST(QByteArrayList(read.requests()), "requests");
    QTEST(read.machine.isFlashUpdateIncomplete(), "flashIncomplete");
    QTEST(read.machine.isPasswordCorrupted(), "passwordCorrupted");
    QVERIFY(!read.panel.visible);
    if (read.machine.resultCode() != 0) {
        // After a failure the connection must not carry the name of a sensor that was not
        // identified.
        QCOMPARE(read.link.connection()->productName(), QString());
        // One of the two may have been found, such as the model of a known product with unknown
        // firmware, so only one has to be -1.
        QVERIFY(read.machine.modelValue() == -1 || read.machine.versionValue() == -1);
    }
}

void TestVersionReadMachine::linkFailingDuringTheReadHidesThePanel()
{
    VersionRead read(SimLink::Tcp, withIdentity(sensorPair("VN 7")));
    read.link.addFault(QStringLiteral("cmd=VR42,drop"));
    QVERIFY2(read.link.open(), qPrintable(read.link.failure()));
    QVERIFY(read.run());
    QCOMPARE(read.machine.resultCode(), 3);
    QCOMPARE(read.panel.calls.last(), QStringLiteral("hide"));
    // The panel was up when the link dropped, so the hide at the end really closes it.
    QVERIFY(read.panel.calls.contains(QStringLiteral("show")));
    QVERIFY(!read.panel.visible);
}

void TestVersionReadMachine::unconnectedLinkSendsNothing()
{
    VersionRead read(SimLink::Tcp, withIdentity(sensorPair("VN 7")));
    QVERIFY2(read.link.open(), qPrintable(read.link.failure()));
    read.link.connection()->disconnectFromDevice();
    // The connection may take a while to close, so its state is polled before the read starts.
    QTRY_VERIFY_WITH_TIMEOUT(!read.link.connection()->isConnected(), HangGuardMs);
    QVERIFY(read.run());
    QCOMPARE(read.machine.resultCode(), 3);
    // Waits for the link to go quiet, so a request still on its way would be in the list compared
    // next.
    QTRY_VERIFY_WITH_TIMEOUT(read.link.isQuiet(), HangGuardMs);
    QCOMPARE(read.requests(), QList<QByteArray>());
    // Without a connection the panel is not even shown, whereas a link dropping during the read
    // shows and then hides it.
    QVERIFY(!read.panel.calls.contains(QStringLiteral("show")));
}

void TestVersionReadMachine::shortVersionListIdentifiesNothing()
{
    VersionReadMachine_V2 machine(nullptr, protocolTableForTests());
    machine.setCatalogue(PluginsManager::instance());
    // No connection and no start: the call alone sets up the protocol, whose signal is then
    // emitted by hand to feed the identification.
    machine.startVersionRead(nullptr);
    QVERIFY(machine.protocol());
    // The blank after the product name has to be gone from sensorModel() below.
    const QByteArrayList full = { "ZEB-05VN ", "02.04.01", "pass", "0", "00000000", "SN7" };
    emit machine.protocol()->versionReadDone(full);
    // Checked right after the emit with no event loop in between, so the machine has to handle the
    // list within the signal call.
    QCOMPARE(machine.resultCode(), 0);
    QCOMPARE(machine.modelValue(), 0);
    QCOMPARE(machine.versionValue(), 7);
    QCOMPARE(machine.generalSetting().sensorModel(), QStringLiteral("ZEB-05VN"));

    // Missing entries read as empty texts; without a sensor type nothing is identified.
    emit machine.protocol()->versionReadDone(full.mid(0, 3));
    QCOMPARE(machine.resultCode(), 2);
    // The model 0 found from the first list does not linger: a failed identification sets it back
    // to -1, while the firmware text is still taken over.
    QCOMPARE(machine.modelValue(), -1);
    QCOMPARE(machine.generalSetting().firmwareVersion(), QStringLiteral("02.04.01"));
    QCOMPARE(machine.generalSetting().serialNumber(), QString());
}

void TestVersionReadMachine::firmwareTextsAndCataloguePatterns()
{
    struct Numbers
    {
        const char *text;
        int a, b, c;
    };
    // Leading zeros and a trailing letter are dropped ("02.04.01r" gives 2, 4, 1), empty parts are
    // skipped ("2..4." gives 2, 4, 0), and a part that starts with a letter or is missing counts
    // as 0 ("2.4.x1" gives 2, 4, 0).
    const Numbers numbers[] = {
        { "02.04.01r", 2, 4, 1 }, { "1.5", 1, 5, 0 },   { "7", 7, 0, 0 },
        { "", 0, 0, 0 },          { "2..4.", 2, 4, 0 }, { "2.4.x1", 2, 4, 0 },
    };
    for (const Numbers &n : numbers) {
        // No row expects -1, so a number the function left unset would show.
        int a = -1, b = -1, c = -1;
        VersionReadMachine_V2::firmwareNumbers(QString::fromLatin1(n.text), a, b, c);
        QVERIFY2(a == n.a && b == n.b && c == n.c, n.text);
    }

    // The order list names versions by value. Version 3 comes first in it, but its pattern has
    // only two parts and is passed over: firmware 2.4 resolves to 2. Version 4 is not in the list,
    // and no firmware below resolves to it.
    const QJsonObject settings = QJsonDocument::fromJson(R"({
        "versions": [
            { "value": 1, "checkConnectionVersion": "1.5.03" },
            { "value": 2, "checkConnectionVersion": "2.4.x" },
            { "value": 3, "checkConnectionVersion": "2.4" },
            { "value": 4, "checkConnectionVersion": "x.x.x" }
        ],
        "checkConnectionOrderIndex": [ 3, 1, 2 ]
    })")
                                     .object();
    struct Match
    {
        const char *firmware;
        int version;
    };
    // An x takes any number: 2.4.99 fits 2.4.x, and so does 2.4, whose missing third number counts
    // as 0. A written number has to be equal: 01.05.03 fits 1.5.03, but 1.5.04 does not, nor does
    // 1.5, read as 1.5.0. 02.05.00 fits neither and gives -1.
    const Match matches[] = {
        { "02.04.01r", 2 }, { "2.4.99", 2 }, { "2.4", 2 },       { "01.05.03", 1 },
        { "1.5.04", -1 },   { "1.5", -1 },   { "02.05.00", -1 },
    };
    for (const Match &m : matches)
        QVERIFY2(VersionReadMachine_V2::findVersion(settings, QString::fromLatin1(m.firmware))
                     == m.version,
                 m.firmware);
    // Settings without any versions give -1 as well.
    QCOMPARE(VersionReadMachine_V2::findVersion(QJsonObject(), QStringLiteral("2.4.1")), -1);

    // The shipped catalogue: the lowcost line is told apart by its first number.
    PluginsManager *catalogue = PluginsManager::instance();
    QCOMPARE(VersionReadMachine_V2::findVersion(catalogue->versionSettings(0),
                                                QStringLiteral("12.04.03")),
             8);
    // Letter case does not matter in the product name, but the sensor type does: type 3 finds
    // model 3, while type 1 with the same name finds nothing.
    QCOMPARE(VersionReadMachine_V2::findSensorModel(catalogue->sensorList(),
                                                    QStringLiteral("zeb-05rtvq"), 3),
             3);
    QCOMPARE(VersionReadMachine_V2::findSensorModel(catalogue->sensorList(),
                                                    QStringLiteral("ZEB-05RTVQ"), 1),
             -1);
}

void TestVersionReadMachine::passwordInNoLogOrTrace()
{
    const QByteArray password = "Qx7pW2zK";
    SimFixture fixture = withIdentity(sensorPair("VN 7"));
    fixture.password = password;
    // Declared ahead of the link that writes into it, so the folder is removed only after the link
    // is gone.
    QTemporaryDir captures;
    QVERIFY(captures.isValid());
    QStringList texts; // outlives the link, which reports its close
    VersionRead read(SimLink::Pty, fixture);
    read.link.setCaptureFolder(captures.path());
    read.link.setTraced(true);
    // A rejected first reply puts the reply's text into an error report as well.
    read.link.addFault(QStringLiteral("cmd=VR42,record=5"));
    QVERIFY2(read.link.open(), qPrintable(read.link.failure()));

    const auto keep = [&texts](const QString &header, const QString &message) {
        texts << header + ' ' + message;
    };
    // Connected before the version read is set up, so what the connection reports from then on is
    // kept too.
    QObject::connect(read.link.connection(), &KConnection::info, keep);
    QObject::connect(read.link.connection(), &KConnection::error, keep);
    // Held by pointer so that recording can be ended before the checks; the texts are read through
    // a static call afterwards.
    QScopedPointer<MessageRecorder> messages(new MessageRecorder);
    // run() is not used here, because the protocol's signals have to be connected after
    // startVersionRead() has made the protocol available and before start() sends anything.
    read.machine.startVersionRead(read.link.connection());
    SafetyProtocol *protocol = read.machine.protocol();
    QObject::connect(protocol, &AbstractProtocol::info, keep);
    QObject::connect(protocol, &AbstractProtocol::warning, keep);
    QObject::connect(protocol, &AbstractProtocol::error, keep);
    QObject::connect(protocol, &AbstractProtocol::errorDetected,
                     [&texts](const QString &h, const ReceivedEventArgs &reply) {
                         // Command and data are joined, so the whole content of a rejected reply
                         // is searched and not just its header.
                         texts << h + ' ' + QString::fromLatin1(reply.command + reply.data);
                     });
    QSignalSpy finished(&read.machine, &VersionReadMachine_V2::versionReadFinished);
    read.machine.start();
    // Only kept here and checked further down, so the recorder is ended and the connection closed
    // even when the read hangs.
    const bool ended = finished.wait(HangGuardMs);
    messages.reset();
    read.link.connection()->close();
    QVERIFY(ended);
    // The rejected first reply does not fail the read: a later one is accepted.
    QCOMPARE(read.machine.resultCode(), 0);
    // The reply did carry it.
    QCOMPARE(read.machine.generalSetting().password(), QString::fromLatin1(password));

    QByteArray captured;
    QDirIterator files(captures.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        captured += file.readAll();
    }
    // With nothing captured, the search for the password would pass without having looked at
    // anything.
    QVERIFY(!captured.isEmpty());
    QVERIFY(!captured.contains(password));
    // The traced replies were there to be looked at.
    QVERIFY(std::any_of(texts.cbegin(), texts.cend(), [](const QString &text) {
        return text.startsWith(QLatin1String("Recv ")) && text.contains(QLatin1String("VR"));
    }));
    for (const QString &text : texts + MessageRecorder::texts())
        QVERIFY2(!text.contains(QString::fromLatin1(password)), qPrintable(text));
}

VAROLAN_TEST(TestVersionReadMachine)
#include "tst_versionreadmachine.moc"
