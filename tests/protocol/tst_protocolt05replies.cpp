/*
 * Checks how a FirstVnProtocol turns replies into signals, settings and status values, with no
 * link involved. Most tests build a Rig, emit a result from the command judge or the frame format
 * by hand, and then look at the recorded protocol signals, the settings objects and the data the
 * protocol kept. A shared table pairs judge results with protocol signals and serves both the
 * relay test and the test of a replaced judge. The remaining tests call the field readers and
 * helpers directly or watch settings spread to an area table.
 */
#include "firstvnprotocol.h"
#include "settings/sensortypeinformation.h"
#include "signalrecorder.h"
#include "testregistry.h"

#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "protocol/commands/safetyprotocolcommandfactory.h"
#include "settings/generalsetting.h"
#include "settings/ipaddresssetting.h"
#include "settings/mutingsetting.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

#include <functional>

namespace {
using Status = SafetyData::SafetyOperatingStatus;
using C = SafetyProtocolCommand;

// A protocol of the first VN line with its judge, and a record of the protocol's signals.
struct Rig
{
    Rig()
        : judge(SafetyProtocolCommandFactory::create(0, SensorTypeInformation::VN, &protocol)),
          recorder(&protocol)
    {
        // The judge is attached during construction, so a test can emit from it at once. Signals
        // recorded up to that point are still in the recorder, and tests that attach a judge again
        // clear it first.
        protocol.createCommandGenerator();
        protocol.setProtocolCommand(judge);
    }
    // Has to stay the first member: the judge and the recorder are both initialised with its
    // address, and members are built in the order of declaration and destroyed in reverse.
    FirstVnProtocol protocol;
    SafetyProtocolCommand *judge;
    SignalRecorder recorder;
};

// The header here is what follows the command letters, for example "03" or "105". The default data
// is for tests that look only at the signal.
SendData sent(const QByteArray &header, const QByteArray &data = "DATA")
{
    SendData record;
    record.header = header;
    record.data = data;
    return record;
}

// One row of the relay table. The name is both the test row's title and the key for the lookup, so
// it must be unique.
struct Relay
{
    const char *name;
    std::function<void(SafetyProtocolCommand &)> emitFrom;
    const char *signal;
};

// A judge result and the protocol signal it must lead to.
const QList<Relay> &relays()
{
    // Built once and kept, so references to its entries stay valid. Each entry may lead to one
    // signal only, and the arguments are chosen for that: a reference write with "00" gives one
    // signal, while "02" would give two. Where the header selects the signal, as in the setting
    // write with "03", the expected name belongs to that header.
    static const QList<Relay> list = {
        { "error", [](C &j) { emit j.error("h", "m"); }, "error" },
        { "normal mode", [](C &j) { emit j.normalModeCommandDone(); }, "normalModeShifted" },
        { "setting mode", [](C &j) { emit j.settingModeCommandDone(true); }, "settingModeShifted" },
        { "setting refused", [](C &j) { emit j.settingModeCommandFailed(); }, "settingModeFailed" },
        { "password", [](C &j) { emit j.passwordChangeCommandDone(); }, "passwordChangeDone" },
        { "defaults", [](C &j) { emit j.defaultSensorCommandDone(); }, "defaultParamSetDone" },
        { "version",
          [](C &j) {
              emit j.versionReadCommandDone({ "a", "b" });
          },
          "versionReadDone" },
        { "version invalid", [](C &j) { emit j.versionTypeInvalid(); }, "versionTypeInvalid" },
        { "flash start", [](C &j) { emit j.flashStartCommandDone(); }, "flashWriteStarted" },
        { "flash end", [](C &j) { emit j.flashEndCommandDone(C::Discard); }, "flashWriteEnded" },
        { "error clear", [](C &j) { emit j.errorClearCommandDone(); }, "errorLogClearDone" },
        { "error log 01", [](C &j) { emit j.error01ReadCommandDone(QByteArray(512, '0')); },
          "errorLogReady" },
        { "error log 02", [](C &j) { emit j.error02ReadCommandDone(QByteArray(1024, '0')); },
          "errorLogReady" },
        { "detection clear", [](C &j) { emit j.detectionLogClearCommandDone(); },
          "detectionLogClearDone" },
        { "detection log", [](C &j) { emit j.detectionLogReadCommandDone(QByteArray(1920, 'F')); },
          "detectionLogReady" },
        { "reboot", [](C &j) { emit j.rebootCommandDone("00"); }, "rebootCommandDone" },
        { "flash incomplete", [](C &j) { emit j.flashUpdateIncompleted(); },
          "flashUpdateIncompleted" },
        { "password corrupt", [](C &j) { emit j.passwordCorruptionError(); },
          "passwordCorruptionError" },
        { "checksum", [](C &j) { emit j.crcCalculationCommandDone(); }, "crcClaculated" },
        { "contamination", [](C &j) { emit j.contamiVersionDataReadCommandDone("0102"); },
          "contamiVersionReady" },
        { "collection",
          [](C &j) {
              emit j.collectionDataReadCommandDone({ 1, 2 });
          },
          "collectionDataReady" },
        { "correction", [](C &j) { emit j.correctionDataWriteCommandDone("CW"); },
          "correctionDataWriteDone" },
        { "parameter write failed", [](C &j) { emit j.settingWriteCommanderrorDetected(); },
          "parametersWriteFailed" },
        { "area write failed", [](C &j) { emit j.areaWriteCommanderrorDetected(); },
          "areasWriteFailed" },
        { "judge error",
          [](C &j) {
              // An error found by the judge is passed on under the same signal name that unknown
              // setting headers and frame errors use.
              emit j.errorDetected(AbstractProtocolCommand::StatusError,
                                   ReceivedEventArgs("SR", "0061"), "61");
          },
          "errorDetected" },
        { "reference monitoring", [](C &j) { emit j.refMoniReadCommandDone("000000"); },
          "referenceMonitorReady" },
        { "address", [](C &j) { emit j.addressReadCommandDone(QByteArray(36, '1')); },
          "addressReady" },
        { "setting write", [](C &j) { emit j.settingWriteCommandDone(sent("03")); },
          "edmSettingWrote" },
        { "response time write", [](C &j) { emit j.respTimeWriteCommandDone(sent("00")); },
          "responseTimeWrote" },
        { "warning write", [](C &j) { emit j.warnAreaWriteCommandDone(sent("101")); },
          "warningRegionWrote" },
        { "protection write", [](C &j) { emit j.protAreaWriteCommandDone(sent("001")); },
          "protectRegionWrote" },
        { "muting write", [](C &j) { emit j.mutAreaWriteCommandDone(sent("001")); },
          "mutingRegionWrote" },
        { "reference write", [](C &j) { emit j.refAreaWriteCommandDone(sent("00")); },
          "referenceRegionWrote" },
    };
    return list;
}

const Relay &relay(const QString &name)
{
    // The first entry with an exactly equal name is returned, so a second one of the same name
    // would never be reached.
    for (const Relay &entry : relays()) {
        if (name == QLatin1String(entry.name))
            return entry;
    }
    // qFatal ends the program, so no value has to be returned for an unknown name.
    qFatal("no relay %s", qPrintable(name));
}

// The status readers by name, each with the status value it fills.
struct Reader
{
    // The data is passed as a changeable reference because a reader removes the characters it has
    // used. The protocol is passed to every reader, though only those that are not static use it.
    std::function<void(FirstVnProtocol &, QByteArray &, Status &)> read;
    // Each value is reduced to an int, so one column of the test table fits all fields.
    std::function<int(const Status &)> value;
};

// The names must match the field column exactly, since a name that is not found falls through to
// the last reader.
Reader reader(const QString &name)
{
    using P = SafetyProtocol_t05;
    if (name == "mode")
        return { [](FirstVnProtocol &, QByteArray &d, Status &s) { P::fetchOperationMode(d, s); },
                 [](const Status &s) { return s.operationMode(); } };
    // The area number is read through parseStatusFields, a method of the protocol object, and not
    // through a static reader as the mode is.
    if (name == "area")
        return { [](FirstVnProtocol &p, QByteArray &d, Status &s) { p.parseStatusFields(d, s); },
                 [](const Status &s) { return s.areaNumber(); } };
    if (name == "error")
        return { [](FirstVnProtocol &, QByteArray &d, Status &s) { P::fetchErrorStatus(d, s); },
                 [](const Status &s) { return int(s.errorStatus()); } };
    if (name == "last error")
        return { [](FirstVnProtocol &p, QByteArray &d, Status &s) { p.parseLastErrorNumber(d, s); },
                 [](const Status &s) { return s.lastErrorNumber(); } };
    if (name == "lockout")
        return { [](FirstVnProtocol &, QByteArray &d, Status &s) { P::fetchLockoutStatus(d, s); },
                 [](const Status &s) { return int(s.lockoutStatus()); } };
    if (name == "encoder")
        return { [](FirstVnProtocol &, QByteArray &d, Status &s) { P::fetchEncoderSpeed(d, s); },
                 [](const Status &s) { return s.encoderSpeed(); } };
    // Serves the "skip" row. There is no status value to compare, so it reports a fixed 0 and the
    // row's real check is the text left over.
    return { [](FirstVnProtocol &, QByteArray &d, Status &) { P::skipStatusFlags(d); },
             [](const Status &) { return 0; } };
}
} // namespace

// Slots with a _data partner run once for each row and build their protocol anew, so rows do not
// influence each other. The last test also changes the plugins manager, which is reached through
// instance() and keeps the setting after the test.
class TestProtocolT05Replies : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void judgeResultsReachTheirSignals_data();
    void judgeResultsReachTheirSignals();
    void replacedJudgeIsLetGo();
    void settingWriteAcknowledgements_data();
    void settingWriteAcknowledgements();
    void zoneWriteAcknowledgements_data();
    void zoneWriteAcknowledgements();
    void frameErrors_data();
    void frameErrors();
    void referenceMonitoring_data();
    void referenceMonitoring();
    void address();
    void statusFields_data();
    void statusFields();
    void monitorHooks();
    void helpers();
    void addressText_data();
    void addressText();
    void mutingAndDualProtectionReachTheAreas();
};

void TestProtocolT05Replies::judgeResultsReachTheirSignals_data()
{
    QTest::addColumn<QString>("name");
    // Only the name goes into the table. The test body finds the entry again by that name, so the
    // function object need not be stored in a test column.
    for (const Relay &entry : relays())
        QTest::newRow(entry.name) << QString::fromLatin1(entry.name);
}

void TestProtocolT05Replies::judgeResultsReachTheirSignals()
{
    QFETCH(QString, name);
    const Relay &entry = relay(name);
    Rig rig;
    // A second call with the same judge adds no connection.
    rig.protocol.setProtocolCommand(rig.judge);
    // Clears what attaching the judge may have recorded, so only the emission below counts.
    rig.recorder.clear();
    entry.emitFrom(*rig.judge);
    // The list must hold this one name, so a result that also sets off a second signal fails here.
    QCOMPARE(rig.recorder.emitted(), QStringList { QString::fromLatin1(entry.signal) });
    // A duplicate connection would make the signal arrive twice.
    QCOMPARE(rig.recorder.count(QString::fromLatin1(entry.signal)), 1);
}

void TestProtocolT05Replies::replacedJudgeIsLetGo()
{
    Rig rig;
    SafetyProtocolCommand *second
        = SafetyProtocolCommandFactory::create(0, SensorTypeInformation::VN, &rig.protocol);
    // The first judge is used again below, so replacing it must cut its connections without
    // destroying it right away.
    rig.protocol.setProtocolCommand(second);
    rig.recorder.clear();
    // Goes through the whole table, so a single connection left on the old judge is enough to fail
    // the test.
    for (const Relay &entry : relays())
        entry.emitFrom(*rig.judge);
    // This result is not in the relay table: the protocol puts it in a list of replies, which is
    // checked separately.
    emit rig.judge->nanoSegLaserOffReadCommandDone("old");
    QVERIFY(rig.recorder.emitted().isEmpty());
    emit second->nanoSegLaserOffReadCommandDone("new");
    // One comparison covers both sides: "old" did not get through and "new" did.
    QCOMPARE(rig.protocol.nanoSegLaserOffReplies, QList<QByteArray> { "new" });
    QCOMPARE(rig.protocol.command(), second);
}

void TestProtocolT05Replies::settingWriteAcknowledgements_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("signal");
    // The position in the array is the sub-header, so the order matters: entry 3 is the signal for
    // "03", the same pair the relay table uses.
    const char *const written[]
        = { "sensingSettingWrote", "generalSettingAndAreaInfoWrote", "areaSequenceSettingWrote",
            "edmSettingWrote",     "interlockSettingWrote",          "referenceMonitorSettingWrote",
            "mutingSettingWrote",  "masterSlaveSettingWrote",        "encoderInputSettingWrote" };
    // Builds the headers "00" to "08". The loop bound has to match the length of the array above.
    for (int subHeader = 0; subHeader < 9; ++subHeader)
        QTest::addRow("0%d", subHeader) << QByteArray("0") + QByteArray::number(subHeader)
                                        << QString::fromLatin1(written[subHeader]);
    // The address group has no signal of its own; later groups are read as hexadecimal, so
    // none of them counts as a sensing write.
    for (const char *header : { "09", "0A", "0F", "10", "1A", "zz", "" })
        QTest::newRow(header) << QByteArray(header) << QString("errorDetected");
}

void TestProtocolT05Replies::settingWriteAcknowledgements()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, signal);
    Rig rig;
    // The header alone selects the signal. The data is the same in each row and only has to be
    // kept.
    emit rig.judge->settingWriteCommandDone(sent(header, "0102"));
    QCOMPARE(rig.recorder.emitted(), QStringList { signal });
    // The data is kept for an unknown header too, not just for an accepted one.
    QCOMPARE(rig.protocol.writtenData(), QByteArray("0102"));
    // For a header without a signal, the first argument is empty, the second carries the header
    // and data as received, and the third explains the error.
    if (signal == "errorDetected") {
        const QList<QVariant> arguments = rig.recorder.arguments(signal);
        QCOMPARE(arguments.at(0).toString(), QString());
        QCOMPARE(arguments.at(1).value<ReceivedEventArgs>(), ReceivedEventArgs(header, "0102"));
        QCOMPARE(arguments.at(2).toByteArray(), QByteArray("Unknown command"));
    }
}

void TestProtocolT05Replies::zoneWriteAcknowledgements_data()
{
    // The letters only choose which judge signal the test emits. They are not part of the header
    // that the protocol takes apart.
    QTest::addColumn<QByteArray>("letters");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QVariantList>("arguments");
    // The first digit is the zone and the next two are the area in hexadecimal: "105" is zone 1 of
    // area 5, and "11F" is area 0x1F = 31. For muting, the zone is reported as true for 1 and
    // false for 0.
    QTest::newRow("muting zone 1")
        << QByteArray("MW") << QByteArray("105") << "mutingRegionWrote" << QVariantList { 5, true };
    QTest::newRow("muting zone 0") << QByteArray("MW") << QByteArray("005") << "mutingRegionWrote"
                                   << QVariantList { 5, false };
    QTest::newRow("muting area 1F") << QByteArray("MW") << QByteArray("11F") << "mutingRegionWrote"
                                    << QVariantList { 31, true };
    // A warning write reports its leading digit as a number, because it can be 2: "20A" gives area
    // 10 and 2.
    QTest::newRow("warning 2") << QByteArray("WW") << QByteArray("20A") << "warningRegionWrote"
                               << QVariantList { 10, 2 };
    // A fourth digit does not belong to the area. "1051" is still area 5, not 0x51 or 0x051.
    QTest::newRow("protection 1, with resolution")
        << QByteArray("PW") << QByteArray("1051") << "protectRegionWrote"
        << QVariantList { 5, true };
    QTest::newRow("protection 0") << QByteArray("PW") << QByteArray("003") << "protectRegionWrote"
                                  << QVariantList { 3, false };
    // A reference write has no zone digit. Its two digits are the number of the copy, and that is
    // the only argument.
    QTest::newRow("reference center")
        << QByteArray("RW") << QByteArray("00") << "referenceRegionWrote" << QVariantList { 0 };
    // Max is the last of the three reference copies: the reference area is written.
    QTest::newRow("reference max")
        << QByteArray("RW") << QByteArray("02") << "referenceRegionWrote referenceAreaWrote"
        << QVariantList { 2 };
}

void TestProtocolT05Replies::zoneWriteAcknowledgements()
{
    QFETCH(QByteArray, letters);
    QFETCH(QByteArray, header);
    QFETCH(QString, signal);
    QFETCH(QVariantList, arguments);
    Rig rig;
    const SendData record = sent(header, "8BB8");
    // The last branch takes whatever is left, which in this table is "RW".
    if (letters == "MW")
        emit rig.judge->mutAreaWriteCommandDone(record);
    else if (letters == "WW")
        emit rig.judge->warnAreaWriteCommandDone(record);
    else if (letters == "PW")
        emit rig.judge->protAreaWriteCommandDone(record);
    else
        emit rig.judge->refAreaWriteCommandDone(record);
    // A row may name several signals separated by spaces. They must come in this order, and the
    // arguments are compared for the first one only.
    const QStringList names = signal.split(QLatin1Char(' '));
    QCOMPARE(rig.recorder.emitted(), names);
    QCOMPARE(rig.recorder.arguments(names.first()), arguments);
    QCOMPARE(rig.protocol.writtenData(), QByteArray("8BB8"));
}

void TestProtocolT05Replies::frameErrors_data()
{
    // The numbers are the values of the format's error type, and the names are the text the
    // protocol must report for them.
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("name");
    QTest::newRow("STX") << 1 << "STXLackError";
    QTest::newRow("CRC") << 2 << "CRCError";
    QTest::newRow("size") << 3 << "CommandSizeError";
    QTest::newRow("minimum") << 4 << "CommandMinError";
    // Past the named errors, yet inside what the enum can hold (loading more is undefined).
    QTest::newRow("unknown") << 7 << "";
}

void TestProtocolT05Replies::frameErrors()
{
    QFETCH(int, error);
    QFETCH(QString, name);
    Rig rig;
    QSignalSpy detected(&rig.protocol, &AbstractProtocol::errorDetected);
    AbstractProtocolFormat *format = rig.protocol.format();
    // The value 0 stands for no error, so the protocol must not pass it on. The spy is checked
    // here, before the real error makes the count 1.
    emit format->errorDetected(AbstractProtocolFormat::FormatErrorType(0), "ignored");
    QCOMPARE(detected.count(), 0);
    emit format->errorDetected(AbstractProtocolFormat::FormatErrorType(error), "bytes");
    QCOMPARE(detected.count(), 1);
    // A value without a name is still reported, with an empty text: 7 gives "" while 2 gives
    // "CRCError".
    QCOMPARE(detected.first().at(0).toString(), name);
    // A faulty frame is reported with an empty header, and all its bytes are placed in the data.
    QCOMPARE(detected.first().at(1).value<ReceivedEventArgs>(),
             ReceivedEventArgs(QByteArray(), "bytes"));
    QVERIFY(detected.first().at(2).toByteArray().isEmpty());
}

void TestProtocolT05Replies::referenceMonitoring_data()
{
    // Two digits for the switch, then four hexadecimal digits for the tolerance: "0000C8" is off
    // with 0xC8 = 200, and "010064" is on with 0x64 = 100.
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("tolerance"); // -1: the default
    // The tolerance is kept whether the monitoring is on or off.
    QTest::newRow("off") << QByteArray("0000C8") << false << 200;
    QTest::newRow("on") << QByteArray("010064") << true << 100;
    // Only "01" switches the monitoring on. This row also carries the largest tolerance four
    // digits can hold, 65535.
    QTest::newRow("2 is no 1") << QByteArray("02FFFF") << false << 0xFFFF;
    // With the tolerance digits missing, the switch is still applied and the tolerance goes back
    // to its default.
    QTest::newRow("short") << QByteArray("01") << true << -1;
}

void TestProtocolT05Replies::referenceMonitoring()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, enabled);
    QFETCH(int, tolerance);
    Rig rig;
    ReferenceMonitorSetting *setting = rig.protocol.sensorSettings()->referenceMonitorSetting();
    // Taken before anything is changed, because the short row is compared with it later.
    const int defaultTolerance = setting->tolerance();
    // Moves the tolerance away from the default, so the short row proves a return to the default
    // and not just an untouched value.
    setting->setTolerance(defaultTolerance + 55);
    // Starts from the opposite of the expected state, both in the setting and in the protocol's
    // own flag, so each has to be changed by the reply.
    setting->setEnabled(!enabled);
    rig.protocol.setReferenceMonitorEnabled(!enabled);
    emit rig.judge->refMoniReadCommandDone(data);
    QCOMPARE(setting->enabled(), enabled);
    QCOMPARE(setting->tolerance(), tolerance < 0 ? defaultTolerance : tolerance);
    QCOMPARE(rig.protocol.isReferenceMonitorEnabled(), enabled);
    // The signal carries the protocol's own setting object, so a receiver sees the values just
    // read.
    QCOMPARE(
        rig.recorder.arguments("referenceMonitorReady").value(0).value<ReferenceMonitorSetting *>(),
        setting);
    QCOMPARE(rig.protocol.readData(), data);
}

void TestProtocolT05Replies::address()
{
    Rig rig;
    IPAddressSetting *setting = rig.protocol.sensorSettings()->ipAddressSetting();
    // The 36 digits are three addresses of twelve digits, in the order address, mask, gateway.
    // Each is four groups of three digits whose leading zeros are dropped, so "192168000010"
    // becomes 192.168.0.10.
    emit rig.judge->addressReadCommandDone("192168000010255255255000192168000001");
    QCOMPARE(setting->ipAddress(), QStringLiteral("192.168.0.10"));
    QCOMPARE(setting->subnetMask(), QStringLiteral("255.255.255.0"));
    QCOMPARE(setting->defaultGateway(), QStringLiteral("192.168.0.1"));
    QCOMPARE(rig.recorder.count("addressReady"), 1);
    QCOMPARE(rig.protocol.readData(), QByteArray("192168000010255255255000192168000001"));
}

void TestProtocolT05Replies::statusFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("value");
    // What the reader leaves in the data. It shows how many characters were used, which matters
    // because the next field is read from there.
    QTest::addColumn<QByteArray>("rest");
    // Values a reader refuses leave the preset 7.
    QTest::newRow("mode 1") << "mode" << QByteArray("1x") << 1 << QByteArray("x");
    // The mode takes one digit. "1" ends as 1 and "2" as 0, and in both cases the digit is
    // removed.
    QTest::newRow("mode 2") << "mode" << QByteArray("2x") << 0 << QByteArray("x");
    // The area is two hexadecimal digits: "20" is 32, the highest number accepted here, and "21"
    // is 33 and is refused.
    QTest::newRow("area 32") << "area" << QByteArray("20x") << 32 << QByteArray("x");
    QTest::newRow("area 33") << "area" << QByteArray("21x") << 7 << QByteArray("x");
    // Digits that are refused are removed all the same, so the fields after them stay in step.
    QTest::newRow("area not hex") << "area" << QByteArray("g0x") << 7 << QByteArray("x");
    QTest::newRow("error on") << "error" << QByteArray("1") << 1 << QByteArray();
    QTest::newRow("error off") << "error" << QByteArray("0") << 0 << QByteArray();
    // "BF" is 191 and is accepted, while "C0" is 192 and leaves the preset value.
    QTest::newRow("last error BF") << "last error" << QByteArray("BF") << 191 << QByteArray();
    QTest::newRow("last error C0") << "last error" << QByteArray("C0") << 7 << QByteArray();
    QTest::newRow("lockout") << "lockout" << QByteArray("1") << 1 << QByteArray();
    // Four hexadecimal digits are read as a signed 16-bit number: "FFFF" is -1, "7FFF" is 32767
    // and "8000" is -32768.
    QTest::newRow("speed -1") << "encoder" << QByteArray("FFFFx") << -1 << QByteArray("x");
    QTest::newRow("speed max") << "encoder" << QByteArray("7FFF") << 32767 << QByteArray();
    QTest::newRow("speed min") << "encoder" << QByteArray("8000") << -32768 << QByteArray();
    // Two characters are dropped without being interpreted.
    QTest::newRow("flags skipped") << "skip" << QByteArray("01x") << 0 << QByteArray("x");
}

void TestProtocolT05Replies::statusFields()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, data);
    const Reader fields = reader(field);
    // The readers need neither a judge nor a command generator, so a protocol without a Rig is
    // enough.
    FirstVnProtocol protocol;
    Status status;
    // A preset of 7 differs from each accepted value in the table, so a refused value can be told
    // from one that was stored.
    status.setAreaNumber(7);
    status.setLastErrorNumber(7);
    // The reader shortens this local copy of the row's data, which is then compared with the rest
    // column.
    fields.read(protocol, data, status);
    QTEST(fields.value(status), "value");
    QTEST(data, "rest");
}

void TestProtocolT05Replies::monitorHooks()
{
    FirstVnProtocol protocol;
    Status status;
    status.setPatternNumber(3);
    status.setLastErrorNumber(5);
    protocol.updateMonitorPatternNumber(status);
    protocol.updateMonitorErrorNumber(status);
    // The pattern number is taken over as it is, while the error number is converted: 5 becomes
    // 69, the same result sensorErrorCode gives.
    QCOMPARE(status.monitorEncoderPatternNumber(), 3);
    QCOMPARE(status.monitorErrorNumber(), 69);
    // This protocol finds no entries in a status map, so the result has no keys.
    QCOMPARE(protocol.parseStatusMap("anything").keys(), QStringList());
}

void TestProtocolT05Replies::helpers()
{
    FirstVnProtocol protocol;
    // The literal is split after the first byte on purpose. A hexadecimal escape takes in every
    // hexadecimal digit that follows, so "\x02" written together with "000EF" would be read as one
    // oversized character.
    QCOMPARE(protocol.flashStartFrame(),
             QByteArray("\x02"
                        "000EFS00ADEF"
                        "\x03"));
    QCOMPARE(SafetyProtocol_t05::sensorErrorCode(5), 69);
    // Both flags 1 give 1, neither of them 1 gives 2, and just one of them gives 0. A flag of 2
    // counts as not set, so (2, 0) gives the same as (0, 0).
    QCOMPARE(SafetyProtocol_t05::startRestartModeFromFlags(1, 1), 1);
    QCOMPARE(SafetyProtocol_t05::startRestartModeFromFlags(0, 0), 2);
    QCOMPARE(SafetyProtocol_t05::startRestartModeFromFlags(2, 0), 2);
    QCOMPARE(SafetyProtocol_t05::startRestartModeFromFlags(1, 0), 0);
    QCOMPARE(SafetyProtocol_t05::startRestartModeFromFlags(0, 1), 0);
    // The 8 is the character code of "\b". The text before it is kept, text without it stays
    // whole, and text that begins with it becomes empty.
    QCOMPARE(SafetyProtocol_t05::cutAtChar("Area\b\b\b", 8), QByteArray("Area"));
    QCOMPARE(SafetyProtocol_t05::cutAtChar("Area", 8), QByteArray("Area"));
    QCOMPARE(SafetyProtocol_t05::cutAtChar("\b\b", 8), QByteArray());

    // The key has to be set before the bytes are converted, since each byte is combined with it.
    protocol.setImageKey(0x5A);
    // The length is given because the data contains a zero byte, at which a plain string would
    // end.
    const QByteArray image("FS00\x00\xFF", 6);
    const QByteArray scrambled = protocol.xorImageBytes(image);
    // Worked through with the key 0x5A: "F" is 0x46 and gives 0x1C, "S" is 0x53 and gives 0x09,
    // and "0" is 0x30 and gives 0x6A. The zero byte shows the key itself.
    QCOMPARE(scrambled, QByteArray("\x1C\x09\x6A\x6A\x5A\xA5", 6));
    // Applying the same key twice restores the input, so one method serves both directions.
    QCOMPARE(protocol.xorImageBytes(scrambled), image);

    GeneralSetting *general = protocol.sensorSettings()->generalSetting();
    const QString initialName = general->userName();
    general->setUserName(QStringLiteral("changed"));
    // The reset works on the existing object and returns it, so pointers to the general setting
    // stay valid.
    QCOMPARE(protocol.resetGeneralSetting(), general);
    QCOMPARE(general->userName(), initialName);
}

void TestProtocolT05Replies::addressText_data()
{
    // Each group of three digits becomes one number, so "010" is written as 10 and "000" as 0.
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<QString>("text");
    QTest::newRow("address") << QByteArray("192168000010") << "192.168.0.10";
    QTest::newRow("mask") << QByteArray("255255255000") << "255.255.255.0";
    // Only complete groups of three count: 192, 168 and 000 are used, and the last two digits are
    // dropped.
    QTest::newRow("11 digits use 9") << QByteArray("19216800001") << "192.168.0";
    QTest::newRow("none") << QByteArray() << "";
}

void TestProtocolT05Replies::addressText()
{
    QFETCH(QByteArray, digits);
    QTEST(SafetyProtocol_t05::addressText(digits), "text");
}

void TestProtocolT05Replies::mutingAndDualProtectionReachTheAreas()
{
    // The model and version chosen here are the same as those given to the table and the settings
    // below.
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VN, 0);
    AreaTableModel table;
    table.setVersionType(0, SensorTypeInformation::VN);
    table.setItemCount(4);
    FirstVnProtocol protocol;
    // Without a model there is nothing to tell.
    QCOMPARE(protocol.areaCount(), 0);
    // Without an area model the list is empty and a single area is null, so callers have to check
    // for both.
    QVERIFY(protocol.allAreas(2).isEmpty());
    QVERIFY(!protocol.areaAt(1));
    // There is no area yet that could take the flag, and the call must cope with that. The flag is
    // set again further down, when the areas exist.
    protocol.setDualProtection(true);
    protocol.setAreaModel(&table);
    QCOMPARE(protocol.areaCount(), 4);
    // Areas are addressed by the table's own index. areaAt gives the remote area, and in allAreas
    // the 1 selects the local areas and the 2 the remote ones.
    QCOMPARE(protocol.areaAt(2), table.remoteArea(2));
    QCOMPARE(protocol.allAreas(1).at(3), table.localArea(3));

    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    const QList<MutingSetting *> mutings = settings.mutingSettings();
    // None of the muting settings is enabled at first, so the protocol, the table and the areas
    // must all report muting as off.
    protocol.setMutingSettings(mutings);
    QVERIFY(!protocol.isAnyMutingEnabled());
    QVERIFY(!table.isMutingEnabled());
    for (const auto &area : protocol.allAreas(2))
        QVERIFY(!area->isMutingEnabled());

    // One enabled item is enough to turn muting on as a whole. The list is handed over again after
    // the change, so the new state is passed on to the table and its areas.
    mutings.at(3)->setEnabled(true);
    protocol.setMutingSettings(mutings);
    QVERIFY(protocol.isAnyMutingEnabled());
    QVERIFY(table.isMutingEnabled());
    for (const auto &area : protocol.allAreas(2)) {
        QVERIFY(area->isMutingEnabled());
        // The item flags keep their index: item 3 is on in each remote area, while its neighbour 2
        // stays off.
        QVERIFY(area->isMutingItemEnabled(3));
        QVERIFY(!area->isMutingItemEnabled(2));
    }

    // Now that a model is present, the flag must reach the remote areas, and only those.
    protocol.setDualProtection(true);
    QVERIFY(protocol.isDualProtection());
    for (const auto &area : protocol.allAreas(2))
        QVERIFY(area->isDualProtectionEnabled());
    // The local areas come from the same table but must stay without dual protection.
    for (const auto &area : protocol.allAreas(1))
        QVERIFY(!area->isDualProtectionEnabled());
}

VAROLAN_TEST(TestProtocolT05Replies)
#include "tst_protocolt05replies.moc"
